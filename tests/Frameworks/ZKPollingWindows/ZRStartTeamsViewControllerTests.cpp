/*
 * Presents the team setup sheet over a shown parent window and works it with mouse clicks,
 * checking which team count and naming scheme reach the start handler. The fixture's constructor
 * installs the handler, presents the sheet and waits for it to be exposed, so a test begins with
 * an open sheet. The handler records its calls in the fixture's fields. Start reports and closes
 * when a scheme is selected, while cancel and close end the sheet without a call.
 */
#include "AppKit/SheetWindow.h"
#include "ZKPollingWindows/ZRStartTeamsViewController.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "support/WindowCheck.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ZRStartTeamsViewControllerTests : public ::testing::Test
{
protected:
    ZRStartTeamsViewControllerTests()
    {
        parentWindow.resize(600, 400);
        parentWindow.show();
        controller = new ZRStartTeamsViewController;
        controller->setHandlerForStartTeam([this](int count, TeamType type) {
            ++calls;
            lastCount = count;
            lastType = type;
        });
        sheet = host.presentAsSheet(controller);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
    }

    // A test may have ended the sheet already. The QPointer is then null once the sheet is
    // destroyed, and deleting null does nothing.
    ~ZRStartTeamsViewControllerTests() override { delete sheet.data(); }

    template <class T>
    T* child(const char* name) const
    {
        return controller->findChild<T*>(QString::fromLatin1(name));
    }
    void click(const char* name) const { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QString count() const { return child<QLabel>("lblNumberOfTeam")->text(); }
    // Pending events run first, so the effects of a click are in. A destroyed sheet reads as null
    // through the QPointer, and a hidden one counts as closed too.
    bool sheetOpen() const
    {
        QCoreApplication::processEvents();
        return sheet && sheet->isVisible();
    }

    QWidget parentWindow;
    // Created as a child of parentWindow, which deletes it; the reference owns nothing.
    ViewController& host = *new ViewController(&parentWindow);
    ZRStartTeamsViewController* controller = nullptr;
    QPointer<SheetWindow> sheet;
    int calls = 0;
    int lastCount = 0;
    // Stays empty until the handler runs, so a missing call cannot be mistaken for a scheme.
    std::optional<TeamType> lastType;
};

TEST_F(ZRStartTeamsViewControllerTests, StartsWithTwoAnimalsAndCancelLooksSecondary)
{
    EXPECT_EQ(count(), QStringLiteral("2"));
    auto* scheme = child<QComboBox>("popUpButtonTeamNames");
    ASSERT_EQ(scheme->count(), 3);
    EXPECT_EQ(scheme->itemText(0), QStringLiteral("Select team name..."));
    // The prompt carries 1000, outside the values 0 and 1 of the two schemes. Rows and data are
    // offset by one: row 1 holds 0.
    EXPECT_EQ(scheme->itemData(0).toInt(), 1000);
    EXPECT_EQ(scheme->itemData(1).toInt(), 0);
    EXPECT_EQ(scheme->itemData(2).toInt(), 1);
    EXPECT_EQ(scheme->currentText(), QStringLiteral("Animals"));
    EXPECT_FALSE(child<ZRThemeButtonCell>("btnCancel")->isPrimary());
    EXPECT_TRUE(child<ZRThemeButtonCell>("btnStart")->isPrimary());
    checkShownWindow(sheet);

    click("btnStart");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastCount, 2);
    EXPECT_EQ(lastType, TeamType::animals);
    EXPECT_FALSE(sheetOpen());
}

TEST_F(ZRStartTeamsViewControllerTests, CountStaysBetweenTwoAndTwentyFive)
{
    // The count starts at 2, its lower bound, so these presses must leave it unchanged.
    for (int press = 0; press < 5; ++press)
        click("btnDecrease");
    EXPECT_EQ(controller->numberOfTeam(), 2);
    EXPECT_EQ(count(), QStringLiteral("2"));
    // From 2 it takes 23 presses to reach 25; the remaining 7 run into the upper bound.
    for (int press = 0; press < 30; ++press)
        click("btnIncrease");
    EXPECT_EQ(controller->numberOfTeam(), 25);
    EXPECT_EQ(count(), QStringLiteral("25"));
    // Steps back from the bound, so the handler is expected to get 24.
    click("btnDecrease");
    child<QComboBox>("popUpButtonTeamNames")->setCurrentIndex(2);
    checkShownWindow(sheet, QStringLiteral("letters"));
    click("btnStart");
    EXPECT_EQ(lastCount, 24);
    EXPECT_EQ(lastType, TeamType::letters);
}

TEST_F(ZRStartTeamsViewControllerTests, HeaderItemStartsNothingAndKeepsTheSheetOpen)
{
    // Row 0 is the prompt and names no scheme, so start has nothing to report.
    child<QComboBox>("popUpButtonTeamNames")->setCurrentIndex(0);
    click("btnStart");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sheetOpen());
}

TEST_F(ZRStartTeamsViewControllerTests, CancelAndCloseNeverCallTheHandler)
{
    for (const char* name : {"btnCancel", "btnClose"}) {
        SCOPED_TRACE(name);
        // The first round may have destroyed the fixture's sheet along with its controller; the
        // second then presents a new one with a handler that just counts.
        if (!sheet) {
            controller = new ZRStartTeamsViewController;
            controller->setHandlerForStartTeam([this](int, TeamType) { ++calls; });
            sheet = host.presentAsSheet(controller);
        }
        click(name);
        EXPECT_FALSE(sheetOpen());
        EXPECT_EQ(calls, 0);
    }
}

} // namespace
