#pragma once

#include <QString>

// The countdown's time left as minutes and two-digit seconds: 0:00, 1:05, 60:00.
class ZRCountdownTimeText
{
public:
    // A negative time shows as 0:00.
    static QString text(int secondsLeft);
};
