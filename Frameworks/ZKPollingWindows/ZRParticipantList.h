#pragma once

#include "ZKPollingWindows/TeamType.h"
#include "ZKWebService/TeamRequest.h"
#include "ZKWebService/ZRVelaParticipant.h"
#include "ZKWebService/ZRVelaTeam.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// What the participants window shows: the team entries, the rows after team filter, search and
// sort, the count line, and the team requests that starting teams sends. No widgets.
namespace ZRParticipantList {

inline const QString kAllTeamsId = QStringLiteral("ALL_TEAMS");
// Tag of the pop-up's header item, which is no team.
constexpr int kHeaderTag = 1000;

ZRVelaTeam allTeamsEntry();
// teams with the all-teams entry in front, unless one is there already.
QList<ZRVelaTeam> withAllTeamsEntry(QList<ZRVelaTeam> teams);
// Some team other than the all-teams entry.
bool hasRealTeam(const QList<ZRVelaTeam>& teams);

// Adds each participant's identifier to the members of the team its team identifier names.
void addMembers(QList<ZRVelaTeam>& teams, const QList<ZRVelaParticipant>& participants);
// The rows shown: the members of the team at selectedTag (no filter for the all-teams entry, the
// header or a tag out of range), whose display name contains searchText (case-insensitive),
// sorted by display name (case-sensitive, stable).
QList<ZRVelaParticipant> rows(const QList<ZRVelaParticipant>& participants, const QList<ZRVelaTeam>& teams,
                              std::optional<int> selectedTag, const QString& searchText);
// The first team in order whose members hold participantId.
std::optional<ZRVelaTeam> teamOf(const QString& participantId, const QList<ZRVelaTeam>& teams);
// "%d Participant", "%d Participants" or "%d/%d Participants", translated.
QString countLine(qsizetype shown, qsizetype total, const QString& searchText);

// Team images come only over https from the current region's content host.
bool teamImageFetchable(const QUrl& url, const QString& cdnContentUrl);

// The first count letter teams, or count animal teams drawn at random, each image address
// prefixed with the content server's team-avatar folder.
QList<TeamRequest> teamRequests(int count, TeamType type, const QString& cdnContentUrl);

} // namespace ZRParticipantList
