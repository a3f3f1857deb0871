#pragma once

#include <memory>

class ZRQuestion;

// What the question menu asks of the strip.
class ZRQuestionMenuControllerDelegate
{
public:
    virtual ~ZRQuestionMenuControllerDelegate() = default;

    // Adds the new question to the shared session and opens polling on it.
    virtual void openPolling(const std::shared_ptr<ZRQuestion>& withQuestion) = 0;
    // Captures the screen behind the strip and polls a hot-spot question on the picture.
    virtual void captureHotSpotQuestion() = 0;
};
