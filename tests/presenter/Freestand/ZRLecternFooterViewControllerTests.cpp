/*
 * Drives the lectern footer with real button clicks against the fixture's session and a clock the
 * tests move on. The footer has two sources for its label: the stored countdown time from the
 * settings while no poll runs, and the session's countdown during a poll. The add and subtract
 * buttons change whichever of the two is in use, and each click is reported to analytics. The
 * session holds one countdown receiver at a time, so the tests also cover what happens when
 * footers replace each other or are destroyed.
 */
#include "Freestand/ZRLecternFooterViewController.h"
#include "FreestandTestFixture.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "support/WindowCheck.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace {

class LecternFooterTest : public FreestandTestFixture
{
protected:
    LecternFooterTest()
    {
        // A setting that differs from the polls' own times, so a label shows which source it came
        // from.
        settings.softwareSettings().setFreestandCountdownTime(45);
        footer = std::make_unique<ZRLecternFooterViewController>(*session, settings, analytics);
    }
    ~LecternFooterTest() override { footer.reset(); }

    // Gives the question its own countdown, which then runs instead of the stored setting. Callers
    // must have the footer shown before they expect it to follow.
    void openPollWithCountdown(int seconds)
    {
        auto question = std::make_shared<ZRMultipleChoiceQuestion>();
        question->setAnswers({ZRAnswer(QStringLiteral("Red")), ZRAnswer(QStringLiteral("Blue"))});
        question->setHasCountdownTimer(true);
        question->setCountdownTime(seconds);
        session->setAllowSimulated(true);
        ASSERT_TRUE(addAndOpen(question));
    }

    QString label() const { return footer->countdownTimeLabel()->text(); }
    // Waits for the text, because an update may reach the label only after events are processed.
    bool labelBecomes(const QString& text)
    {
        return waitFor([&] { return label() == text; });
    }
    // Icons have no comparison operator; copies of the same icon share a cache key, so equal keys
    // mean the same image.
    bool showsImage(const QIcon& icon) const { return footer->playPauseButton()->icon().cacheKey() == icon.cacheKey(); }
    int countdownReports() const { return static_cast<int>(analyticsLines().count(QStringLiteral("countdownUsed"))); }

    std::unique_ptr<ZRLecternFooterViewController> footer;
};

TEST(LecternFooterText, MinutesAndTwoDigitSeconds)
{
    // Minutes are not padded and may have two digits: 999 is 16 minutes and 39 seconds. A negative
    // time shows as zero.
    const QList<std::pair<int, QString>> cases{{0, QStringLiteral("0:00")},    {59, QStringLiteral("0:59")},
                                               {65, QStringLiteral("1:05")},   {600, QStringLiteral("10:00")},
                                               {999, QStringLiteral("16:39")}, {-3, QStringLiteral("0:00")}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ZRLecternFooterViewController::countdownText(seconds), text) << seconds;
}

TEST_F(LecternFooterTest, LoadedItReceivesTheCountdownAndShowsTheSettingWithPlayPauseDisabled)
{
    footer->show();
    EXPECT_EQ(session->countdownDelegate(), footer.get());
    EXPECT_FALSE(footer->playPauseButton()->isEnabled());
    EXPECT_EQ(footer->storedCountdownTime(), 45);
    EXPECT_TRUE(labelBecomes(QStringLiteral("0:45")));
    EXPECT_FALSE(footer->countdownTimerVisible());
    EXPECT_FALSE(footer->anonymousVisible());
    EXPECT_FALSE(footer->anonymousView()->isVisible());
    EXPECT_FALSE(footer->collapsed());
    checkShownWindow(footer.get());
}

TEST_F(LecternFooterTest, WhileNotPollingAddAndSubtractMoveTheStoredTimeByFiveWithinZeroTo999)
{
    footer->show();
    // A stored time to start from, the button and number of clicks, and the time and label they
    // must lead to.
    struct Step {
        int start;
        QAbstractButton* button;
        int clicks;
        int stored;
        QString text;
    };
    // A step that would pass a limit stops at it instead of being refused: 3 - 5 gives 0 and 997 +
    // 5 gives 999. The cases with two clicks reach the limit with the first and stay there with
    // the second.
    const QList<Step> steps{{3, footer->subtractTimeButton(), 1, 0, QStringLiteral("0:00")},
                            {2, footer->subtractTimeButton(), 2, 0, QStringLiteral("0:00")},
                            {997, footer->addTimeButton(), 1, 999, QStringLiteral("16:39")},
                            {996, footer->addTimeButton(), 2, 999, QStringLiteral("16:39")},
                            {60, footer->addTimeButton(), 1, 65, QStringLiteral("1:05")},
                            {605, footer->subtractTimeButton(), 1, 600, QStringLiteral("10:00")}};
    int clicks = 0;
    // Each start differs from the one before, so setting it is a change.
    for (const Step& step : steps) {
        settings.softwareSettings().setFreestandCountdownTime(step.start);
        ASSERT_EQ(footer->storedCountdownTime(), step.start);
        for (int click = 0; click < step.clicks; ++click)
            QTest::mouseClick(step.button, Qt::LeftButton);
        clicks += step.clicks;
        EXPECT_EQ(footer->storedCountdownTime(), step.stored) << step.start;
        EXPECT_TRUE(labelBecomes(step.text)) << step.start;
    }
    // Clicks at a limit change nothing but are still reported, so all eight clicks count.
    EXPECT_EQ(countdownReports(), clicks) << "one report per add or subtract";
}

