#pragma once

#include "PowerPoint Setup/ZRMessageFields.h"
#include "ZKDataObjects/ZRSlideType.h"

#include <QString>

// The slide that PowerPoint shows or selects.
struct ZRSlideInfo {
    QString action;
    QString slideIndex;
    QString guid;
    ZRSlideType slideType = ZRSlideType::unknown;
    long long resultsIndex = 0;
    bool hasImage = false;

    // Fields: action, slide index, identifier, slide type, results index.
    static ZRSlideInfo fromFields(const ZRMessageFields& fields);

    friend bool operator==(const ZRSlideInfo&, const ZRSlideInfo&) = default;
};
