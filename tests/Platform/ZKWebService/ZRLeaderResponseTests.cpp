/*
 * Checks the JSON text that the participant and team leader responses produce. The responses are
 * filled by hand, written to a string and parsed back, so the checks read values by key and do not
 * depend on key order or spacing. Ranks count from 1 and, in these cases, follow the order of the
 * list.
 */
#include "ZKWebService/ZRParticipantLeaderResponse.h"
#include "ZKWebService/ZRTeamLeaderResponse.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray parse(const QString& text)
{
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    // array() gives an empty array for text that holds none, which the check for an empty board
    // would accept, so that case is reported here together with the text.
    EXPECT_TRUE(document.isArray()) << text.toStdString();
    return document.array();
}

// Builds a leader with the fixed last name Doe, which is why "Ann" shows up as "Ann Doe" in the
// rows. The values follow the field order of the struct, and the last one stays empty for a test
// to fill in.
ZRParticipantLeader leader(const char* id, const char* first, double score)
{
    return {QString::fromUtf8(id),
            QString::fromUtf8(first),
            QStringLiteral("Doe"),
            QString::fromUtf8(id) + QStringLiteral("@example.com"),
            score,
            {}};
}

TEST(ZRParticipantLeaderResponse, ListsLeadersWithRanksInOrder)
{
    ZRParticipantLeaderResponse response{{leader("p1", "Ann", 30), leader("p2", "Bob", 20)}, false};
    response.participants[1].imagePath = QStringLiteral("/tmp/p2.png");

    const auto rows = parse(response.getParticipantsStr());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("rank")).toInt(), 1);
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Ann Doe"));
    EXPECT_EQ(rows[1].toObject().value(QStringLiteral("score")).toDouble(), 20);
    EXPECT_EQ(rows[1].toObject().value(QStringLiteral("image")).toString(), QStringLiteral("/tmp/p2.png"));
    // A response without participants still gives a valid empty array, not an empty string.
    EXPECT_TRUE(parse(ZRParticipantLeaderResponse{}.getParticipantsStr()).isEmpty());
}

TEST(ZRTeamLeaderResponse, TeamLeadersNameEachTeamsBestMemberAndSkipEmptyTeams)
{
    ZRTeamLeaderResponse response;
    response.teams = {
        {QStringLiteral("t1"),
         QStringLiteral("Owls"),
         QStringLiteral("owl.png"),
         50,
         {leader("p1", "Ann", 30), leader("p2", "Bob", 20)}},
        {QStringLiteral("t2"), QStringLiteral("Foxes"), QStringLiteral("fox.png"), 0, {}},
    };

    // Owls gives Ann, who has 30 points against Bob's 20. Foxes has no members and so gives no
    // row, which leaves one leader for two teams.
    const auto leaders = parse(response.getTeamLeadersStr());
    ASSERT_EQ(leaders.size(), 1);
    EXPECT_EQ(leaders[0].toObject().value(QStringLiteral("team")).toString(), QStringLiteral("Owls"));
    EXPECT_EQ(leaders[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Ann Doe"));

    // Unlike the leaders, the ranking keeps a team without members: Foxes, with 0 points, comes
    // second.
    const auto ranking = parse(response.getTeamRankingStr());
    ASSERT_EQ(ranking.size(), 2);
    EXPECT_EQ(ranking[1].toObject().value(QStringLiteral("rank")).toInt(), 2);
    EXPECT_EQ(ranking[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Foxes"));
}

} // namespace
