#pragma once

// The options of a question slide that every kind shares: its countdown timer.
struct ZRSlideOptions {
    bool hasCountdownTimer = false;
    // Seconds.
    int countdownTime = 30;

    friend bool operator==(const ZRSlideOptions&, const ZRSlideOptions&) = default;
};
