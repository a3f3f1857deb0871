#pragma once

#include "PowerPoint Setup/ZRMessageFields.h"
#include "PowerPoint Setup/ZRResultSlideData.h"

#include <QList>
#include <QStringList>

// The result slides of the presentation and every slide's identifier.
struct ZRPowerPointResultSlideMessage {
    QList<ZRResultSlideData> resultSlideData;
    QStringList allSlideGuids;

    // Field 0: entries joined by "|*^*|", each an identifier and a chart code joined by
    // "|*.*|" (an entry without both is skipped). Field 1: identifiers joined by "|", kept as
    // sent.
    static ZRPowerPointResultSlideMessage fromFields(const ZRMessageFields& fields);

    friend bool operator==(const ZRPowerPointResultSlideMessage&, const ZRPowerPointResultSlideMessage&) = default;
};
