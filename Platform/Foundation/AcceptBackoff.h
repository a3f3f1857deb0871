#pragma once

#include <chrono>

// The pause of an accept loop after a failed accept, such as one with too many open files:
// 100 ms, doubling up to 1 s while the failures go on. An accept that succeeds, or finds no peer waiting, ends the
// burst. Not guarded: each accept loop keeps its own.
class AcceptBackoff
{
public:
    static constexpr std::chrono::milliseconds kFirstPause{100};
    static constexpr std::chrono::milliseconds kLongestPause{1000};

    struct Pause {
        std::chrono::milliseconds duration;
        // Only the first failure of a burst is worth a log line.
        bool startsBurst;
    };

    Pause failed();
    void recovered();

private:
    // Zero outside a burst.
    std::chrono::milliseconds m_nextPause{0};
};
