#pragma once

#include <QString>
#include <QStringList>

// A modal alert window.
struct Alert {
    QString title;
    QString message;
    QStringList buttons; // in order; none gives one "OK" button

    // Runs the alert modally and answers the index of the button pressed.
    int runModal() const;
};
