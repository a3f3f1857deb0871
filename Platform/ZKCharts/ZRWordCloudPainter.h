#pragma once

#include "ZKCharts/ZRWordCloudWord.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

// Draws a word cloud on a transparent background: each word placed by ZRWordCloudLayout, in the
// colours given (cycling, the default palette when empty) in order of frequency.
class ZRWordCloudPainter
{
public:
    static QImage paint(const QList<ZRWordCloudWord>& words, const QList<QColor>& colors, QSize size);
    static QImage paint(const QList<ZRPlacedWord>& placed, const QList<QColor>& colors, QSize size);
};
