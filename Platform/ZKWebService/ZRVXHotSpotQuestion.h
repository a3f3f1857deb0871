#pragma once

#include <QList>
#include <QRectF>

#include <optional>

class ZRHotSpotQuestion;

// Hot-spot questions in the service's terms.
class ZRVXHotSpotQuestion
{
public:
    // The question's correct areas as the service takes them: each rectangle of every group as
    // fractions of the picture's width and height (0 to 1). Shapes without a rectangle or a
    // picture size are left out; none when no rectangle is left.
    static std::optional<QList<QRectF>> vocalisCorrectAnswerRectangles(const ZRHotSpotQuestion& forHotspotQuestion);
};
