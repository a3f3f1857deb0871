#pragma once

#include <QString>
#include <QStringList>

// Answers alerts in place of the modal window (tests install one).
class ZRAlertResponder
{
public:
    virtual ~ZRAlertResponder() = default;

    // The index of the button chosen.
    virtual int respond(const QString& title, const QString& message, const QStringList& buttons) = 0;
};
