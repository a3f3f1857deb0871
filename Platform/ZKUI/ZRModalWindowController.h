#pragma once

#include "AppKit/WindowController.h"

#include <QEventLoop>
#include <QPointer>

// A window controller whose window is shown application-modal: either in a modal run that
// returns when stopModal() is called or the window is hidden, or shown without waiting.
class ZRModalWindowController : public WindowController
{
    Q_OBJECT

public:
    explicit ZRModalWindowController(QWidget* window = nullptr, QObject* parent = nullptr);
    ~ZRModalWindowController() override;

    // Shows the window modal and returns without waiting.
    void show();
    // Shows the window and waits until the modal run stops; main thread only.
    void runModal();
    void stopModal();
    bool isRunningModal() const { return m_modalLoop != nullptr; }

Q_SIGNALS:
    void modalRunStarted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QEventLoop> m_modalLoop;
};
