/*
 * Gives static access to the queues and the main-thread test.
 */
#pragma once

#include "Foundation/DispatchQueue.h"

// The process-wide queues.
class Dispatch
{
public:
    static DispatchQueue& main();
    static DispatchQueue& global();
    static bool isMainThread();
};
