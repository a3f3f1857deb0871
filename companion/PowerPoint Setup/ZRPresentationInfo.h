#pragma once

#include "PowerPoint Setup/ZRPlatform.h"
#include "ZKDataObjects/ZRSoftwareVersion.h"

#include <QString>

#include <optional>

// The presentation information the add-in and the companion exchange as one JSON object with
// the keys "softwareVersion", "platform" and "protocolVersion".
struct ZRPresentationInfo {
    double softwareVersion = ::softwareVersion();
    ZRPlatform platform = ZRPlatform::mac;
    double protocolVersion = 1.0;

    // A missing or null key takes the default above, a platform that is no platform text
    // "MAC"; none when the text is no JSON object or a version is present but not a number.
    static std::optional<ZRPresentationInfo> fromJson(const QString& json);
    // The three keys in that order, the platform as its text.
    QString toJson() const;

    friend bool operator==(const ZRPresentationInfo&, const ZRPresentationInfo&) = default;
};
