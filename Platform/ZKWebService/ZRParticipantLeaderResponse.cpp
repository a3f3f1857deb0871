/*
 * Serialises the leader board to compact JSON, taking ranks from list order without sorting or
 * comparing scores.
 */
#include "ZKWebService/ZRParticipantLeaderResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString ZRParticipantLeaderResponse::getParticipantsStr() const
{
    QJsonArray rows;
    // Ranks count positions from 1, so two leaders tied on 10 points get 1 and 2. An empty board
    // gives "[]".
    int rank = 1;
    for (const auto& leader : participants) {
        rows.append(QJsonObject{
            {QStringLiteral("rank"), rank++},
            {QStringLiteral("id"), leader.id},
            {QStringLiteral("name"), leader.displayName()},
            {QStringLiteral("email"), leader.email},
            {QStringLiteral("score"), leader.score},
            {QStringLiteral("image"), leader.imagePath},
        });
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}
