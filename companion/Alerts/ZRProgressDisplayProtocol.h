#pragma once

// Ends a modal progress display from any thread.
class ZRProgressDisplayProtocol
{
public:
    virtual ~ZRProgressDisplayProtocol() = default;

    virtual void hideModalProgress() = 0;
};
