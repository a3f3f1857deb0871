/*
 * Checks that an options menu turns a click on one of its seven entries into one request to a
 * delegate, or, for feedback, into opening a web address through a function given to the
 * constructor. The fixture builds the entries, sets a recording delegate and collects the opened
 * addresses. The tests trigger the actions or call menuItemClicked directly, then compare both
 * records, so a click that should do nothing must leave both empty.
 */
#include "Freestand/ZROptionsMenuController.h"
#include "Freestand/ZROptionsMenuControllerDelegate.h"

#include <QAction>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One list takes all requests, so a comparison checks their order and repeats as well as their
// kinds.
class RecordingOptionsDelegate final : public ZROptionsMenuControllerDelegate
{
public:
    void showChatWindow() override { calls << QStringLiteral("chat"); }
    void showParticipantsWindow() override { calls << QStringLiteral("participants"); }
    void showResponsesWindow() override { calls << QStringLiteral("responses"); }
    void toggleAnonymous() override { calls << QStringLiteral("anonymous"); }
    void showJoinInformationWindow() override { calls << QStringLiteral("join information"); }
    void showPreferences() override { calls << QStringLiteral("preferences"); }

    QStringList calls;
};

class OptionsMenuControllerTest : public ::testing::Test
{
protected:
    explicit OptionsMenuControllerTest(
        const QString& feedbackAddress = QStringLiteral("https://feedback.example/board"))
        : controller(feedbackAddress, [this](const QUrl& url) {
            // Records the address instead of opening it; returning true reports success to the
            // controller.
            opened << url;
            return true;
        })
    {
        items = controller.makeMenuItems(&owner);
        controller.setDelegate(&delegate);
    }

    QObject owner;
    QList<QUrl> opened;
    ZROptionsMenuController controller;
    RecordingOptionsDelegate delegate;
    QList<QAction*> items;
};

TEST_F(OptionsMenuControllerTest, EachItemReachesItsRequestOnceAndFeedbackOpensThePage)
{
    ASSERT_EQ(items.size(), 7);
    for (QAction* item : std::as_const(items))
        item->trigger();
    // A direct call must work like a trigger. Six of the seven entries reach the delegate, so this
    // call adds a seventh request, a second "anonymous".
    controller.menuItemClicked(controller.menuItemAnonymous());

    EXPECT_EQ(delegate.calls,
              (QStringList{QStringLiteral("chat"), QStringLiteral("participants"), QStringLiteral("responses"),
                           QStringLiteral("anonymous"), QStringLiteral("join information"),
                           QStringLiteral("preferences"), QStringLiteral("anonymous")}));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://feedback.example/board"))});
    EXPECT_TRUE(controller.menuItemAnonymous()->text().isEmpty()) << "the strip titles it";
}

TEST_F(OptionsMenuControllerTest, WithoutADelegateNothingOpensFeedbackIncluded)
{
    // Feedback does not go through the delegate, yet without one it must stay closed too.
    controller.setDelegate(nullptr);
    for (QAction* item : std::as_const(items))
        controller.menuItemClicked(item);
    EXPECT_TRUE(delegate.calls.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OptionsMenuControllerTest, AStrayOrDisconnectedItemDoesNothing)
{
    QAction stray;
    controller.menuItemClicked(&stray);
    controller.menuItemClicked(nullptr);
    QAction* chat = controller.menuItemChat();
    // The action still exists, but no outlet holds it now, so the click finds no match.
    controller.setMenuItemChat(nullptr);
    controller.menuItemClicked(chat);
    EXPECT_TRUE(delegate.calls.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

class FeedbackAddressTest : public OptionsMenuControllerTest, public ::testing::WithParamInterface<const char*>
{
protected:
    FeedbackAddressTest()
        : OptionsMenuControllerTest(QString::fromUtf8(GetParam()))
    {
    }
};

TEST_P(FeedbackAddressTest, AnAddressThatIsNoWebPageOpensNothing)
{
    controller.menuItemClicked(controller.menuItemFeedback());
    EXPECT_TRUE(opened.isEmpty()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Addresses, FeedbackAddressTest,
                         ::testing::Values("", "not an address", "file:///etc/passwd", "https://",
                                           "javascript:alert(1)"));

} // namespace
