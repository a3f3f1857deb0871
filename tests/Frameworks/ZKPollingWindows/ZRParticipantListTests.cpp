/*
 * Checks the functions behind the participant list without opening a window: the count line, the
 * team entries, the filtered and sorted rows, the team requests and the rule for image addresses.
 * The team functions build on each other: withAllTeamsEntry puts All Teams at index 0, addMembers
 * fills the lists of members from the participants' team ids, and rows takes an index into that
 * same list as its filter. The first real team is therefore at index 1.
 */
#include "ZKPollingWindows/TeamType.h"
#include "ZKPollingWindows/ZRParticipantList.h"
#include "ZKWebService/ZRSessionTeamConst.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

ZRVelaParticipant person(const char* id, const char* first, const char* last, std::optional<QString> teamId = {})
{
    ZRVelaParticipant participant;
    participant.id = QString::fromUtf8(id);
    participant.firstName = QString::fromUtf8(first);
    participant.lastName = QString::fromUtf8(last);
    participant.teamId = std::move(teamId);
    return participant;
}

// Keeps the order of the input, so one comparison checks filtering and sorting together.
QStringList names(const QList<ZRVelaParticipant>& participants)
{
    QStringList result;
    for (const ZRVelaParticipant& participant : participants)
        result.append(participant.displayName());
    return result;
}

TEST(TeamTypeTests, RawValuesMatchWholeTextsOnly)
{
    EXPECT_EQ(teamTypeRawValue(TeamType::animals), QStringLiteral("Animals"));
    EXPECT_EQ(teamTypeRawValue(TeamType::letters), QStringLiteral("Letters"));
    EXPECT_EQ(allTeamTypes(), (QList<TeamType>{TeamType::animals, TeamType::letters}));
    EXPECT_EQ(teamTypeFromRawValue(QStringLiteral("Letters")), TeamType::letters);
    // Parsing is exact: another case or a trailing space gives nullopt, not the nearest type.
    EXPECT_EQ(teamTypeFromRawValue(QStringLiteral("letters")), std::nullopt);
    EXPECT_EQ(teamTypeFromRawValue(QStringLiteral("Animals ")), std::nullopt);
}

