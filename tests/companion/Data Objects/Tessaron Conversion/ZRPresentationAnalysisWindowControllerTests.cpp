#include "ZRPresentationAnalysisWindowController.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

const QStringList kHigh{QStringLiteral("Essay slides are not supported.")};
const QStringList kLow{QStringLiteral("Answer prompts are not supported."),
                       QStringLiteral("Countdown sounds are not supported.")};

struct ContentCase {
    const char* name;
    QStringList low;
    QStringList high;
    const char* text;
};

class AnalysisWindowContentTest : public testing::TestWithParam<ContentCase> {};

TEST_P(AnalysisWindowContentTest, ListsHighBeforeLowWithoutLeadingEmptyLine)
{
    const ContentCase& row = GetParam();
    ZRPresentationAnalysisWindowController controller(row.low, row.high);
    EXPECT_EQ(controller.warningTextView()->toPlainText(), QString::fromUtf8(row.text));
    EXPECT_EQ(controller.unsupportedItemLabel()->text(),
              QStringLiteral("We found some items that are not supported with this version of Corvina."));
    EXPECT_FALSE(controller.unsupportedItemLabel()->isHidden());
    EXPECT_FALSE(controller.unsupportedItemScrollView()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Lists, AnalysisWindowContentTest,
    testing::Values(
        ContentCase{"both", kLow, kHigh,
                    "High Importance\nEssay slides are not supported.\nLow Importance\n"
                    "Answer prompts are not supported.\nCountdown sounds are not supported."},
        ContentCase{"lowOnly", kLow, {},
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
    controller.setCompletionHandler([&] {
        windowClosedFirst = !controller.window()->isVisible();
        ++calls;
    });
    controller.cancelButton()->click();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(windowClosedFirst);
}

} // namespace
