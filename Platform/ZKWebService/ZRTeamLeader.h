#pragma once

#include "ZKWebService/ZRParticipantLeader.h"

#include <QList>
#include <QString>

// One team on a leader board, with its members best first.
struct ZRTeamLeader {
    QString id;
    QString name;
    QString imageUrl;
    double score = 0;
    QList<ZRParticipantLeader> members;

    bool operator==(const ZRTeamLeader&) const = default;
};
