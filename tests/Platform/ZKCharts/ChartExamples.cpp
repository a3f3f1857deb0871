/*
 * Flattens a chart picture onto white and writes it as a PNG beside the test program, doing
 * nothing for a null image.
 */
#include "ChartExamples.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

void saveChartExample(const QImage& image, const QString& name)
{
    if (image.isNull())
        return;
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/chart-examples"));
    folder.mkpath(QStringLiteral("."));
    // This format has no transparency, so clear areas of the picture show as white.
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, image);
    onWhite.save(folder.filePath(name + QStringLiteral(".png")));
}
