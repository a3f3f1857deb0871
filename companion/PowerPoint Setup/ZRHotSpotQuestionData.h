#pragma once

#include "PowerPoint Setup/ZRMessageFields.h"

#include <QList>
#include <QRectF>
#include <QString>

// The image size and correct areas of a hot-spot slide.
struct ZRHotSpotQuestionData {
    QString guid;
    QRectF imageRect;
    QList<QRectF> hotSpotAreas;

    // Fields: identifier; width and height joined by "|*!*|" (else the zero rectangle); areas
    // joined by "|*!*|", each x, y, width and height joined by "|*^*|" (others are skipped).
    static ZRHotSpotQuestionData fromFields(const ZRMessageFields& fields);

    friend bool operator==(const ZRHotSpotQuestionData&, const ZRHotSpotQuestionData&) = default;
};
