#pragma once

#include "ZKWebService/TeamRequest.h"

#include <QList>

// The team tables: letter teams in alphabetical order and animal teams. Image addresses are
// relative to the team-avatar folder of the content server.
class ZRSessionTeamConst
{
public:
    static const QList<TeamRequest>& arrLetter();
    static const QList<TeamRequest>& arrAnimal();
};