TEST_F(LecternFooterTest, FollowsTheSessionsCountdownAndShowsTheSettingAgainWhenItStops)
{
    footer->show();
    // The poll runs for 65 seconds while the setting is 45, so "1:05" below can only come from the
    // session.
    openPollWithCountdown(65);
    EXPECT_TRUE(waitFor([&] { return footer->playPauseButton()->isEnabled(); }));
    EXPECT_TRUE(showsImage(footer->pauseImage()));
    EXPECT_TRUE(labelBecomes(QStringLiteral("1:05")));
    // Six seconds off 65 leave 59, which also takes the label below a full minute.
    clock.advance(std::chrono::seconds(6));
    EXPECT_TRUE(labelBecomes(QStringLiteral("0:59")));
    EXPECT_EQ(footer->storedCountdownTime(), 45) << "a tick never changes the stored time";

    // While polling add and subtract ask the session and leave the stored time alone.
    QTest::mouseClick(footer->addTimeButton(), Qt::LeftButton);
    // The session moves by ten, 59 to 69, where the stored time moves by five.
    EXPECT_TRUE(labelBecomes(QStringLiteral("1:09")));
    QTest::mouseClick(footer->subtractTimeButton(), Qt::LeftButton);
    EXPECT_TRUE(labelBecomes(QStringLiteral("0:59")));
    EXPECT_EQ(footer->storedCountdownTime(), 45);
    EXPECT_EQ(countdownReports(), 2);

    // Play/pause pauses the session's countdown and reports nothing.
    QTest::mouseClick(footer->playPauseButton(), Qt::LeftButton);
    // Pausing swaps the button's image to play, and the second click swaps it back; the clock
    // stands still in between, so no time is lost.
    EXPECT_FALSE(session->countdownTimerRunning());
    EXPECT_TRUE(showsImage(footer->playImage()));
    QTest::mouseClick(footer->playPauseButton(), Qt::LeftButton);
    EXPECT_TRUE(session->countdownTimerRunning());
    EXPECT_TRUE(showsImage(footer->pauseImage()));
    EXPECT_EQ(countdownReports(), 2);

    // A settings change shows at once, also during a countdown; the next tick overwrites it.
    settings.softwareSettings().setFreestandCountdownTime(120);
    EXPECT_TRUE(labelBecomes(QStringLiteral("2:00")));
    // From 59 the countdown goes on to 58, which shows that neither the pause nor the new setting
    // touched it.
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(labelBecomes(QStringLiteral("0:58")));

    closeAndWait();
    EXPECT_TRUE(waitFor([&] { return !footer->playPauseButton()->isEnabled(); }));
    EXPECT_TRUE(showsImage(footer->playImage()));
    // The label returns to the setting as it is now, 120 seconds, and not to the 45 from when the
    // poll was opened.
    EXPECT_TRUE(labelBecomes(QStringLiteral("2:00")));
    EXPECT_EQ(footer->storedCountdownTime(), 120);
}

TEST_F(LecternFooterTest, ADestroyedFooterClearsTheReceiverOnlyWhileItIsStillThisFooter)
{
    footer->show();
    // The session's receiver is the footer shown last, so this one takes over from the fixture's
    // footer.
    ZRLecternFooterViewController newer(*session, settings, analytics);
    newer.show();
    ASSERT_EQ(session->countdownDelegate(), &newer);

    // The older footer is no longer the receiver, so destroying it must leave the newer one in
    // place.
    footer.reset();
    EXPECT_EQ(session->countdownDelegate(), &newer);

    auto last = std::make_unique<ZRLecternFooterViewController>(*session, settings, analytics);
    last->show();
    // This footer had taken over from the newer one. Destroying it leaves no receiver at all; the
    // earlier one is not put back, although it still exists.
    last.reset();
    EXPECT_EQ(session->countdownDelegate(), nullptr);
}

TEST_F(LecternFooterTest, ASettingsChangeAfterTheFooterIsGoneReachesNothing)
{
    footer->show();
    footer.reset();
    settings.softwareSettings().setFreestandCountdownTime(30);
    // Lets events that are already queued run, so that a late call into the destroyed footer would
    // show up as a crash here. Getting past this point is the whole check.
    QTest::qWait(20);
    SUCCEED();
}

} // namespace
