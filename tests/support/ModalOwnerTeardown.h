#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Tears a modal window's owner down on the first turn of the event loop after it is made, that
// is while the window the test then opens is up, and notes that window. Make it just before the
// control that opens the window is pressed.
class ModalOwnerTeardown
{
public:
    explicit ModalOwnerTeardown(std::function<void()> tearDown);
    ModalOwnerTeardown(const ModalOwnerTeardown&) = delete;
    ModalOwnerTeardown& operator=(const ModalOwnerTeardown&) = delete;

    // Whether the owner went within the time-out.
    bool waitForTeardown() const;
    // Whether a modal window was up when the owner went.
    bool windowWasShown() const { return m_shown; }
    // That window, or null once it went with its owner.
    QWidget* window() const { return m_window; }

private:
    QObject m_context; // ends the pending tear-down with this object
    QPointer<QWidget> m_window;
    bool m_shown = false;
    bool m_tornDown = false;
};
