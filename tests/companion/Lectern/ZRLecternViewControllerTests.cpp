/*
 * Checks the lectern strip piece by piece: first its static decisions as tables of cases, then the
 * strip itself in a floating window over a session fixture whose script runner records macros.
 * Input comes as button clicks, direct calls, or notifications posted from other threads the way
 * the add-in would; results are read from the recorded macros, the labels and buttons, the side
 * windows, the settings and the files in the test's folder. Work handed to the main queue is not
 * done when a call returns, so such effects are waited for. A second fixture swaps in a scripted
 * web service to tell a live leader board from a requested one.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "AppKit/WindowPlacement.h"
#include "Lectern/ZRCustomQuestionWindowController.h"
#include "Lectern/ZRLecternStoryboard.h"
#include "Lectern/ZRLecternViewController.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "SessionTestFixture.h"
#include "UI/Buttons/CustomNSButtonCell.h"
#include "UI/Buttons/ZRLecternSelectionButtonCell.h"
#include "UI/ZRFloatingWindow.h"
#include "UI/ZRPollingLabel.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRPPresenterMessage.h"
#include "ZKSettings/ZRUserDefaults.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRVelaChatMessage.h"
#include "support/ScriptedAlertResponder.h"
#include "support/ScriptedVelaWebService.h"
#include "support/WindowCheck.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// These guids have dashes, unlike the picture file names derived from them, which the hot spot
// test relies on.
const QString kGuid = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
const QString kOtherGuid = QStringLiteral("1B2C3D4E-5F60-7182-93A4-B5C6D7E8F90A");

// The index is fixed, so tests tell slides apart by action, guid and type alone. The guid is what
// links a slide to a question in the session.
ZRSlideInfo slideInfo(const QString& action, const QString& guid, ZRSlideType type)
{
    ZRSlideInfo slide;
    slide.action = action;
    slide.slideIndex = QStringLiteral("2");
    slide.guid = guid;
    slide.slideType = type;
    return slide;
}

// Makes a new question on each call, so a test can change one without touching another. The
// response limit stays at its default, which makes this a plain multiple choice question rather
// than a multiple select one.
std::shared_ptr<ZRMultipleChoiceQuestion> choiceQuestion(const QString& guid)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setAnswers({ZRAnswer(QStringLiteral("Red")), ZRAnswer(QStringLiteral("Blue"))});
    question->setGuid(guid);
    question->setQuestionText(QStringLiteral("Which one?"));
    return question;
}

// The code and the text are the same for each error, so a classification can differ only through
// the domain or the user info.
ZRServiceError errorWith(const QString& domain, const QVariantMap& userInfo)
{
    return ZRServiceError{domain, 1, QStringLiteral("refused"), userInfo};
}

// Encodes a small picture as real PNG bytes in memory, for tests that cache an avatar or serve a
// download.
QByteArray pngOf(const QColor& colour)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// The strip in its floating window over the session fixture's proxy and session, and over the
// platform's offline web service or the scripted one.
class StripTest : public SessionTestFixture
{
protected:
    enum class WebService { offline, scripted };

    // The storyboards are registered before the strip exists, because its buttons make their
    // windows from them. The window controller takes the strip as its content; the plain pointer
    // is for use while that window lives.
    explicit StripTest(WebService web = WebService::offline)
    {
        registerPollingWindowsStoryboards();
        ZRLecternViewController::Services services = lecternServices(*proxy, *session);
        // Kept short so that a request without an answer ends quickly. Tests that must outlast it
        // wait 400 ms, twice this time.
        services.slideInfoTimeout = std::chrono::milliseconds(200);
        if (web == WebService::scripted)
            services.webService = &scriptedWebService;
        auto* created = new ZRLecternViewController(services);
        window = std::make_unique<WindowController>(new ZRFloatingWindow);
        window->setContentViewController(created);
        strip = created;
    }

    // Takes the strip down while the proxy, the session and the web service it was given still
    // exist.
    ~StripTest() override { window.reset(); }

    // Posted as the add-in's thread would.
    void postFromAddIn(const ZRSlideInfo& slide)
    {
        std::thread([this, slide] { center.post(kNotificationSlideInfo, slide); }).join();
    }

    QList<ZRPowerPointMacro> macrosNamed(const QString& name) const
    {
        QList<ZRPowerPointMacro> named;
        for (const ZRPowerPointMacro& macro : macros()) {
            if (macro.name == name)
                named.append(macro);
        }
        return named;
    }

    // True only when both buttons are enabled. Its negation holds as soon as one is disabled, as
    // during a poll, when the stop button works but repolling does not.
    bool buttonsEnabled() const { return strip->pollingButton()->isEnabled() && strip->repollButton()->isEnabled(); }
    QString status() const { return strip->pollingStatusLabel()->text(); }

    // The question goes into the session first, because the opening finds it by guid. The slide
    // type is fixed to multiple choice, so only such questions fit. A failed assertion here ends
    // this helper, not the test that called it.
    void openSimulatedPoll(const std::shared_ptr<ZRQuestion>& question)
    {
        session->addQuestion(question);
        session->setAllowSimulated(true);
        strip->openPolling(
            slideInfo(QStringLiteral("ZRSlideActionOpenPolling"), question->guid(), ZRSlideType::multiChoiceSlide),
            true);
        ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Open"); }));
    }

    // Declared before the window, so that it is destroyed after the strip that may hold its
    // address.
    ScriptedVelaWebService scriptedWebService;
    std::unique_ptr<WindowController> window;
    ZRLecternViewController* strip = nullptr;
};

// The strip during a session at the service, whose leader boards the scripted service gives.
class LiveLeaderStripTest : public StripTest
{
protected:
    // With simulation off and a session id set, leader boards are sought at the scripted service,
    // and requests are expected to carry this id.
    LiveLeaderStripTest()
        : StripTest(WebService::scripted)
    {
        session->setAllowSimulated(false);
        scriptedWebService.setSessionId(QStringLiteral("session-42"));
    }

    // Runs load on a thread of its own, as a slide-show event's thread does, then lets every
    // answered request and the work it hands to the main queue end.
    void loadOnPostingThread(const std::function<void()>& load)
    {
        std::thread(load).join();
        ASSERT_TRUE(waitFor([&] {
            return scriptedWebService.completedCalls()
                == scriptedWebService.participantResultsRequests().size()
                + scriptedWebService.teamResultsRequests().size();
        }));
        QTest::qWait(50);
    }

    // The leaders are hidden before the index is set, and the comparison is exact, so an extra or
    // swapped macro fails. The same pair serves participant and team boards.
    QList<ZRPowerPointMacro> leaderMacros(bool updatesIndex) const
    {
        QList<ZRPowerPointMacro> expected{ZRPowerPointMacros::hideAllLeaders(kGuid)};
        if (updatesIndex)
            expected.append(ZRPowerPointMacros::updateResultsIndex(kGuid, 0));
        return expected;
    }

    bool navigationShown() const { return !strip->resultsNavigationView()->isHidden(); }
    QString avatarPath(const QString& name) const
    {
        return QDir(folder.filePath(QStringLiteral("Avatars"))).filePath(name);
    }
};

TEST(StripFailureClassification, TellsImageTooLargeAndUploadFailedApart)
{
    using Failure = ZRLecternViewController::OpenFailure;
    // The deciding code stands second in the list, so a classifier that looked only at the first
    // error would miss it.
    const QString limit = QStringLiteral(R"({"errors": [{"code": "VALIDATION_ERROR"}, {"code": "LIMIT_REACHED"}]})");
    const QString otherCode = QStringLiteral(R"({"errors": [{"code": "OVER_LIMIT_ERROR"}]})");
    // Text under the bad request key decides before the domain does. A limit code means a too
    // large picture even in the polling domain, while another code, or text that does not parse,
    // gives the general failure even in the upload domain. Only when the key is missing or holds
    // no text, like the number 7, does the upload domain mean a failed upload.
    const struct {
        const char* name;
        std::optional<ZRServiceError> error;
        Failure expected;
    } cases[] = {
        {"no error", std::nullopt, Failure::other},
        {"polling service", errorWith(kPollingServiceErrorDomain, {}), Failure::other},
        {"upload domain", errorWith(kContentServerUploadErrorDomain, {}), Failure::uploadFailed},
        {"limit reached", errorWith(kPollingServiceErrorDomain, {{kBaseAPIBadRequestStringKey, limit}}),
         Failure::imageTooLarge},
        {"other code in upload domain",
         errorWith(kContentServerUploadErrorDomain, {{kBaseAPIBadRequestStringKey, otherCode}}), Failure::other},
        {"text that is no JSON in upload domain",
         errorWith(kContentServerUploadErrorDomain, {{kBaseAPIBadRequestStringKey, QStringLiteral("{oops")}}),
         Failure::other},
        {"no text under the key", errorWith(kContentServerUploadErrorDomain, {{kBaseAPIBadRequestStringKey, 7}}),
         Failure::uploadFailed},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ZRLecternViewController::classifyOpenFailure(each.error), each.expected) << each.name;
}

TEST(StripPlacement, KeepsTheSavedFrameOnlyWhenAScreenHoldsItWithTheWindowsWidth)
{
    const QRect current(100, 100, 600, 60);
    const QRect main(0, 0, 1920, 1050);
    const QRect second(1920, 0, 1280, 1000);
    // The fallback place: flush with the main area's right edge, 1920 - 600 = 1320, and with its
    // top.
    const QRect topRight(1320, 0, 600, 60);
    // A saved frame is kept only if its width is still the window's and one screen holds it whole.
    // The frame at x 3000 would reach to 3600, past the second screen's edge at 3200, so it is
    // dropped. The one at x 2000 ends at 2600 and stays.
    const struct {
        const char* name;
        QRect saved;
        QRect expected;
    } cases[] = {
        {"nothing saved", QRect(), topRight},
        {"another width", QRect(10, 10, 500, 60), topRight},
        {"half on a disconnected screen", QRect(3000, 10, 600, 60), topRight},
        {"on the second screen", QRect(2000, 500, 600, 60), QRect(2000, 500, 600, 60)},
        {"on the main screen", QRect(10, 900, 600, 60), QRect(10, 900, 600, 60)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ZRLecternViewController::placedFrame(current, each.saved, {main, second}, main), each.expected)
            << each.name;
    // With no screen at all there is nothing to place against, so the window keeps the frame it
    // has.
    EXPECT_EQ(ZRLecternViewController::placedFrame(current, QRect(), {}, std::nullopt), current);
}

TEST(StripJoinCodeOrigin, UsesTheAreasOriginAndTheWindowsWidth)
{
    // The x is the area's right edge less the window's width: 1920 + 1280 - 300 = 2900. The y is
    // the area's lower edge, 24 + 976 = 1000, with no height taken off. QRect::bottom() would give
    // 999, one less.
    EXPECT_EQ(ZRLecternViewController::bottomRightOrigin(QRect(1920, 24, 1280, 976), 300), QPoint(2900, 1000));
    EXPECT_EQ(ZRLecternViewController::bottomRightOrigin(QRect(0, 0, 1920, 1080), 420), QPoint(1500, 1080));
}

TEST(StripFileNames, AcceptOnlyPlainNames)
{
    // Letters, digits, dash, underscore and dot are accepted here, but a name made only of one or
    // two dots is not, nor is an empty one. The names become files in a picture folder, so a
    // separator would lead out of it.
    const struct {
        QString text;
        bool safe;
    } cases[] = {
        {QStringLiteral("leader-17_a.png"), true},
        {QStringLiteral("ABC123"), true},
        {QStringLiteral("../etc"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("."), false},
        {QString(), false},
        {QStringLiteral("name with space"), false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ZRLecternViewController::safeFileName(each.text).has_value(), each.safe) << each.text.toStdString();
}

TEST(StripOpenedReportKind, FollowsTheQuestionType)
{
    auto select = choiceQuestion(kGuid);
    select->setResponseLimit(2);
    auto trueFalse = choiceQuestion(kGuid);
    trueFalse->setIsTrueFalse(true);
    auto wordCloud = std::make_shared<ZRShortAnswerQuestion>();
    wordCloud->setIsWordCloud(true);
    // The class alone does not settle the kind: a response limit of 2 or the true/false flag
    // changes what a choice question reports, and the word cloud flag changes a short answer. Two
    // different leader slides share one kind.
    const struct {
        std::shared_ptr<ZRQuestion> question;
        QString kind;
    } cases[] = {
        {select, QStringLiteral("MULTIPLE_SELECT")},
        {trueFalse, QStringLiteral("TRUE_FALSE")},
        {choiceQuestion(kGuid), QStringLiteral("MULTIPLE_CHOICE")},
        {std::make_shared<ZRShortAnswerQuestion>(), QStringLiteral("SHORT_ANSWER")},
        {wordCloud, QStringLiteral("WORD_CLOUD")},
        {std::make_shared<ZRNumericResponseQuestion>(), QStringLiteral("NUMERIC")},
        {std::make_shared<ZRHotSpotQuestion>(), QStringLiteral("HOT_SPOT")},
        {std::make_shared<ZRJoinInfoSlide>(), QStringLiteral("JOIN_INFO")},
        {std::make_shared<ZRParticipantLeaderSlide>(), QStringLiteral("LEADERBOARD")},
        {std::make_shared<ZRTeamRankingSlide>(), QStringLiteral("LEADERBOARD")},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ZRLecternViewController::questionOpenedKind(*each.question), each.kind) << each.kind.toStdString();
}

TEST_F(StripTest, PollingButtonAsksTheAddInAndComesBackWhenItDoesNotAnswer)
{
    strip->pollingButton()->click();

    // The buttons go off at once, before any answer, so that a second click cannot start another
    // request.
    EXPECT_FALSE(buttonsEnabled());
    // The action's name travels with the request for the slide. The recording runner sends no
    // answer, so the next wait can only end through the timeout.
    EXPECT_EQ(macros(),
              (QList<ZRPowerPointMacro>{
                  {QStringLiteral("SendCurrentSlideInfo"), {QStringLiteral("ZRSlideActionOpenPolling")}},
                  {QStringLiteral("SendSelectedSlides"), {}}}));
    ASSERT_TRUE(waitFor([&] { return buttonsEnabled(); }));
    EXPECT_TRUE(logger.contains(QStringLiteral("The add-in did not answer the request for the current slide"),
                                QStringLiteral("ZRLecternViewController"), ZRLogLevel::error));
}

TEST_F(StripTest, RepollResetsTheSlidesAnimationsFirst)
{
    // The animations are reset before the slide is asked for, because an answer to that request
    // already opens the poll.
    strip->repollButton()->click();
    EXPECT_EQ(macroNames(),
              (QStringList{QStringLiteral("ResetAnimationTimelineForCurrentSlide"),
                           QStringLiteral("SendCurrentSlideInfo"), QStringLiteral("SendSelectedSlides")}));
    EXPECT_TRUE(analyticsLines().contains(QStringLiteral("repoll")));
}

TEST_F(StripTest, AnAnswerInTimeKeepsTheButtonsForTheOpening)
{
    session->addQuestion(choiceQuestion(kGuid));
    session->setAllowSimulated(true);
    strip->togglePolling(false);
    // The answer opens polling and shows errors, whatever the first call asked for.
    postFromAddIn(slideInfo(QStringLiteral("ZRSlideActionOpenPolling"), kGuid, ZRSlideType::multiChoiceSlide));
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Open"); }));
    // Twice the timeout. A timer still running would by now have logged its error and enabled the
    // repoll button under the open poll.
    QTest::qWait(400);
    EXPECT_FALSE(logger.contains(QStringLiteral("The add-in did not answer the request for the current slide")));
    EXPECT_FALSE(strip->repollButton()->isEnabled());
}

TEST_F(StripTest, SlidesThatCannotBePolledGiveTheButtonsBackSilently)
{
    ScriptedAlertResponder alerts;
    // The question is known and simulation is allowed, so each refusal comes from the slide
    // itself: the first has no guid, the other two have a type that does not open this question.
    const ZRSlideInfo slides[] = {
        slideInfo(QString(), QString(), ZRSlideType::multiChoiceSlide),
        slideInfo(QString(), kGuid, ZRSlideType::wordCloudSlide),
        slideInfo(QString(), kGuid, ZRSlideType::unknown),
    };
    session->addQuestion(choiceQuestion(kGuid));
    session->setAllowSimulated(true);
    for (const ZRSlideInfo& slide : slides) {
        // Switched off by hand, since otherwise the wait below would pass without the strip having
        // done anything. Errors are asked for in the call, so the absence of alerts shows that
        // these refusals are silent.
        strip->pollingButton()->setEnabled(false);
        strip->openPolling(slide, true);
        EXPECT_TRUE(waitFor([&] { return buttonsEnabled(); }));
    }
    EXPECT_FALSE(session->polling());
    EXPECT_TRUE(alerts.alerts().isEmpty());
}

TEST_F(StripTest, OpenAndClosedLookFollowThePollAndTheCountRuns)
{
    openSimulatedPoll(choiceQuestion(kGuid));
    EXPECT_EQ(strip->pollingButton()->imageName(), QStringLiteral("stop"));
    EXPECT_EQ(strip->pollingButton()->toolTip(), QStringLiteral("Stop Polling"));
    EXPECT_TRUE(strip->pollingButton()->isEnabled());
    // While a poll runs only the stop button can be used; repolling and adding slides come back
    // with the close.
    EXPECT_FALSE(strip->repollButton()->isEnabled());
    EXPECT_FALSE(strip->addSlideButton()->isEnabled());
    EXPECT_EQ(strip->pollingStatusLabel()->backgroundColor(), ZRNamedColors::successDark());
    EXPECT_TRUE(strip->countThreadRunning());

    // The simulated answers come due by the test's clock, so moving it nine seconds ahead brings
    // them in without a real wait.
    clock.advance(std::chrono::seconds(9));
    ASSERT_TRUE(waitFor([&] { return strip->responseCountLabel()->text().toInt() > 0; }));
    EXPECT_EQ(strip->responseCountLabel()->text().toInt(), session->responseCountForCurrentlyPolledQuestion());

    strip->pollingButton()->click();
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Closed"); }));
    EXPECT_FALSE(strip->countThreadRunning());
    EXPECT_EQ(strip->pollingButton()->imageName(), QStringLiteral("play"));
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_TRUE(strip->addSlideButton()->isEnabled());
    EXPECT_EQ(strip->pollingStatusLabel()->backgroundColor(), ZRNamedColors::dangerDark());
    // The analytics line is matched as a whole list entry, with its fields split by tabs, so a
    // change in any field or in their order fails here.
    EXPECT_TRUE(analyticsLines().contains(QStringLiteral("questionOpened\t") + kGuid
                                          + QStringLiteral("\tMULTIPLE_CHOICE\t10\tfalse\tfalse\tfalse\tfalse")))
        << analyticsLines().join(u'\n').toStdString();
}

TEST_F(StripTest, ACloseBeforeTheCountThreadRunsStillStopsIt)
{
    const auto question = choiceQuestion(kGuid);
    // The payload is converted to a pointer to the base question first, because std::any gives a
    // value back only under the exact type it was stored with. Both callbacks run here in a row,
    // with no event loop between them, so the close overtakes whatever the opening has queued.
    strip->notificationCallback(
        Notification(kNotificationPollingOpened, std::any(std::shared_ptr<ZRQuestion>(question))));
    strip->notificationCallback(
        Notification(kNotificationPollingClosed, std::any(std::shared_ptr<ZRQuestion>(question))));
    EXPECT_FALSE(strip->countThreadRunning());
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Closed"); }));
    // A marker that no count could produce. A thread that survived the close would overwrite it
    // during the pause.
    strip->responseCountLabel()->setText(QStringLiteral("closed"));
    QTest::qWait(300);
    EXPECT_EQ(strip->responseCountLabel()->text(), QStringLiteral("closed"));
}

TEST_F(StripTest, AFailedOpeningAlertsOnlyWhenAskedAndGivesTheButtonsBack)
{
    session->addQuestion(choiceQuestion(kGuid));
    // There is neither simulation nor a session at the service, so the opening fails both times.
    // The responder is made anew in each round, so alerts from the first cannot be counted in the
    // second.
    for (const bool display : {true, false}) {
        ScriptedAlertResponder alerts;
        strip->pollingButton()->setEnabled(false);
        strip->openPolling(slideInfo(QString(), kGuid, ZRSlideType::multiChoiceSlide), display);
        ASSERT_TRUE(waitFor([&] { return buttonsEnabled(); }));
        if (display) {
            ASSERT_EQ(alerts.alerts().size(), 1);
            EXPECT_EQ(alerts.alerts().first().title, QStringLiteral("Corvina"));
            EXPECT_EQ(alerts.alerts().first().message, QStringLiteral("Unable to open polling."));
        } else {
            EXPECT_TRUE(alerts.alerts().isEmpty());
        }
    }
}

TEST_F(StripTest, HotSpotPictureIsNamedAfterTheGuidUnderTheSessionLock)
{
    auto hotSpot = std::make_shared<ZRHotSpotQuestion>();
    hotSpot->setGuid(kGuid);
    // A name with a space and another extension, so that the expected result can only come from
    // the guid.
    hotSpot->image().fileName = QStringLiteral("chosen picture.jpeg");
    session->addQuestion(hotSpot);
    strip->openPolling(slideInfo(QString(), kGuid, ZRSlideType::hotSpot), false);
    // The name is read straight after the call, so it must be set by the time the call returns.
    // The read takes the session's lock, as other threads can work on the same question.
    const std::lock_guard lock(session->threadLock());
    // The dashes are dropped from the guid and the extension becomes .png, whatever the chosen
    // file was called.
    EXPECT_EQ(hotSpot->image().fileName,
              QDir(folder.filePath(QStringLiteral("HotSpotImages")))
                  .filePath(QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9.png")));
}

TEST_F(StripTest, PresenterRemoteRunsItsMacros)
{
    // The macros are compared directly after the post, without a wait, so these codes have to be
    // handled while the notification is delivered. Code 13 has no command and must leave the list
    // empty.
    const struct {
        quint8 code;
        QList<ZRPowerPointMacro> expected;
    } cases[] = {
        {10, {{QStringLiteral("ShowHidePresentation"), {}}}},
        {11, {ZRPowerPointMacros::advanceSlide(true, false)}},
        {12, {ZRPowerPointMacros::advanceSlide(false, false)}},
        {13, {}},
    };
    for (const auto& each : cases) {
        runner.clear();
        center.post(kNotificationTollexMessage, ZRRPPresenterMessage{each.code});
        EXPECT_EQ(macros(), each.expected) << int(each.code);
    }
    // Next slide ends a running poll.
    openSimulatedPoll(choiceQuestion(kGuid));
    // Drops the macros recorded while the poll opened, so that the comparison sees only what the
    // remote caused.
    runner.clear();
    center.post(kNotificationTollexMessage, ZRRPPresenterMessage{11});
    // The same code as in the table, but the second argument is now true because a poll is open;
    // in the table it was false.
    EXPECT_EQ(macros(), QList<ZRPowerPointMacro>{ZRPowerPointMacros::advanceSlide(true, true)});
    // Toggle polling closes it.
    center.post(kNotificationTollexMessage, ZRRPPresenterMessage{9});
    EXPECT_TRUE(waitFor([&] { return status() == QStringLiteral("Closed"); }));
}

TEST_F(StripTest, SlideEventsShowAndHideTheStrip)
{
    // With this setting off, the strip leaves the screen on slides that have nothing to poll.
    settings.softwareSettings().setShowLecternOnAllSlides(false);
    window->showWindow();
    session->addQuestion(choiceQuestion(kGuid));
    auto join = std::make_shared<ZRJoinInfoSlide>();
    join->setGuid(kOtherGuid);
    session->addQuestion(join);

    // An ordinary slide without a guid hides the strip.
    postFromAddIn(slideInfo(QStringLiteral("PowerPointEvent"), QString(), ZRSlideType::powerPoint));
    EXPECT_TRUE(waitFor([&] { return !window->window()->isVisible(); }));

    // A join slide has a question in the session but cannot be polled: the buttons go off, and
    // with the setting off the strip stays hidden.
    postFromAddIn(slideInfo(QStringLiteral("PowerPointEvent"), kOtherGuid, ZRSlideType::joinSlide));
    EXPECT_TRUE(waitFor([&] { return !buttonsEnabled(); }));
    EXPECT_TRUE(waitFor([&] { return !window->window()->isVisible(); }));

    // With the setting on the same event brings the strip back, still with its buttons off, so
    // being shown and being usable are separate matters.
    settings.softwareSettings().setShowLecternOnAllSlides(true);
    postFromAddIn(slideInfo(QStringLiteral("PowerPointEvent"), kOtherGuid, ZRSlideType::joinSlide));
    EXPECT_TRUE(waitFor([&] { return window->window()->isVisible(); }));
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_TRUE(analyticsLines().contains(QStringLiteral("slideShown\tJoinSlide")));
}

TEST_F(StripTest, AutomaticOpeningIsForTheSlideStillShown)
{
    session->addQuestion(choiceQuestion(kGuid));
    session->addQuestion(choiceQuestion(kOtherGuid));
    session->setAllowSimulated(true);
    proxy->setEventsSupported(true);
    // The proxy keeps the slide the add-in reported last.
    postFromAddIn(slideInfo(QStringLiteral("PowerPointEvent"), kGuid, ZRSlideType::multiChoiceSlide));
    // The second event follows at once, before an opening for the first slide has been seen. An
    // opening that kept the guid of its own event would poll the slide that has already gone.
    postFromAddIn(slideInfo(QStringLiteral("PowerPointEvent"), kOtherGuid, ZRSlideType::multiChoiceSlide));
    ASSERT_TRUE(waitFor([&] { return session->polling(); }));
    EXPECT_EQ(session->currentlyPolledQuestion()->guid(), kOtherGuid);
    // Gives a late opening for the first slide time to show itself.
    QTest::qWait(300);
    EXPECT_EQ(session->currentlyPolledQuestion()->guid(), kOtherGuid);
}

TEST_F(StripTest, AQuestionWithResultsIsNotOpenedAgainAndPagesWhenItNeeds)
{
    proxy->setEventsSupported(true);
    auto text = std::make_shared<ZRShortAnswerQuestion>();
    text->setGuid(kGuid);
    // With 25 rows and 10 to a page there are three pages, of 10, 10 and 5, so the navigation has
    // something to move through.
    text->setResultsPageSize(10);
    QList<ZRResult> rows;
    for (int i = 0; i < 25; ++i)
        rows.append(ZRResult{});
    text->setResults(ZRResults(rows, 25));
    session->addQuestion(text);
    session->setAllowSimulated(true);

    postFromAddIn(slideInfo(QStringLiteral("PowerPointEvent"), kGuid, ZRSlideType::shortAnswerSlide));
    EXPECT_TRUE(waitFor([&] { return !strip->resultsNavigationView()->isHidden(); }));

    // The 25 rows are still there, but hidden results need no paging, so the same event now hides
    // the navigation.
    text->setShowResults(ZRShowResultsType::hide);
    postFromAddIn(slideInfo(QStringLiteral("PowerPointEvent"), kGuid, ZRSlideType::shortAnswerSlide));
    EXPECT_TRUE(waitFor([&] { return strip->resultsNavigationView()->isHidden(); }));
    // A check that something does not happen, so it waits well past the events. Simulation is
    // allowed, which leaves the stored results as the reason for the poll staying closed.
    QTest::qWait(1800);
    EXPECT_FALSE(session->polling());
}

TEST_F(StripTest, ChatMessagesCountWhileTheChatWindowIsClosed)
{
    for (int i = 0; i < 2; ++i)
        std::thread([this] { center.post(kNotificationChatMessageReceived, ZRVelaChatMessage{}); }).join();
    ASSERT_TRUE(waitFor([&] { return strip->chatButton()->badgeCount() == 2; }));

    strip->chatButton()->click();
    ASSERT_NE(strip->chatWindow(), nullptr);
    // Opening the window clears the unread count within the click. The badge then has no value at
    // all, which is not the same as a badge of 0.
    EXPECT_EQ(strip->unreadChatCount(), 0);
    EXPECT_EQ(strip->chatButton()->badgeCount(), std::nullopt);
    EXPECT_TRUE(strip->chatButton()->isSelected());
    center.post(kNotificationChatMessageReceived, ZRVelaChatMessage{});
    // Lets the queued handling of the message run, so that the unchanged count below means it was
    // not counted rather than not yet seen.
    QTest::qWait(50);
    EXPECT_EQ(strip->unreadChatCount(), 0);

    // The second click closes it and deselects the button.
    strip->chatButton()->click();
    EXPECT_EQ(strip->chatWindow(), nullptr);
    EXPECT_FALSE(strip->chatButton()->isSelected());
}

TEST_F(StripTest, AChatWindowOpenedByASegueKeepsItsFieldUntilTheNextClick)
{
    // The segue makes the chat window through its own factory instead of the button's path. The
    // strip still has to take note of it and clear the unread count.
    strip->connectSegue(QStringLiteral("showChatWindow"),
                        [] { return Storyboard::named(QStringLiteral("ChatWindow")).instantiateInitialController(); });
    std::thread([this] { center.post(kNotificationChatMessageReceived, ZRVelaChatMessage{}); }).join();
    ASSERT_TRUE(waitFor([&] { return strip->unreadChatCount() == 1; }));
    strip->performSegue(QStringLiteral("showChatWindow"));
    ASSERT_NE(strip->chatWindow(), nullptr);
    EXPECT_EQ(strip->unreadChatCount(), 0);
    // Closing this window directly leaves its controller in the strip. The next click therefore
    // only clears the field, and it takes one more click to open a new window.
    strip->chatWindow()->window()->close();
    QTest::qWait(20);
    EXPECT_NE(strip->chatWindow(), nullptr);
    strip->chatButton()->click();
    EXPECT_EQ(strip->chatWindow(), nullptr);
    strip->chatButton()->click();
    EXPECT_NE(strip->chatWindow(), nullptr);
}

TEST_F(StripTest, EndPollingFromPowerPointClosesThePoll)
{
    openSimulatedPoll(choiceQuestion(kGuid));
    // The notification has no payload and comes from another thread, so the strip has to find the
    // running poll itself and close it from there.
    std::thread([this] { center.post(kNotificationPowerPointEndPolling); }).join();
    EXPECT_TRUE(waitFor([&] { return status() == QStringLiteral("Closed"); }));
}

TEST_F(StripTest, SlideShowEndClosesEverySideWindow)
{
    for (ZRLecternSelectionButtonCell* button :
         {strip->responsesButton(), strip->usersButton(), strip->chatButton(), strip->joinCodeButton()})
        button->click();
    // Each window is checked to exist first, so that a null after the show's end means it was
    // closed and not that it never opened.
    ASSERT_NE(strip->responsesWindow(), nullptr);
    ASSERT_NE(strip->participantWindow(), nullptr);
    ASSERT_NE(strip->chatWindow(), nullptr);
    ASSERT_NE(strip->joinCodePopupWindow(), nullptr);

    std::thread([this] { center.post(kNotificationSlideShowEnded); }).join();
    ASSERT_TRUE(waitFor([&] {
        return !strip->responsesWindow() && !strip->participantWindow() && !strip->chatWindow()
            && !strip->joinCodePopupWindow();
    }));
    for (ZRLecternSelectionButtonCell* button :
         {strip->responsesButton(), strip->usersButton(), strip->chatButton(), strip->joinCodeButton()})
        EXPECT_FALSE(button->isSelected()) << button->objectName().toStdString();
}

TEST_F(StripTest, SideWindowsOpenEachInItsOwnPlaceInsideTheScreen)
{
    for (ZRLecternSelectionButtonCell* button : {strip->responsesButton(), strip->usersButton(), strip->chatButton()})
        button->click();
    // The available geometry leaves out areas the system reserves, such as a task bar, and the
    // frame geometry includes the window's own borders. The check thus covers the whole window as
    // the user sees it.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QList<QPoint> corners;
    for (WindowController* controller : {strip->responsesWindow(), strip->participantWindow(), strip->chatWindow()}) {
        ASSERT_NE(controller, nullptr);
        const QRect frame = controller->window()->frameGeometry();
        EXPECT_TRUE(available.contains(frame)) << frame.x() << ", " << frame.y();
        EXPECT_FALSE(corners.contains(frame.topLeft())) << "two side windows on one spot";
        corners << frame.topLeft();
    }
}

TEST(SideWindowFrameTest, EachSlotIsOffsetFromTheCentreAndKeptInsideTheArea)
{
    const QRect area(0, 0, 1440, 900);
    const int step = WindowPlacement::kCascadeStep;
    struct Case {
        QSize frame;
        int slot;
        QRect expected;
    };
    // Slot 0 is the centre: (1440 - 400) / 2 = 520 and (900 - 300) / 2 = 300. Each further slot
    // adds one step on both axes. The offset is then limited to what the area allows: 1440 - 1400
    // = 40 and 900 - 880 = 20 for the fifth case. A frame larger than the area would centre at a
    // negative position and is set to 0, 0.
    const Case cases[] = {
        {{400, 300}, 0, {520, 300, 400, 300}},
        {{400, 300}, 1, {520 + step, 300 + step, 400, 300}},
        {{400, 300}, 2, {520 + 2 * step, 300 + 2 * step, 400, 300}},
        // A window that nearly fills the area is pushed back inside it.
        {{1400, 880}, 2, {40, 20, 1400, 880}},
        // One larger than the area keeps its top-left corner on the area.
        {{1600, 1000}, 1, {0, 0, 1600, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(WindowPlacement::cascadedFrame(c.frame, c.slot, area), c.expected);
    }
}

TEST_F(StripTest, MinimisingASideWindowKeepsItAndItsButton)
{
    for (ZRLecternSelectionButtonCell* button :
         {strip->responsesButton(), strip->usersButton(), strip->chatButton(), strip->joinCodeButton()}) {
        button->click();
        // Asks the strip anew on each call, so it gives the controller held now, not the one that
        // was there after the click.
        const auto shown = [&]() -> WindowController* {
            if (button == strip->responsesButton())
                return strip->responsesWindow();
            if (button == strip->usersButton())
                return strip->participantWindow();
            if (button == strip->chatButton())
                return strip->chatWindow();
            return strip->joinCodePopupWindow();
        };
        // A guarded pointer turns null when the controller is deleted, so a window wrongly treated
        // as closed fails the checks below instead of leaving a dangling pointer.
        QPointer<WindowController> controller = shown();
        ASSERT_NE(controller, nullptr) << button->objectName().toStdString();
        // Minimised, a window is hidden without being closed.
        ASSERT_TRUE(controller->window()->isVisible());
        controller->window()->hide();
        QTest::qWait(20);
        ASSERT_NE(controller, nullptr);
        controller->window()->showNormal();
        QTest::qWait(20);
        // It must be the same controller, as a window closed and opened again would also be
        // visible.
        EXPECT_EQ(shown(), controller.data()) << button->objectName().toStdString();
        EXPECT_NE(controller, nullptr) << button->objectName().toStdString();
        EXPECT_TRUE(button->isSelected()) << button->objectName().toStdString();
    }
}

TEST_F(StripTest, ResponseCountStaysReadableWhileTheResponsesWindowIsOpen)
{
    window->showWindow();
    // The window is on screen before the label is drawn, so the picture is taken with the styles
    // the user gets.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    strip->responsesButton()->click();
    ASSERT_NE(strip->responsesWindow(), nullptr);
    QLabel* count = strip->findChild<QLabel*>(QStringLiteral("responseCountLabel"));
    ASSERT_NE(count, nullptr);
    count->setText(QStringLiteral("8"));
    const QImage picture = count->grab().toImage();
    // The digit's pixels differ clearly from the ones behind it.
    const QColor behind = picture.pixelColor(1, 1);
    int contrasting = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.lightness() - behind.lightness()) > 100)
                ++contrasting;
        }
    }
    // More than ten such pixels are asked for, so a few stray ones do not count as a readable
    // digit.
    EXPECT_GT(contrasting, 10);
}

TEST_F(StripTest, JoinCodePopupReopensWhereItWasAndIgnoresAnUnusableSize)
{
    // The size is stored as text in braces, width first. A width of 0 or a negative height cannot
    // be used, so the popup must fall back to a size of its own.
    settings.userDefaults()->set(QStringLiteral("{0, -5}"), QStringLiteral("JoinCodePopupViewControllerWindowSize"));
    strip->joinCodeButton()->click();
    ASSERT_NE(strip->joinCodePopupWindow(), nullptr);
    QWidget* popup = strip->joinCodePopupWindow()->window();
    EXPECT_GT(popup->width(), 0);
    EXPECT_GT(popup->height(), 0);
    popup->move(40, 50);
    // The strip notes the position through the window's move event, so it is waited for. It has to
    // be stored before the close, because the popup is gone afterwards.
    ASSERT_TRUE(waitFor([&] { return strip->joinCodeWindowPosition() == QPoint(40, 50); }));
    popup->close();
    ASSERT_TRUE(waitFor([&] { return strip->joinCodePopupWindow() == nullptr; }));
    EXPECT_FALSE(strip->joinCodeButton()->isSelected());

    settings.userDefaults()->set(QStringLiteral("{320, 240}"), QStringLiteral("JoinCodePopupViewControllerWindowSize"));
    strip->joinCodeButton()->click();
    ASSERT_NE(strip->joinCodePopupWindow(), nullptr);
    QWidget* reopened = strip->joinCodePopupWindow()->window();
    EXPECT_EQ(reopened->pos(), QPoint(40, 50));
    // The saved size, as far as the content's minimum allows.
    EXPECT_EQ(reopened->size(), QSize(320, 240).expandedTo(reopened->minimumSizeHint()));
    reopened->close();
    ASSERT_TRUE(waitFor([&] { return strip->joinCodePopupWindow() == nullptr; }));
    // A second saved size, this time expected exactly, shows that the setting is read at each
    // opening and not remembered from the one before.
    settings.userDefaults()->set(QStringLiteral("{640, 480}"), QStringLiteral("JoinCodePopupViewControllerWindowSize"));
    strip->joinCodeButton()->click();
    ASSERT_NE(strip->joinCodePopupWindow(), nullptr);
    EXPECT_EQ(strip->joinCodePopupWindow()->window()->size(), QSize(640, 480));
}

TEST_F(StripTest, AddSlideMenuShowsTeamAndRecentItemsOnlyWhenThereAreAny)
{
    strip->addSlideButton()->click();
    EXPECT_FALSE(strip->menuItemTeamLeaders()->isVisible());
    EXPECT_FALSE(strip->menuItemTeamRanking()->isVisible());
    EXPECT_FALSE(strip->menuItemRecent()->isVisible());
    // The menu is closed again so that the later click opens it afresh and its items are set up
    // for the new state.
    strip->addSlideMenu()->hide();

    settings.softwareSettings().setCustomQuestions({ZRCustomQuestion(1, QStringLiteral("Why?"))});
    // Storing the questions does not by itself change the menu; this call carries them over into
    // it.
    strip->updateRecentCustomQuestionMenu();
    strip->addSlideButton()->click();
    EXPECT_TRUE(strip->menuItemRecent()->isVisible());
    strip->addSlideMenu()->hide();
}

TEST_F(StripTest, ParticipantLeaderSlideWritesItsPlaceholderOnce)
{
    strip->addParticipantLeaderSlide();
    // The participant slide uses this one placeholder picture, and the macro has to carry its full
    // path.
    const QString path = QDir(folder.filePath(QStringLiteral("Avatars"))).filePath(QStringLiteral("animal2.png"));
    ASSERT_TRUE(QFileInfo::exists(path));
    // The time of writing is kept to tell a reused file from one written again; the short pause
    // before the second insertion would make a new time differ.
    const QDateTime written = QFileInfo(path).lastModified();
    const auto inserted = macrosNamed(QStringLiteral("AddUpdateParticipantLeaderSlide"));
    ASSERT_EQ(inserted.size(), 1) << macroNames().join(u' ').toStdString();
    EXPECT_TRUE(inserted.first().parameters.contains(path));
    EXPECT_EQ(session->questions().size(), 1);

    QTest::qWait(20);
    strip->addParticipantLeaderSlide();
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    // One such request follows each insertion, and it comes later than the call, so two of them
    // mean that both insertions have run to their end.
    ASSERT_TRUE(waitFor([&] { return macrosNamed(QStringLiteral("SendSelectedSlides")).size() == 2; }));
    // The request for the current slide is used here with another action, one that refreshes the
    // task pane and opens no poll.
    EXPECT_EQ(macrosNamed(QStringLiteral("SendCurrentSlideInfo")).first().parameters,
              QStringList{QStringLiteral("RefreshTaskPane")});
}

TEST_F(StripTest, TeamSlidesGetOnePlaceholderPerItemInOrder)
{
    strip->addTeamLeaderSlide();
    const QDir avatars(folder.filePath(QStringLiteral("Avatars")));
    // The numbering starts at 1, so three items give animal1 to animal3 in this order, and none
    // gives an empty list.
    const QStringList paths = strip->getAnimalURLs(3);
    EXPECT_EQ(
        paths,
        (QStringList{avatars.filePath(QStringLiteral("animal1.png")), avatars.filePath(QStringLiteral("animal2.png")),
                     avatars.filePath(QStringLiteral("animal3.png"))}));
    EXPECT_TRUE(strip->getAnimalURLs(0).isEmpty());
    EXPECT_EQ(macrosNamed(QStringLiteral("AddUpdateTeamLeaderSlide")).size(), 1)
        << macroNames().join(u' ').toStdString();
    strip->addTeamRankingSlide();
    EXPECT_EQ(macrosNamed(QStringLiteral("AddUpdateTeamRankingSlide")).size(), 1)
        << macroNames().join(u' ').toStdString();
}

TEST_F(StripTest, JoinSlideIsUpdatedOnlyWithAJoinCode)
{
    strip->addJoinInfoSlide();
    ASSERT_EQ(session->questions().size(), 1);
    const auto join = std::dynamic_pointer_cast<ZRJoinInfoSlide>(session->questions().first());
    ASSERT_TRUE(join);
    // All three pictures have to be set before their file names are read through these optional
    // values.
    ASSERT_TRUE(join->qrCodeImage() && join->phoneImage() && join->channelImage());
    const QDir images(folder.filePath(QStringLiteral("JoinInfoImages")));
    for (const QString& name :
         {join->qrCodeImage()->fileName, join->phoneImage()->fileName, join->channelImage()->fileName})
        EXPECT_TRUE(QFileInfo::exists(images.filePath(name))) << name.toStdString();
    // Without a session there is no join code.
    ASSERT_TRUE(waitFor([&] { return macrosNamed(QStringLiteral("SendSelectedSlides")).size() == 1; }));
    QTest::qWait(50);
    EXPECT_TRUE(macrosNamed(QStringLiteral("UpdateJoinInfo")).isEmpty());
    // The QR picture is deleted again when no update uses it, so repeated attempts without a code
    // do not fill the folder.
    EXPECT_TRUE(images.entryList({QStringLiteral("*_JoinQR.png")}, QDir::Files).isEmpty())
        << "a QR picture no slide took stayed";

    simulated.start();
    session->setAllowSimulated(true);
    // The channel text is the macro's last parameter: a masked row when clickers are supported,
    // otherwise empty. It is still passed when empty, so the parameter's place does not shift.
    const struct {
        bool clickers;
        QString channelText;
    } cases[] = {{true, QStringLiteral("##, ##, ##, ##, ##")}, {false, QString()}};
    for (const auto& each : cases) {
        runner.clear();
        settings.softwareSettings().setClickerSupportEnabled(each.clickers);
        strip->updateJoinInfoSlides(join);
        ASSERT_TRUE(waitFor([&] { return !macrosNamed(QStringLiteral("UpdateJoinInfo")).isEmpty(); }));
        EXPECT_EQ(macrosNamed(QStringLiteral("UpdateJoinInfo")).first().parameters.last(), each.channelText);
    }
    simulated.stop();
}

TEST_F(StripTest, RecentQuestionsMoveToTheFrontWhenChosen)
{
    // The third entry is built with an answer list, though an empty one. When chosen it becomes a
    // choice question with no answers, which the check of the answer count relies on.
    const QList<ZRCustomQuestion> recent{ZRCustomQuestion(1, QStringLiteral("Q&A?")),
                                         ZRCustomQuestion(2, QStringLiteral("How many?")),
                                         ZRCustomQuestion(0, QStringLiteral("Colour?"), QStringList())};
    settings.softwareSettings().setCustomQuestions(recent);
    strip->updateRecentCustomQuestionMenu();
    const QList<QAction*> items = strip->menuItemRecent()->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(2)->text(), QStringLiteral("Colour?"));
    // In a Qt menu a single ampersand marks a shortcut letter, so it has to be escaped in the
    // item's text. The icon text has those marks removed and shows what the user would read.
    EXPECT_EQ(items.at(0)->iconText(), QStringLiteral("Q&A?"));

    strip->menuItemClicked(items.at(2));
    // Choosing the last of the three entries moves it to the front of the saved list.
    EXPECT_EQ(settings.softwareSettings().customQuestions().first(), recent.at(2));
    const auto inserted = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(session->questions().last());
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted->questionText(), QStringLiteral("Colour?"));
    EXPECT_EQ(inserted->answerCount(), 0);
    EXPECT_TRUE(analyticsLines().contains(QStringLiteral("customQuestionAdded")));

    // A question the strip's list does not hold leaves the list alone.
    const QList<ZRCustomQuestion> before = settings.softwareSettings().customQuestions();
    // This question is not among the recent ones, so it is inserted as a slide and its question
    // joins the session, but the saved list stays as it was.
    strip->addCustomQuestion(ZRCustomQuestion(3, QStringLiteral("Words?")));
    EXPECT_EQ(settings.softwareSettings().customQuestions(), before);
    const auto cloud = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(session->questions().last());
    ASSERT_TRUE(cloud);
    EXPECT_TRUE(cloud->isWordCloud());
}

TEST_F(StripTest, CustomQuestionWindowOpensOnceAndIsForgottenWhenCancelled)
{
    strip->menuItemClicked(strip->menuItemCustom());
    ZRCustomQuestionWindowController* opened = strip->customQuestionWindowController();
    ASSERT_NE(opened, nullptr);
    // A second choice while the window is open must give the same controller, not a second window.
    strip->menuItemClicked(strip->menuItemCustom());
    EXPECT_EQ(strip->customQuestionWindowController(), opened);
    opened->buttonClicked(opened->cancelButton());
    // The controller is dropped after the click has returned, so the field is waited for.
    EXPECT_TRUE(waitFor([&] { return strip->customQuestionWindowController() == nullptr; }));

    // Closed by its title bar's close button, it can be opened again.
    strip->menuItemClicked(strip->menuItemCustom());
    ASSERT_NE(strip->customQuestionWindowController(), nullptr);
    QWidget* shown = strip->customQuestionWindowController()->window();
    // The native window behind a widget is there only once it has been shown. Closing that handle
    // sends the close event in the way the title bar does, past the dialog's own buttons.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    shown->windowHandle()->close();
    ASSERT_TRUE(waitFor([&] { return strip->customQuestionWindowController() == nullptr; }));
    strip->menuItemClicked(strip->menuItemCustom());
    EXPECT_NE(strip->customQuestionWindowController(), nullptr);
}

TEST_F(StripTest, SimulatedLeaderBoardsAreStoredWithPicturesOnlyUnderPlainNames)
{
    ZRParticipantLeaderResponse board;
    // Both participants have a cached avatar, and they differ in their ids. The second id contains
    // a path and so cannot name a picture file.
    board.participants = {ZRParticipantLeader{QStringLiteral("p-1"), QStringLiteral("Ada"), QString(),
                                              QStringLiteral("ada@example.com"), 3, QString()},
                          ZRParticipantLeader{QStringLiteral("../p-2"), QStringLiteral("Bob"), QString(),
                                              QStringLiteral("bob@example.com"), 2, QString()}};
    webService.setParticipantLeaders(board);
    const QByteArray png = pngOf(Qt::red);
    avatars.cacheAvatar(QStringLiteral("ada@example.com"), png);
    avatars.cacheAvatar(QStringLiteral("bob@example.com"), png);
    session->setAllowSimulated(true);
    auto slide = std::make_shared<ZRParticipantLeaderSlide>();
    slide->setGuid(kGuid);

    // Runs on another thread, as a slide-show event would. With simulated boards the macros and
    // the stored board are complete when the call returns; only the navigation is still to be
    // updated on the main queue.
    std::thread([&] { strip->loadParticipantLeadersData(slide); }).join();

    EXPECT_EQ(macros(),
              (QList<ZRPowerPointMacro>{ZRPowerPointMacros::hideAllLeaders(kGuid),
                                        ZRPowerPointMacros::updateResultsIndex(kGuid, 0)}));
    const auto stored = webService.participantLeaders();
    ASSERT_TRUE(stored);
    const QString adaPath = QDir(folder.filePath(QStringLiteral("Avatars"))).filePath(QStringLiteral("p-1.png"));
    EXPECT_EQ(stored->participants.at(0).imagePath, adaPath);
    EXPECT_TRUE(QFileInfo::exists(adaPath));
    // The participant stays on the board with an empty picture path, although an avatar was at
    // hand.
    EXPECT_TRUE(stored->participants.at(1).imagePath.isEmpty());
    EXPECT_TRUE(waitFor([&] { return !strip->resultsNavigationView()->isHidden(); }));
}

TEST_F(StripTest, TeamPicturesAreDownloadedOnceAndOnlyWrittenOnesReplaceTheAddress)
{
    // Only this address has a body. The second team's address has none, so its download fails.
    imageDownloader.setBody(QUrl(QStringLiteral("https://teams.example.com/img/bears.png")), pngOf(Qt::blue));
    ZRTeamLeaderResponse board;
    board.teams = {ZRTeamLeader{QStringLiteral("t1"),
                                QStringLiteral("Bears"),
                                QStringLiteral("https://teams.example.com/img/bears.png"),
                                5,
                                {}},
                   ZRTeamLeader{QStringLiteral("t2"),
                                QStringLiteral("Foxes"),
                                QStringLiteral("https://teams.example.com/img/missing.png"),
                                4,
                                {}}};

    ZRTeamLeaderResponse stored;
    // The downloads run on the main queue while the loading thread waits for them.
    const auto load = [&] {
        // Joining at once would block the main thread on which the downloads run, and both sides
        // would wait for ever. The flag lets the event loop turn until the loader is done, and the
        // join then makes its result readable here.
        std::atomic_bool done = false;
        std::thread loader([&] {
            stored = strip->loadTeamLeadersImage(board);
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done.load(); }));
        loader.join();
    };
    load();
    const QString bears = QDir(folder.filePath(QStringLiteral("Avatars"))).filePath(QStringLiteral("bears.png"));
    EXPECT_EQ(stored.teams.at(0).imageUrl, bears);
    EXPECT_TRUE(QFileInfo::exists(bears));
    // A failed download leaves the team's address as it was, so no path to a file that does not
    // exist is stored.
    EXPECT_EQ(stored.teams.at(1).imageUrl, board.teams.at(1).imageUrl);

    load();
    // The board still holds the web address on the second load, so a count of one shows that the
    // file already written was used again.
    EXPECT_EQ(imageDownloader.requests().count(QUrl(QStringLiteral("https://teams.example.com/img/bears.png"))), 1);
    EXPECT_EQ(stored.teams.at(0).imageUrl, bears);
}

TEST_F(LiveLeaderStripTest, ParticipantLeadersComeFromTheLiveBoardOrAreAskedFor)
{
    const ZRParticipantLeader ada{
        QStringLiteral("p-1"), QStringLiteral("Ada"), QString(), QStringLiteral("ada@example.com"), 3, QString()};
    avatars.cacheAvatar(ada.email, pngOf(Qt::red));
    const auto board = [](const QList<ZRParticipantLeader>& leaders, bool unusable) {
        ZRParticipantLeaderResponse response;
        response.participants = leaders;
        response.unusable = unusable;
        return response;
    };
    // A usable live board settles the matter without a request, even when it is empty. An unusable
    // or missing one leads to a request for the session's results, and an answer with leaders is
    // stored. The results column also has leaders in the first two rows, so a wrong request would
    // show in the outcome.
    const struct {
        const char* name;
        std::optional<ZRParticipantLeaderResponse> live;
        std::optional<ZRParticipantLeaderResponse> results;
        bool asks;
        bool updatesIndex;
        // In the first four rows the navigation starts opposite to how it has to end, so a load
        // that never touched it would fail. In the last two it starts hidden and has to stay so.
        bool startsShown;
        bool endsShown;
        // The answer is kept, with the leader's picture.
        bool stores;
    } cases[] = {
        {"live board with leaders", board({ada}, false), board({ada}, false), false, true, false, true, false},
        {"live board without leaders", board({}, false), board({ada}, false), false, false, true, false, false},
        {"unusable live board", board({ada}, true), board({ada}, false), true, true, false, true, true},
        {"no live board", std::nullopt, board({ada}, false), true, true, false, true, true},
        {"answer without leaders", std::nullopt, board({}, false), true, false, false, false, false},
        {"failed request", std::nullopt, std::nullopt, true, false, false, false, false},
    };
    auto slide = std::make_shared<ZRParticipantLeaderSlide>();
    slide->setGuid(kGuid);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        runner.clear();
        scriptedWebService.setParticipantLeaderResponse(each.live);
        scriptedWebService.setParticipantResults(each.results);
        // Cleared in each round, so a stored board can only come from the load under test.
        scriptedWebService.setParticipantLeaders(std::nullopt);
        strip->resultsNavigationView()->setHidden(!each.startsShown);
        // The service keeps its requests over all rounds, so those made before this load are cut
        // off from the comparison.
        const QStringList before = scriptedWebService.participantResultsRequests();

        loadOnPostingThread([&] { strip->loadParticipantLeadersData(slide); });

        const QStringList asked = scriptedWebService.participantResultsRequests().mid(before.size());
        EXPECT_EQ(asked, each.asks ? QStringList{QStringLiteral("session-42")} : QStringList());
        EXPECT_EQ(macros(), leaderMacros(each.updatesIndex));
        EXPECT_EQ(navigationShown(), each.endsShown);
        const std::optional<ZRParticipantLeaderResponse> stored = scriptedWebService.participantLeaders();
        ASSERT_EQ(stored.has_value(), each.stores);
        if (stored) {
            ASSERT_EQ(stored->participants.size(), 1);
            EXPECT_EQ(stored->participants.first().imagePath, avatarPath(QStringLiteral("p-1.png")));
        }
    }
    EXPECT_TRUE(scriptedWebService.teamResultsRequests().isEmpty());
}

TEST_F(LiveLeaderStripTest, TeamLeadersShowTheNavigationOnlyForTeamsWithMembers)
{
    const QString bearsAddress = QStringLiteral("https://teams.example.com/img/bears.png");
    imageDownloader.setBody(QUrl(bearsAddress), pngOf(Qt::blue));
    const ZRParticipantLeader ada{
        QStringLiteral("p-1"), QStringLiteral("Ada"), QString(), QStringLiteral("ada@example.com"), 3, QString()};
    const ZRTeamLeader bears{QStringLiteral("t1"), QStringLiteral("Bears"), bearsAddress, 5, {ada}};
    const ZRTeamLeader foxes{QStringLiteral("t2"), QStringLiteral("Foxes"), QString(), 4, {}};
    const auto board = [](const QList<ZRTeamLeader>& teams, bool unusable) {
        ZRTeamLeaderResponse response;
        response.teams = teams;
        response.unusable = unusable;
        return response;
    };
    // Having teams and having members are separate conditions. The first row puts the team without
    // members first, so one team with members anywhere is enough. An answer with teams but no
    // members still sets the index and is stored, yet leaves the navigation hidden; a live board
    // without members does not even set the index.
    const struct {
        const char* name;
        std::optional<ZRTeamLeaderResponse> live;
        std::optional<ZRTeamLeaderResponse> results;
        bool asks;
        bool updatesIndex;
        bool startsShown;
        bool endsShown;
        // The answer is kept, with the first team's picture when it has an address.
        bool stores;
    } cases[] = {
        {"live board with members", board({foxes, bears}, false), board({bears}, false), false, true, false, true,
         false},
        {"live board without members", board({foxes}, false), board({bears}, false), false, false, true, false, false},
        {"unusable live board", board({bears}, true), board({bears, foxes}, false), true, true, false, true, true},
        {"answer without members", std::nullopt, board({foxes}, false), true, true, true, false, true},
        {"answer without teams", std::nullopt, board({}, false), true, false, false, false, false},
        {"failed request", std::nullopt, std::nullopt, true, false, false, false, false},
    };
    auto slide = std::make_shared<ZRTeamLeaderSlide>();
    slide->setGuid(kGuid);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        runner.clear();
        scriptedWebService.setTeamLeaderResponse(each.live);
        scriptedWebService.setTeamResults(each.results);
        scriptedWebService.setTeamLeaders(std::nullopt);
        strip->resultsNavigationView()->setHidden(!each.startsShown);
        const QStringList before = scriptedWebService.teamResultsRequests();

        loadOnPostingThread([&] { strip->loadTeamLeadersData(slide); });

        const QStringList asked = scriptedWebService.teamResultsRequests().mid(before.size());
        EXPECT_EQ(asked, each.asks ? QStringList{QStringLiteral("session-42")} : QStringList());
        EXPECT_EQ(macros(), leaderMacros(each.updatesIndex));
        EXPECT_EQ(navigationShown(), each.endsShown);
        const std::optional<ZRTeamLeaderResponse> stored = scriptedWebService.teamLeaders();
        ASSERT_EQ(stored.has_value(), each.stores);
        if (stored) {
            // The results can be read without a check here, as a board is stored only in rows
            // whose request had an answer.
            ASSERT_EQ(stored->teams.size(), each.results->teams.size());
            // A first team with an address gets the path of its downloaded picture; one without
            // keeps its empty text and is not given a path.
            const bool pictured = !each.results->teams.first().imageUrl.isEmpty();
            EXPECT_EQ(stored->teams.first().imageUrl, pictured ? avatarPath(QStringLiteral("bears.png")) : QString());
        }
    }
    EXPECT_TRUE(scriptedWebService.participantResultsRequests().isEmpty());
}

TEST_F(StripTest, ShownStripLooksRight)
{
    window->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    checkShownWindow(window->window());
    // Taken while the window is shown, because hiding it is what saves the frame, and the saved
    // value must equal this one.
    const QRect frame = window->window()->geometry();
    const QRect area = window->window()->screen()->availableGeometry();
    // With nothing saved before, the strip goes to the top right corner of its screen's available
    // area.
    EXPECT_EQ(frame.topRight(), area.topRight());
    window->window()->hide();
    EXPECT_EQ(settings.systemSettings().lecternWindowPosition().toRect(), frame);
}

TEST(LecternStoryboard, MakesTheStripOnlyWithServices)
{
    // With an empty provider the storyboard gives no controller at all, so callers have to check
    // for null before showing the strip.
    registerLecternStoryboard({});
    EXPECT_EQ(
        Storyboard::named(QStringLiteral("Lectern")).instantiateController(QStringLiteral("lecternWindowController")),
        nullptr);
}

} // namespace
