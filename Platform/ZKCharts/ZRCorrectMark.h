#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

// The mark beside a correct answer: the given image scaled into rect, or a green check mark.
class ZRCorrectMark
{
public:
    static void draw(QPainter& painter, const QRectF& rect, const QImage& image);
};
