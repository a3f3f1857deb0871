/*
 * Renders a widget into a pixmap and saves it as a PNG, creating missing folders first because
 * saving does not.
 */
#include "support/WindowScreenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

bool saveWindowScreenshot(QWidget& window, const QString& name)
{
    const QString path = QDir(QStringLiteral(CORVINA_SCREENSHOT_FOLDER)).filePath(name + QStringLiteral(".png"));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return window.grab().save(path);
}
