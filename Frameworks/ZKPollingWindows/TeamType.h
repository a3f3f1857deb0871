#pragma once

#include <QList>
#include <QString>

#include <optional>

// How teams are named. The codes are the tags of the scheme items in the start-teams sheet.
enum class TeamType { animals = 0, letters = 1 };

QString teamTypeRawValue(TeamType type);
// Only an exact match of the whole text makes a case.
std::optional<TeamType> teamTypeFromRawValue(const QString& rawValue);
// In tag order.
const QList<TeamType>& allTeamTypes();
