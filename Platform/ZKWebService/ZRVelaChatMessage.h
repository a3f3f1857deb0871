#pragma once

#include "ZKWebService/ZRVelaParticipant.h"

#include <QDateTime>
#include <QString>

// One chat message of a polling session.
struct ZRVelaChatMessage {
    QString text;
    QDateTime date;
    ZRVelaParticipant sender;

    bool operator==(const ZRVelaChatMessage&) const = default;
};
