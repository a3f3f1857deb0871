#pragma once

#include "Foundation/DispatchQueue.h"

// Runs work on the Qt GUI thread, through the application's event loop.
class MainDispatchQueue final : public DispatchQueue
{
public:
    void async(Work work) override;
    void asyncAfter(std::chrono::milliseconds delay, Work work) override;
};
