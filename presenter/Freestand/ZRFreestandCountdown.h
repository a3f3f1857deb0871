#pragma once

#include <QString>

// The strip's own countdown: seconds left, kept between 1 and 998 by the presenter's 10 s steps,
// counted down once a second. The start value is the countdown setting, brought into that range.
class ZRFreestandCountdown
{
public:
    static constexpr int kMinimumSeconds = 1;
    static constexpr int kMaximumSeconds = 998;
    static constexpr int kStepSeconds = 10;

    // The setting as a start value: a setting outside 1...998 starts at the nearer bound.
    static int startSeconds(int setting);

    int seconds() const { return m_seconds; }
    // Back to the start value of the setting.
    void reset(int setting);
    // Each answers whether the step was taken; a step that would leave 1...998 is refused.
    bool increment();
    bool decrement();

    struct Tick {
        // The seconds to show: the value before this tick's decrement.
        int shownSeconds = 0;
        // The countdown ran out: stop it and close polling.
        bool expired = false;
    };
    Tick tick();

    // "mm:ss" of the seconds given.
    static QString label(int seconds);
    // The share of the start value left, above 1 after steps past the start value.
    static double progress(int seconds, int setting);

private:
    int m_seconds = 0;
};
