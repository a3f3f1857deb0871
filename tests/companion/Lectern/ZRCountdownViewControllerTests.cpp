/*
 * Follows the countdown panel through a poll's timer, checking the time label and the play or
 * pause image. The panel acts as the session's countdown delegate, so the session's changes reach
 * it through that registration, while its buttons act on the session. Time moves only when a test
 * advances the fixture's clock. Label changes are awaited because they arrive through the event
 * loop, and two tests destroy a panel to check that the registration and queued ticks are handled
 * properly.
 */
#include "Lectern/ZRCountdownViewController.h"
#include "SessionTestFixture.h"
#include "UI/Buttons/CustomNSButtonCell.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QTest>

namespace {

const QString kGuid = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");

class CountdownPanelTest : public SessionTestFixture
{
protected:
    CountdownPanelTest() { panel = std::make_unique<ZRCountdownViewController>(*session, analytics); }

    // Adds a question with a timer and opens its poll, returning once the completion has reported
    // success. A failed ASSERT here leaves only this helper, not the calling test.
    void openPollWithCountdown(int seconds)
    {
        auto question = std::make_shared<ZRMultipleChoiceQuestion>();
        question->setAnswers({ZRAnswer(QStringLiteral("Red")), ZRAnswer(QStringLiteral("Blue"))});
        question->setGuid(kGuid);
        question->setHasCountdownTimer(true);
        question->setCountdownTime(seconds);
        session->addQuestion(question);
        session->setAllowSimulated(true);
        std::atomic_bool opened = false;
        session->openPolling(kGuid, [&](bool success, const std::optional<ZRServiceError>&) { opened = success; });
        ASSERT_TRUE(waitFor([&] { return opened.load(); }));
    }

    QString label() const { return panel->countdownTimeLabel()->text(); }
    bool labelBecomes(const QString& text)
    {
        return waitFor([&] { return label() == text; });
    }
    QString image() const { return panel->playPauseButton()->imageName(); }
    bool imageBecomes(const QString& name)
    {
        return waitFor([&] { return image() == name; });
    }

    // As a member of the derived fixture it is destroyed before the session in the base class,
    // which it refers to.
    std::unique_ptr<ZRCountdownViewController> panel;
};

TEST_F(CountdownPanelTest, FollowsTheSessionsCountdownFromStartToStop)
{
    panel->show();
    EXPECT_EQ(session->countdownDelegate(), panel.get());
    EXPECT_EQ(label(), QStringLiteral("0:00"));
    EXPECT_EQ(image(), QStringLiteral("countdown_play"));

    openPollWithCountdown(65);
    // 65 seconds are shown as 1 minute and 5 seconds, with the seconds padded to two digits.
    EXPECT_TRUE(labelBecomes(QStringLiteral("1:05")));
    EXPECT_TRUE(imageBecomes(QStringLiteral("countdown_pause")));
    checkShownWindow(panel.get());

    // A pressed button shows its alternate look.
    QTest::mousePress(panel->addTimeButton(), Qt::LeftButton);
    EXPECT_EQ(panel->addTimeButton()->titleColor(), ZRNamedColors::primaryDark());
    QTest::mouseRelease(panel->addTimeButton(), Qt::LeftButton);
    EXPECT_EQ(panel->addTimeButton()->titleColor(), ZRNamedColors::customTextColor());
    // Press and release together make a click, which adds ten seconds: 1:05 becomes 1:15.
    EXPECT_TRUE(labelBecomes(QStringLiteral("1:15")));
    QTest::mouseClick(panel->subtractTimeButton(), Qt::LeftButton);
    EXPECT_TRUE(labelBecomes(QStringLiteral("1:05")));

    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(labelBecomes(QStringLiteral("1:04")));

    QTest::mouseClick(panel->playPauseButton(), Qt::LeftButton);
    EXPECT_FALSE(session->countdownTimerRunning());
    // Read without a wait, so the image has to change within the click itself and not with a later
    // tick.
    EXPECT_EQ(image(), QStringLiteral("countdown_play"));
    EXPECT_TRUE(analyticsLines().contains(QStringLiteral("countdownUsed")));
    clock.advance(std::chrono::seconds(3));
    // Lets the event loop run, so a tick wrongly sent while paused would have time to change the
    // label from 1:04.
    QTest::qWait(50);
    EXPECT_EQ(label(), QStringLiteral("1:04"));

    QTest::mouseClick(panel->playPauseButton(), Qt::LeftButton);
    EXPECT_TRUE(session->countdownTimerRunning());
    EXPECT_EQ(image(), QStringLiteral("countdown_pause"));

    // Add and subtract redraw only once the session reports the new time.
    QTest::mouseClick(panel->addTimeButton(), Qt::LeftButton);
    EXPECT_EQ(label(), QStringLiteral("1:04"));
    EXPECT_TRUE(labelBecomes(QStringLiteral("1:14")));
    QTest::mouseClick(panel->subtractTimeButton(), Qt::LeftButton);
    EXPECT_TRUE(labelBecomes(QStringLiteral("1:04")));

    session->closePolling();
    EXPECT_TRUE(imageBecomes(QStringLiteral("countdown_play")));
    EXPECT_FALSE(session->countdownTimerRunning());
}

// A panel that goes away may clear the session's delegate only if it is still the registered one.
// Otherwise closing the old panel would cut the newer one off from the countdown, which the poll
// opened at the end would reveal.
TEST_F(CountdownPanelTest, ADestroyedPanelLeavesANewerPanelRegistered)
{
    panel->show();
    ZRCountdownViewController newer(*session, analytics);
    newer.show();
    ASSERT_EQ(session->countdownDelegate(), &newer);
    panel.reset();
    EXPECT_EQ(session->countdownDelegate(), &newer);

    openPollWithCountdown(30);
    EXPECT_TRUE(waitFor([&] { return newer.countdownTimeLabel()->text() == QStringLiteral("0:30"); }));
}

TEST_F(CountdownPanelTest, TicksQueuedForADestroyedPanelAreDropped)
{
    panel->show();
    openPollWithCountdown(30);
    // Ticks reach the main queue after the panel is gone.
    clock.advance(std::chrono::seconds(1));
    // Destroyed before the event loop has run again, so the tick from the clock change can still
    // be pending.
    panel.reset();
    EXPECT_EQ(session->countdownDelegate(), nullptr);
    // Delivers whatever is still queued; the test passes if none of it reaches the destroyed
    // panel.
    QTest::qWait(50);
}

} // namespace
