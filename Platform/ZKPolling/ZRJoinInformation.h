#pragma once

#include <QString>

// How the audience joins a session: the join code and the two path parts of the join address.
struct ZRJoinInformation {
    QString joinCode;
    QString firstPathPart;
    QString secondPathPart;

    bool operator==(const ZRJoinInformation&) const = default;
};
