/*
 * Checks the window that lists the unsupported items found in a presentation. The controller gets
 * the low and high importance messages when it is constructed and lays out its text then, so the
 * content tests never show the window. The later tests do show it, to check the closing order, the
 * scroll position and the placement on the screen.
 */
#include "Data Objects/Tessaron Conversion/ZRPresentationAnalysisWindowController.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

const QStringList kHigh{QStringLiteral("Essay slides are not supported.")};
const QStringList kLow{QStringLiteral("Answer prompts are not supported."),
                       QStringLiteral("Countdown sounds are not supported.")};

// One row of the content test: the two message lists and the exact text they should produce. The
// name becomes the suffix of the test's name.
struct ContentCase {
    const char* name;
    QStringList low;
    QStringList high;
    const char* text;
};

class AnalysisWindowContentTest : public testing::TestWithParam<ContentCase>
{};

// High importance comes first although it is the second constructor argument. A heading appears
// only when its list has messages, so a low-only list starts straight with its own heading.
TEST_P(AnalysisWindowContentTest, ListsHighBeforeLowWithoutLeadingEmptyLine)
{
    const ContentCase& row = GetParam();
    ZRPresentationAnalysisWindowController controller(row.low, row.high);
    EXPECT_EQ(controller.warningTextView()->toPlainText(), QString::fromUtf8(row.text));
    EXPECT_EQ(controller.unsupportedItemLabel()->text(),
              QStringLiteral("We found some items that are not supported with this version of Corvina."));
    // Asks isHidden because isVisible is false for any widget whose window has not been shown,
    // whatever its own setting.
    EXPECT_FALSE(controller.unsupportedItemLabel()->isHidden());
    EXPECT_FALSE(controller.unsupportedItemScrollView()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AnalysisWindowContentTest,
    testing::Values(ContentCase{"both", kLow, kHigh,
                                "High Importance\nEssay slides are not supported.\nLow Importance\n"
                                "Answer prompts are not supported.\nCountdown sounds are not supported."},
                    ContentCase{
                        "lowOnly",
                        kLow,
                        {},
                        "Low Importance\nAnswer prompts are not supported.\nCountdown sounds are not supported."},
                    ContentCase{"highOnly", {}, kHigh, "High Importance\nEssay slides are not supported."}),
    [](const testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

TEST(ZRPresentationAnalysisWindowControllerTest, WithoutMessagesHidesTheListsAndShrinks)
{
    ZRPresentationAnalysisWindowController controller({}, {});
    const int width = controller.window()->width();
    EXPECT_TRUE(controller.unsupportedItemLabel()->isHidden());
    EXPECT_TRUE(controller.unsupportedItemScrollView()->isHidden());
    EXPECT_EQ(controller.window()->height(), ZRPresentationAnalysisWindowController::kEmptyWindowHeight);
    EXPECT_EQ(controller.window()->width(), width);
}

// Had the message been read as rich text, the tags would vanish and the entity would turn into a
// bare ampersand. Getting the characters back unchanged shows that they were inserted as plain
// text.
TEST(ZRPresentationAnalysisWindowControllerTest, MessagesStayPlainText)
{
    const QStringList markup{QStringLiteral("<b>bold</b> &amp;")};
    ZRPresentationAnalysisWindowController controller({}, markup);
    EXPECT_EQ(controller.warningTextView()->toPlainText(), QStringLiteral("High Importance\n<b>bold</b> &amp;"));
}

TEST(ZRPresentationAnalysisWindowControllerTest, ButtonClosesThenCallsTheCompletion)
{
    ZRPresentationAnalysisWindowController controller({}, kHigh);
    controller.showWindow();
    bool windowClosedFirst = false;
    int calls = 0;
    // The window's state is read inside the handler, since after the click it could no longer be
    // told which came first, the closing or the call.
    controller.setCompletionHandler([&] {
        windowClosedFirst = !controller.window()->isVisible();
        ++calls;
    });
    // The click signal is delivered before this call returns, so the counter can be checked at
    // once.
    controller.cancelButton()->click();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(windowClosedFirst);
}

// The unsupported-feature handler centres the window, then shows it.
void centreAndShow(ZRPresentationAnalysisWindowController& controller)
{
    controller.centerWindow();
    controller.showWindow();
}

TEST(ZRPresentationAnalysisWindowControllerTest, ALongListOpensAtItsTopCentredOnTheScreen)
{
    // Forty low messages, one high message and two headings make 43 lines, enough to give the
    // scroll bar a range.
    QStringList low;
    for (int index = 1; index <= 40; ++index)
        low << QStringLiteral("Unsupported item %1.").arg(index);
    ZRPresentationAnalysisWindowController controller(low, kHigh);

    centreAndShow(controller);

    checkShownWindow(controller.window());
    QTextEdit* list = controller.warningTextView();
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "the list should be long enough to scroll";
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    // A new cursor on the document stands at position 0, so this checks that the start of the text
    // lies inside the visible area, beyond the scroll bar reading zero.
    EXPECT_TRUE(list->viewport()->rect().contains(list->cursorRect(QTextCursor(list->document()))));
    expectCentred(controller.window());
}

// The empty window is shrunk to a fixed height, so this checks that the button still has its place
// in it after centring and showing.
TEST(ZRPresentationAnalysisWindowControllerTest, WithoutMessagesTheWindowShowsItsButtonWhole)
{
    ZRPresentationAnalysisWindowController controller({}, {});

    centreAndShow(controller);

    checkShownWindow(controller.window());
    EXPECT_TRUE(controller.cancelButton()->isVisible());
}

} // namespace
