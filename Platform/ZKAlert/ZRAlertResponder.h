#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Answers alerts in place of the alert window (tests install one).
class ZRAlertResponder
{
public:
    // Called once, on the main thread, with the index of the button chosen.
    using Completion = std::function<void(int button)>;

    virtual ~ZRAlertResponder() = default;

    // Shows the alert without waiting for it and answers through completion.
    virtual void respond(const QString& title, const QString& message, const QStringList& buttons,
                         Completion completion) = 0;
};
