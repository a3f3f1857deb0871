#pragma once

#include <QString>

// Tags the older product wrote into the presentation.
struct ZRTessaronPresentationInfo {
    QString zkVersion;
    QString zkFullVersion;
    QString zkOS;
    QString lastSaveProduct;

    friend bool operator==(const ZRTessaronPresentationInfo&, const ZRTessaronPresentationInfo&) = default;
};
