/*
 * Turns the team leader board into JSON text for two slides. Both methods walk teams in its stored
 * order without sorting, and neither looks at unusable.
 */
#include "ZKWebService/ZRTeamLeaderResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// toJson yields UTF-8 bytes, hence fromUtf8. An empty array gives "[]", not an empty string.
QString compact(const QJsonArray& rows)
{
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

} // namespace

QString ZRTeamLeaderResponse::getTeamLeadersStr() const
{
    QJsonArray rows;
    for (const auto& team : teams) {
        if (team.members.isEmpty())
            continue;
        const auto& best = team.members.first();
        rows.append(QJsonObject{
            {QStringLiteral("team"), team.name},
            {QStringLiteral("image"), team.imageUrl},
            {QStringLiteral("name"), best.displayName()},
            {QStringLiteral("score"), best.score},
        });
    }
    return compact(rows);
}

QString ZRTeamLeaderResponse::getTeamRankingStr() const
{
    QJsonArray rows;
    // Rank is the position in the list, so equal scores still get different ranks: 90, 90, 70
    // become 1, 2, 3.
    int rank = 1;
    for (const auto& team : teams) {
        rows.append(QJsonObject{
            {QStringLiteral("rank"), rank++},
            {QStringLiteral("name"), team.name},
            {QStringLiteral("image"), team.imageUrl},
            {QStringLiteral("score"), team.score},
        });
    }
    return compact(rows);
}
