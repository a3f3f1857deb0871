#pragma once

#include <chrono>
#include <functional>

// A queue of work items: the main queue, the global queue or a queue of a class.
class DispatchQueue
{
public:
    using Work = std::function<void()>;

    virtual ~DispatchQueue() = default;

    virtual void async(Work work) = 0;
    virtual void asyncAfter(std::chrono::milliseconds delay, Work work) = 0;
};
