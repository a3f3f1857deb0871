/*
 * Checks a participant's display name, the ready-made team tables and the server addresses of the
 * current region. The display name cases run from a table of parameters, and both team tables go
 * through one shared check. The current region is static state that outlives a single test.
 */
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRSessionTeamConst.h"
#include "ZKWebService/ZRVelaParticipant.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// One participant and the name expected for it. Empty strings mark a missing name or email, while
// a missing clicker is an empty optional.
struct DisplayNameCase {
    const char* name;
    const char* first;
    const char* last;
    const char* email;
    std::optional<QString> clicker;
    const char* expected;
};

class DisplayNameTest : public ::testing::TestWithParam<DisplayNameCase>
{};

TEST_P(DisplayNameTest, FollowsNameThenEmailThenClicker)
{
    const auto& c = GetParam();
    ZRVelaParticipant participant;
    participant.firstName = QString::fromUtf8(c.first);
    participant.lastName = QString::fromUtf8(c.last);
    participant.email = QString::fromUtf8(c.email);
    participant.clickerId = c.clicker;
    EXPECT_EQ(participant.displayName(), QString::fromUtf8(c.expected));
}

// The rows walk down the fallback order: a first or last name alone is used without a stray space,
// the email wins over a clicker id, and the clicker id comes last. With none of them the result is
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    Participants, DisplayNameTest,
    ::testing::Values(DisplayNameCase{"FullName", "Ada", "Lovelace", "ada@example.com", std::nullopt, "Ada Lovelace"},
                      DisplayNameCase{"FirstNameOnly", "Ada", "", "ada@example.com", std::nullopt, "Ada"},
                      DisplayNameCase{"LastNameOnly", "", "Lovelace", "", std::nullopt, "Lovelace"},
                      DisplayNameCase{"EmailWithoutName", "", "", "ada@example.com", QStringLiteral("12AB34"),
                                      "ada@example.com"},
                      DisplayNameCase{"ClickerOnly", "", "", "", QStringLiteral("12AB34"), "12AB34"},
                      DisplayNameCase{"Nothing", "", "", "", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// What both team tables have to meet: enough teams, each with a distinct name and a .png image
// given as a path without a leading slash.
void expectUsableTable(const QList<TeamRequest>& table)
{
    EXPECT_GE(table.size(), 25);
    QSet<QString> names;
    for (const auto& team : table) {
        EXPECT_FALSE(team.name.isEmpty());
        EXPECT_TRUE(team.imageUrl.endsWith(QStringLiteral(".png"))) << team.imageUrl.toStdString();
        EXPECT_FALSE(team.imageUrl.startsWith(u'/'));
        names.insert(team.name);
    }
    // A repeated name would collapse in the set and make it smaller than the table.
    EXPECT_EQ(names.size(), table.size());
}

TEST(ZRSessionTeamConst, TablesHoldAtLeast25DistinctTeams)
{
    expectUsableTable(ZRSessionTeamConst::arrLetter());
    expectUsableTable(ZRSessionTeamConst::arrAnimal());
}

TEST(ZRSessionTeamConst, LetterTeamsAreInAlphabeticalOrder)
{
    const auto& letters = ZRSessionTeamConst::arrLetter();
    EXPECT_EQ(letters.first().name, QStringLiteral("Team A"));
    EXPECT_EQ(letters.at(1).name, QStringLiteral("Team B"));
    // Index 25 is the 26th entry, so this table has to run from A to Z, one team more than the 25
    // the shared check asks for.
    EXPECT_EQ(letters.at(25).name, QStringLiteral("Team Z"));
}

TEST(ZRServerURLs, FollowsTheCurrentRegionAndFallsBackToTheDefault)
{
    ZRServerURLs::setCurrentRegion(std::nullopt);
    EXPECT_FALSE(ZRServerURLs::currentRegion().has_value());
    EXPECT_EQ(ZRServerURLs::instructorServerURL(), ZRServerURLs::defaultRegion().instructorServerUrl);
    // The two addresses differ in form: the instructor one ends in a slash and the short-cut one
    // does not, so a path has to be joined to them differently.
    EXPECT_TRUE(ZRServerURLs::instructorServerURL().endsWith(u'/'));
    EXPECT_FALSE(ZRServerURLs::shortCutServer().endsWith(u'/'));

    ZRRegion europe{QStringLiteral("eu"),
                    QStringLiteral("Europe"),
                    QStringLiteral("https://i.eu.example/"),
                    QStringLiteral("https://cdn.eu.example/"),
                    QStringLiteral("https://go.eu.example"),
                    QStringLiteral("join.eu.example")};
    ZRServerURLs::setCurrentRegion(europe);
    EXPECT_EQ(ZRServerURLs::currentRegion(), europe);
    // After the switch the getters return the region's strings unchanged; the polling domain is a
    // bare host name without a scheme.
    EXPECT_EQ(ZRServerURLs::instructorServerURL(), QStringLiteral("https://i.eu.example/"));
    EXPECT_EQ(ZRServerURLs::pollingDomain(), QStringLiteral("join.eu.example"));
    EXPECT_EQ(ZRServerURLs::shortCutServer(), QStringLiteral("https://go.eu.example"));
    // Clears the region again, so that tests run later in the same process do not get the European
    // addresses.
    ZRServerURLs::setCurrentRegion(std::nullopt);
}

} // namespace
