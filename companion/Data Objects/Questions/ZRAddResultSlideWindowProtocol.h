#pragma once

#include <memory>

class ZRQuestion;

// The window that adds a result slide for one question, as the selected questions open it.
class ZRAddResultSlideWindowProtocol
{
public:
    virtual ~ZRAddResultSlideWindowProtocol() = default;

    virtual void setQuestion(const std::shared_ptr<ZRQuestion>& question) = 0;
    // Asks for the result slide's chart and inserts it; returns when the window has closed.
    virtual void show() = 0;
};
