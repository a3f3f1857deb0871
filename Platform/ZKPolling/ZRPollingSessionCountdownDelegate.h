#pragma once

// Told about the countdown of a polling session, on the session's own threads.
class ZRPollingSessionCountdownDelegate
{
public:
    virtual ~ZRPollingSessionCountdownDelegate() = default;

    virtual void startedCountdownTimer() = 0;
    virtual void countdownTimerStopped() = 0;
    // After every tick and every change of the time, with the whole seconds left.
    virtual void updatedCountdownTime(int countdownTime) = 0;
};
