#include "ZRChartPainter.h"

#include "ZRBarChartPainter.h"
#include "ZRPieChartPainter.h"
#include "ZRResponsesOnlyPainter.h"

#include <QPainter>

#include <algorithm>

namespace {

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF contentArea(QSize size, qreal topInset)
{
    const qreal margin = std::min(size.width(), size.height()) * 0.03;
    const qreal inset = std::clamp(topInset, 0.0, size.height() / 2.0);
    return QRectF(0, 0, size.width(), size.height()).adjusted(margin, margin + inset, -margin, -margin);
}

} // namespace

ZRChartPicture ZRChartPainter::paintChart(const ZRChartModel& model, ZRChartLayout layout, qreal topInset, QSize size)
{
    ZRChartPicture picture;
    if (size.isEmpty())
        return picture;
    picture.image = blankImage(size);
    QPainter painter(&picture.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF area = contentArea(size, topInset);
    switch (layout) {
    case ZRChartLayout::verticalBars:
        picture.answerRects = ZRBarChartPainter::paintVertical(painter, model, area);
        break;
    case ZRChartLayout::horizontalBars:
        picture.answerRects = ZRBarChartPainter::paintHorizontal(painter, model, area);
        break;
    case ZRChartLayout::pie:
        picture.answerRects = ZRPieChartPainter::paint(painter, model, area, ZRPieChartPainter::Legend::right, false);
        break;
    case ZRChartLayout::doughnut:
        picture.answerRects = ZRPieChartPainter::paint(painter, model, area, ZRPieChartPainter::Legend::right, true);
        break;
    case ZRChartLayout::presenterPie:
        picture.answerRects =
            ZRPieChartPainter::paint(painter, model, area, ZRPieChartPainter::Legend::columnsBelow, false);
        break;
    }
    return picture;
}

ZRChartPicture ZRChartPainter::paintResponsesOnly(const ZRChartModel& model, QSize size)
{
    ZRChartPicture picture;
    if (size.isEmpty())
        return picture;
    picture.image = blankImage(size);
    QPainter painter(&picture.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    picture.answerRects = ZRResponsesOnlyPainter::paint(painter, model, contentArea(size, 0));
    return picture;
}
