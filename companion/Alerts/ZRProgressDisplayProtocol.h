#pragma once

#include <QString>

#include <functional>

// A modal progress display: shown on the main thread while a block runs on the global queue,
// ended from any thread.
class ZRProgressDisplayProtocol
{
public:
    virtual ~ZRProgressDisplayProtocol() = default;

    // Main thread. Shows the display and returns; the run ends with hideModalProgress.
    virtual void showModalProgress(const QString& text, std::function<void()> block) = 0;
    virtual void hideModalProgress() = 0;
    // Any thread. The add-in was heard from; a display that closes itself on silence counts anew.
    virtual void addInHeardFrom() {}
};
