#pragma once

#include <QString>

// A clicker receiver attached to the computer and the channel it listens on.
struct ZRRPReceiver {
    QString id;
    int channel = 0;

    bool operator==(const ZRRPReceiver&) const = default;
};
