#pragma once

#include "ZKWebService/ZRParticipantLeader.h"

#include <QList>
#include <QString>

// The participant leader board of a session, best first.
struct ZRParticipantLeaderResponse {
    QList<ZRParticipantLeader> participants;
    // Set when the board no longer matches the session and must be requested again.
    bool unusable = false;

    // JSON array for the leader slide: rank, id, name, email, score and image of each leader.
    QString getParticipantsStr() const;

    bool operator==(const ZRParticipantLeaderResponse&) const = default;
};
