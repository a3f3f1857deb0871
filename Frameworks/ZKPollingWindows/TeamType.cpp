/*
 * Maps each team type to its stored text and back, with teamTypeRawValue() as the one source of
 * the texts, so the two directions cannot drift apart.
 */
#include "ZKPollingWindows/TeamType.h"

QString teamTypeRawValue(TeamType type)
{
    return type == TeamType::letters ? QStringLiteral("Letters") : QStringLiteral("Animals");
}

std::optional<TeamType> teamTypeFromRawValue(const QString& rawValue)
{
    for (const TeamType type : allTeamTypes()) {
        if (teamTypeRawValue(type) == rawValue)
            return type;
    }
    return std::nullopt;
}

const QList<TeamType>& allTeamTypes()
{
    static const QList<TeamType> types = {TeamType::animals, TeamType::letters};
    return types;
}
