/*
 * Converts the rectangles of a hot-spot question from picture coordinates to fractions of the
 * picture, flattening the groups into one list.
 */
#include "ZKWebService/ZRVXHotSpotQuestion.h"

#include "ZKDataObjects/ZRHotSpotQuestion.h"

std::optional<QList<QRectF>>
ZRVXHotSpotQuestion::vocalisCorrectAnswerRectangles(const ZRHotSpotQuestion& forHotspotQuestion)
{
    QList<QRectF> rectangles;
    for (const ZRHotSpotGroup& group : forHotspotQuestion.groups()) {
        for (const ZRHotSpotRectangleShape& shape : group.shapes) {
            const std::optional<QRectF> rect = shape.imageRect();
            const QSizeF size = shape.imageSize();
            // Also keeps the divisions below from dividing by zero.
            if (!rect || size.width() <= 0 || size.height() <= 0)
                continue;
            // Each shape is scaled by its own picture size: in a 200 by 100 picture, a rectangle
            // at (50, 20) sized 100 by 40 becomes (0.25, 0.2, 0.5, 0.4).
            rectangles.append({rect->x() / size.width(), rect->y() / size.height(), rect->width() / size.width(),
                               rect->height() / size.height()});
        }
    }
    if (rectangles.isEmpty())
        return std::nullopt;
    return rectangles;
}
