#pragma once

#include "ZKWebService/ZRRegion.h"

#include <QList>

#include <functional>

// The service's server regions (stand-in). They cannot be fetched from here: setting up keeps
// the built-in region of the web-service client and completes at once. Main thread.
class ZRRegionsController
{
public:
    static void setupRegions(const std::function<void()>& completion);
    // The regions a presenter can choose from: the built-in one.
    static QList<ZRRegion> regions();
};
