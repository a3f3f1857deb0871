#pragma once

#include "ZKWebService/ZRTeamLeader.h"

#include <QList>
#include <QString>

// The team leader board of a session, best team first.
struct ZRTeamLeaderResponse {
    QList<ZRTeamLeader> teams;
    // Set when the board no longer matches the session and must be requested again.
    bool unusable = false;

    // JSON array for the team-leader slide: each team with members and its best member.
    QString getTeamLeadersStr() const;
    // JSON array for the team-ranking slide: rank, name, image and score of each team.
    QString getTeamRankingStr() const;

    bool operator==(const ZRTeamLeaderResponse&) const = default;
};
