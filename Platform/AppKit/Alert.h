#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// An alert window.
struct Alert {
    QString title;
    QString message;
    QStringList buttons; // in order; none gives one "OK" button

    // Shows the alert application-modal without waiting for it (a dialog's open() would make it
    // window-modal, and without a parent that blocks nothing); the window deletes itself when
    // answered, and completion gets the index of the button pressed (-1 for none).
    void open(std::function<void(int button)> completion) const;
};
