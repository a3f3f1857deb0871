/*
 * Builds a team from its identifier and name, leaving image and members empty.
 */
#include "ZKWebService/ZRVelaTeam.h"

#include <utility>

ZRVelaTeam::ZRVelaTeam(QString teamId, QString teamName)
    : id(std::move(teamId))
    , name(std::move(teamName))
{
}
