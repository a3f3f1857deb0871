#pragma once

#include "ZKWebService/ZRRegion.h"

#include <QString>

#include <optional>

// The service addresses of the current region, or of the default region while none is set.
// Safe to read and set from any thread.
class ZRServerURLs
{
public:
    static std::optional<ZRRegion> currentRegion();
    static void setCurrentRegion(std::optional<ZRRegion> region);

    static const ZRRegion& defaultRegion();

    static QString instructorServerURL();
    static QString pollingDomain();
    static QString shortCutServer();
    static QString feedbackBoardURL();
    static QString supportPageURL();
};
