#include "WindowScreenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

bool saveWindowScreenshot(QWidget& window, const QString& name)
{
    const QString folder = QStringLiteral(CORVINA_SCREENSHOT_FOLDER);
    if (!QDir().mkpath(folder))
        return false;
    return window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
