#pragma once

#include <functional>

// The service's server regions. They cannot be fetched from here: setting up keeps the
// built-in region of the web-service client and completes at once. Main thread.
class ZRRegionsController
{
public:
    static void setupRegions(const std::function<void()>& completion);
};
