#pragma once

#include <memory>

class ZRCustomQuestionWindowController;
class ZRQuestion;

// Told about the custom question window's outcome; the strip.
class ZRCustomQuestionDelegate
{
public:
    virtual ~ZRCustomQuestionDelegate() = default;

    // The built question, after the window has closed.
    virtual void insertCustomQuestion(std::shared_ptr<ZRQuestion> question) = 0;
    // The window the delegate keeps; the window sets it to none when it is cancelled.
    virtual void setCustomQuestionWindowController(ZRCustomQuestionWindowController* controller) = 0;
};
