#pragma once

#include "PowerPoint Setup/ZRMessageFields.h"
#include "PowerPoint Setup/ZRPresentationInfo.h"
#include "PowerPoint Setup/ZRTessaronPresentationInfo.h"

#include <QString>

#include <optional>

// The presentation information the add-in reports.
struct ZRPresentationInfoWrapper {
    QString action;
    std::optional<ZRPresentationInfo> presentationInfo;
    std::optional<ZRTessaronPresentationInfo> tessaronPresentationInfo;

    // Fields: action, the encoded JSON of the presentation information (none when it does not
    // read), then the older product's four tags, which are always present.
    static ZRPresentationInfoWrapper fromFields(const ZRMessageFields& fields);

    friend bool operator==(const ZRPresentationInfoWrapper&, const ZRPresentationInfoWrapper&) = default;
};
