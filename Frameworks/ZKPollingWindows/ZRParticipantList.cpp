/*
 * Pure functions over the session's participants and teams; nothing is stored between calls.
 * Membership comes first: addMembers fills the team member lists that rows filters by and teamOf
 * searches, so both depend on it having run for participants who carry just a team identifier. The
 * all-teams entry is an ordinary list item recognised by its identifier.
 */
#include "ZKPollingWindows/ZRParticipantList.h"

#include "ZKWebService/ZRSessionTeamConst.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>

namespace ZRParticipantList {

ZRVelaTeam allTeamsEntry()
{
    return ZRVelaTeam(kAllTeamsId, QStringLiteral("All Teams"));
}

QList<ZRVelaTeam> withAllTeamsEntry(QList<ZRVelaTeam> teams)
{
    const bool present =
        std::any_of(teams.cbegin(), teams.cend(), [](const ZRVelaTeam& team) { return team.id == kAllTeamsId; });
    if (!present)
        teams.prepend(allTeamsEntry());
    return teams;
}

// False for an empty list and for one holding just the all-teams entry.
bool hasRealTeam(const QList<ZRVelaTeam>& teams)
{
    return std::any_of(teams.cbegin(), teams.cend(), [](const ZRVelaTeam& team) { return team.id != kAllTeamsId; });
}

void addMembers(QList<ZRVelaTeam>& teams, const QList<ZRVelaParticipant>& participants)
{
    for (const ZRVelaParticipant& participant : participants) {
        if (!participant.teamId)
            continue;
        for (ZRVelaTeam& team : teams) {
            // The contains check makes repeated calls with the same participants harmless. Members
            // are added here, not removed.
            if (team.id == *participant.teamId && !team.members.contains(participant.id))
                team.members.append(participant.id);
        }
    }
}

QList<ZRVelaParticipant> rows(const QList<ZRVelaParticipant>& participants, const QList<ZRVelaTeam>& teams,
                              std::optional<int> selectedTag, const QString& searchText)
{
    QList<ZRVelaParticipant> shown = participants;
    // A tag is an index into teams. The header's tag of 1000 lies past the end of a list of up to
    // 1000 teams, so it filters nothing, as does a missing tag.
    if (selectedTag && *selectedTag >= 0 && *selectedTag < teams.size()) {
        const ZRVelaTeam& team = teams.at(*selectedTag);
        if (team.id != kAllTeamsId)
            shown.removeIf(
                [&team](const ZRVelaParticipant& participant) { return !team.members.contains(participant.id); });
    }
    if (!searchText.isEmpty()) {
        shown.removeIf([&searchText](const ZRVelaParticipant& participant) {
            return !participant.displayName().contains(searchText, Qt::CaseInsensitive);
        });
    }
    // Being stable, the sort keeps participants with equal names in the order they were given.
    std::stable_sort(shown.begin(), shown.end(), [](const ZRVelaParticipant& left, const ZRVelaParticipant& right) {
        return left.displayName() < right.displayName();
    });
    return shown;
}

std::optional<ZRVelaTeam> teamOf(const QString& participantId, const QList<ZRVelaTeam>& teams)
{
    for (const ZRVelaTeam& team : teams) {
        if (team.members.contains(participantId))
            return team;
    }
    return std::nullopt;
}

QString countLine(qsizetype shown, qsizetype total, const QString& searchText)
{
    const char* comment = "participant count label, parameter is the number of participants";
    // Returns a QByteArray that lives until the end of the calling expression, long enough for
    // asprintf to read its constData().
    const auto text = [comment](const char* key) {
        return QCoreApplication::translate("ZRParticipantViewController", key, comment).toUtf8();
    };
    if (!searchText.isEmpty())
        return QString::asprintf(text("%d/%d Participants").constData(), int(shown), int(total));
    // The singular is used for exactly 1, so 0 reads "0 Participants". A search switches to the
    // pair instead, such as "3/30 Participants".
    return QString::asprintf(text(shown == 1 ? "%d Participant" : "%d Participants").constData(), int(shown));
}

bool teamImageFetchable(const QUrl& url, const QString& cdnContentUrl)
{
    const QUrl contentServer(cdnContentUrl);
    // An empty cdnContentUrl has an empty host, which cannot equal the non-empty host required
    // here, so the answer is then false.
    return url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty()
        && url.host().compare(contentServer.host(), Qt::CaseInsensitive) == 0;
}

QList<TeamRequest> teamRequests(int count, TeamType type, const QString& cdnContentUrl)
{
    QList<TeamRequest> table =
        type == TeamType::letters ? ZRSessionTeamConst::arrLetter() : ZRSessionTeamConst::arrAnimal();
    // Shuffled before the cut below, so the draw is made from the whole table. Letters keep their
    // table order.
    if (type == TeamType::animals)
        std::shuffle(table.begin(), table.end(), *QRandomGenerator::system());
    // A count of -2 gives no teams, and a count beyond the table gives the whole table; first()
    // needs a length within the list.
    table = table.first(std::clamp<qsizetype>(count, 0, table.size()));
    for (TeamRequest& request : table)
        request.imageUrl = cdnContentUrl + QStringLiteral("images/team-avatars/") + request.imageUrl;
    return table;
}

} // namespace ZRParticipantList