TEST(ZRParticipantListTests, CountLineReadsAsThePresenterExpects)
{
    struct Case {
        qsizetype shown;
        qsizetype total;
        const char* search;
        const char* expected;
    };
    // The singular is used for 1 without a search. A search switches to shown/total and stays
    // plural, so 1 of 10 reads 1/10 Participants.
    for (const Case& c :
         {Case{1, 1, "", "1 Participant"}, Case{0, 0, "", "0 Participants"}, Case{12, 12, "", "12 Participants"},
          Case{3, 10, "an", "3/10 Participants"}, Case{1, 10, "x", "1/10 Participants"}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ZRParticipantList::countLine(c.shown, c.total, QString::fromUtf8(c.search)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(ZRParticipantListTests, AllTeamsEntryIsInsertedOnce)
{
    const QList<ZRVelaTeam> once =
        ZRParticipantList::withAllTeamsEntry({ZRVelaTeam(QStringLiteral("t1"), QStringLiteral("Bears"))});
    ASSERT_EQ(once.size(), 2);
    EXPECT_EQ(once.first(), ZRVelaTeam(QStringLiteral("ALL_TEAMS"), QStringLiteral("All Teams")));
    // Applying it to a list that already has the entry changes nothing, so repeating it adds no
    // second one.
    EXPECT_EQ(ZRParticipantList::withAllTeamsEntry(once), once);
    EXPECT_TRUE(ZRParticipantList::hasRealTeam(once));
    // The All Teams entry alone does not count as a real team.
    EXPECT_FALSE(ZRParticipantList::hasRealTeam(ZRParticipantList::withAllTeamsEntry({})));
}

TEST(ZRParticipantListTests, FiltersByTeamThenSearchThenSortsByDisplayName)
{
    // p1 and p3 name their teams themselves; p2 and p4 name none. p4 gets into both teams below
    // through the member lists alone.
    const QList<ZRVelaParticipant> all = {
        person("p1", "zoe", "Adams", QStringLiteral("t1")),
        person("p2", "Anna", "Berg"),
        person("p3", "Ann", "Cole", QStringLiteral("t2")),
        person("p4", "Bob", "Dale"),
    };
    QList<ZRVelaTeam> teams =
        ZRParticipantList::withAllTeamsEntry({ZRVelaTeam(QStringLiteral("t1"), QStringLiteral("Bears")),
                                              ZRVelaTeam(QStringLiteral("t2"), QStringLiteral("Owls"))});
    teams[1].members = {QStringLiteral("p4")};
    teams[2].members = {QStringLiteral("p4")};
    ZRParticipantList::addMembers(teams, all);
    // The second call must not list p1 twice. p4 was there before and stays in front, although its
    // own team id is unset.
    ZRParticipantList::addMembers(teams, all);
    EXPECT_EQ(teams[1].members, (QStringList{QStringLiteral("p4"), QStringLiteral("p1")}));

    // Plain order: upper case before lower case.
    EXPECT_EQ(names(ZRParticipantList::rows(all, teams, 0, {})),
              (QStringList{QStringLiteral("Ann Cole"), QStringLiteral("Anna Berg"), QStringLiteral("Bob Dale"),
                           QStringLiteral("zoe Adams")}));
    EXPECT_EQ(names(ZRParticipantList::rows(all, teams, 1, {})),
              (QStringList{QStringLiteral("Bob Dale"), QStringLiteral("zoe Adams")}));
    // The search ignores case and runs within the chosen team: ann in t2 finds Ann Cole but not
    // Anna Berg, who is in no team.
    EXPECT_EQ(names(ZRParticipantList::rows(all, teams, 1, QStringLiteral("ZOE"))),
              QStringList{QStringLiteral("zoe Adams")});
    EXPECT_EQ(names(ZRParticipantList::rows(all, teams, 2, QStringLiteral("ann"))),
              QStringList{QStringLiteral("Ann Cole")});
    // The header and a tag out of range filter nothing.
    EXPECT_EQ(ZRParticipantList::rows(all, teams, ZRParticipantList::kHeaderTag, {}).size(), 4);
    // The search still applies without a team filter: an matches Anna Berg and Ann Cole out of the
    // four.
    EXPECT_EQ(ZRParticipantList::rows(all, teams, -1, QStringLiteral("an")).size(), 2);
    // A participant in two teams shows the first.
    EXPECT_EQ(ZRParticipantList::teamOf(QStringLiteral("p4"), teams)->name, QStringLiteral("Bears"));
    EXPECT_EQ(ZRParticipantList::teamOf(QStringLiteral("p2"), teams), std::nullopt);
}

TEST(ZRParticipantListTests, TeamRequestsTakeLettersInOrderAndDistinctAnimals)
{
    const QString cdn = QStringLiteral("https://content.example.test/");
    const QList<TeamRequest> letters = ZRParticipantList::teamRequests(3, TeamType::letters, cdn);
    ASSERT_EQ(letters.size(), 3);
    // Letters follow the table from its start, so three requests are its first three entries.
    for (qsizetype index = 0; index < letters.size(); ++index) {
        EXPECT_EQ(letters.at(index).name, ZRSessionTeamConst::arrLetter().at(index).name);
        EXPECT_EQ(letters.at(index).imageUrl,
                  cdn + QStringLiteral("images/team-avatars/") + ZRSessionTeamConst::arrLetter().at(index).imageUrl);
    }
    // Animals are checked for being distinct, not for their order. The counts stay below the 34
    // entries of the table, so there are enough names. With an empty content address the image
    // path stays relative.
    for (const int count : {2, 5, 25}) {
        const QList<TeamRequest> animals = ZRParticipantList::teamRequests(count, TeamType::animals, {});
        ASSERT_EQ(animals.size(), count);
        QSet<QString> distinct;
        for (const TeamRequest& request : animals) {
            distinct.insert(request.name);
            EXPECT_TRUE(request.imageUrl.startsWith(QStringLiteral("images/team-avatars/animal-")));
        }
        EXPECT_EQ(distinct.size(), count);
    }
    EXPECT_EQ(ZRSessionTeamConst::arrLetter().size(), 26);
    EXPECT_EQ(ZRSessionTeamConst::arrAnimal().size(), 34);
}

TEST(ZRParticipantListTests, TeamImagesComeOnlyOverHttpsFromTheContentHost)
{
    const QString cdn = QStringLiteral("https://content.example.test/");
    struct Case {
        const char* url;
        bool fetchable;
    };
    // The host is compared as a whole and without regard to case, so a host that merely begins
    // with the content host is refused. Plain http, file addresses, relative paths and the empty
    // address are refused too.
    for (const Case& c :
         {Case{"https://content.example.test/images/team-avatars/a.png", true},
          Case{"https://CONTENT.example.test/images/a.png", true},
          Case{"http://content.example.test/images/a.png", false},
          Case{"https://elsewhere.example.test/images/a.png", false},
          Case{"https://content.example.test.evil.test/a.png", false}, Case{"file:///etc/passwd", false},
          Case{"images/team-avatars/a.png", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ZRParticipantList::teamImageFetchable(QUrl(QString::fromUtf8(c.url)), cdn), c.fetchable);
    }
    // Without a content address there is no host to match, so even https is refused.
    EXPECT_FALSE(ZRParticipantList::teamImageFetchable(QUrl(QStringLiteral("https://x.test/a.png")), QString()));
}

} // namespace
