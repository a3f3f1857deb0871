/*
 * Drives one complete slide show through a script runner, proxy, messenger and polling session,
 * with PowerPoint replaced by a fake and the participants simulated. Commands go from the strip
 * through the proxy to the fake, which records them; events come back over the messenger's socket
 * and surface as notifications. The fixture turns the started and ended notifications into
 * creating and dropping the strip's window, so the strip is reached through a lookup that can give
 * null. The steps of the single test build on one another: channel, refresh, show, open, answers,
 * close, remote, end. Effects arrive asynchronously, so most of them are waited for with a
 * timeout.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "AppleScript/ZRScriptRunner.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Lectern/ZRLecternStoryboard.h"
#include "Lectern/ZRLecternViewController.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "UI/Buttons/CustomNSButtonCell.h"
#include "UI/ZRPollingLabel.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRPPresenterMessage.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"
#include "support/MessagePortPeer.h"
#include "support/WindowCheck.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each guid is 32 hex digits without dashes. The same text finds a slide in the fake's state and
// is expected back as a macro parameter, so the spelling has to match exactly.
const QString kChoiceGuid = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
const QString kTextGuid = QStringLiteral("1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E");
const QString kLeaderGuid = QStringLiteral("2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E7F");

// The XML is made at list level, so a single default question of the type is wrapped in a list of
// one. The question gets no guid here; the slide carries that in its own field.
QString xmlOf(ZRQuestionType type)
{
    return ZRQuestionList({ZRQuestion::makeQuestion(type)}).xmlString();
}

// Every slide gets the same three answers, separated by carriage returns, whatever its type, so
// the slide type and the question XML are what set the three slides apart.
QJsonObject slide(const QString& guid, const QString& type, const QString& text, ZRQuestionType questionType)
{
    return {{QStringLiteral("guid"), guid},
            {QStringLiteral("slideType"), type},
            {QStringLiteral("questionText"), text},
            {QStringLiteral("answerText"), QStringLiteral("Red\rGreen\rBlue")},
            {QStringLiteral("questionXML"), xmlOf(questionType)}};
}

// Takes the slide by value, so the flag lands on a copy. Only the choice slide is passed through
// here, and the test expects charts from it while its poll is still open.
QJsonObject liveSlide(QJsonObject slide)
{
    slide.insert(QStringLiteral("liveCharting"), true);
    return slide;
}

// The strip against the fake PowerPoint, whose add-in pushes slide-show events over the message
// port. The test stands in for the toolbar: it shows the strip when the slide show has started
// and closes it when the show ends.
class LecternEndToEndTest : public ::testing::Test, protected CompanionTestPlatform
{
protected:
    // The messenger's port has to exist before the fake's state is written, because the state
    // carries the socket path on which the events come back.
    void SetUp() override
    {
        ASSERT_TRUE(fake.isValid());
        ASSERT_NE(messenger->messagePort(), nullptr);
        QJsonObject presentation = fake.state().value(QStringLiteral("presentation")).toObject();
        // Only the slides are replaced in a copy of the fake's presentation, so the other fields
        // it came with survive when the copy is written back below.
        presentation.insert(
            QStringLiteral("slides"),
            QJsonArray{liveSlide(slide(kChoiceGuid, QStringLiteral("MultiChoiceSlide"), QStringLiteral("Which colour?"),
                                       ZRQuestionType::multipleChoice)),
                       slide(kTextGuid, QStringLiteral("ShortAnswerSlide"), QStringLiteral("One word?"),
                             ZRQuestionType::shortAnswer),
                       slide(kLeaderGuid, QStringLiteral("VelaParticipantLeaderboardSlide"),
                             QStringLiteral("Participant Leaders"), ZRQuestionType::participantLeader)});
        // Index 1 is the first entry of the slide array, the choice slide. The chart drawn during
        // the poll is later checked against that slide's guid.
        fake.updateState({{QStringLiteral("running"), true},
                          {QStringLiteral("eventsSupported"), true},
                          {QStringLiteral("currentSlideIndex"), 1},
                          {QStringLiteral("messagePortPath"), messenger->messagePort()->socketPath()},
                          {QStringLiteral("presentation"), presentation}});
        proxy = std::make_shared<ZRPowerPointProxy>(proxyServices(runner));
        session = std::make_unique<ZRPowerPointPollingSession>(sessionServices(*proxy), simulated, clock);
        messenger->setProxy(proxy);
        registerPollingWindowsStoryboards();
        // The provider dereferences the proxy and the session when it is called, not now. It must
        // therefore be replaced before either of them is reset, which the teardown does.
        registerLecternStoryboard(
            [this]() -> std::optional<ZRLecternViewController::Services> { return lecternServices(*proxy, *session); });
        // Widgets belong to the GUI thread, so the handler only queues the work. If the storyboard
        // gives no window controller, the strip stays null and the test's wait fails with the
        // trace.
        observers.push_back(center.addObserver(kNotificationSlideShowStarted, [this](const Notification&) {
            Dispatch::main().async([this] {
                lectern = controllerCast<WindowController>(
                    Storyboard::named(QStringLiteral("Lectern"))
                        .instantiateController(QStringLiteral("lecternWindowController")));
                if (lectern)
                    lectern->showWindow();
            });
        }));
        // Queuing the reset keeps the strip from being destroyed in the middle of the delivery of
        // this notification, which the strip observes as well.
        observers.push_back(center.addObserver(kNotificationSlideShowEnded, [this](const Notification&) {
            Dispatch::main().async([this] { lectern.reset(); });
        }));
    }

    // Takes things down in order of dependence: the strip first, as it uses the session and the
    // proxy, then the observers and the provider, whose lambdas capture this fixture, and the
    // proxy last.
    void TearDown() override
    {
        lectern.reset();
        observers.clear();
        registerLecternStoryboard({});
        messenger->stop();
        session.reset();
        proxy.reset();
    }

    // Looked up afresh on each call, so no pointer outlives the window. It is null before the show
    // starts and after it ends; the test waits for a value before using it.
    ZRLecternViewController* strip() const
    {
        return lectern ? qobject_cast<ZRLecternViewController*>(lectern->contentViewController()) : nullptr;
    }

    // Keeps the order of recording, so the last entry is the newest call of that name and the
    // first is the oldest.
    QList<QJsonObject> macrosNamed(const QString& name) const
    {
        QList<QJsonObject> named;
        for (const QJsonObject& call : fake.calls(QStringLiteral("macro"))) {
            if (call.value(QStringLiteral("name")).toString() == name)
                named.append(call);
        }
        return named;
    }

    // Streamed into assertions, and so built only when one fails: first the log entries, then each
    // call the fake has recorded, as one compact line.
    std::string trace() const
    {
        std::string text;
        for (const auto entries = logger.entries(); const auto& entry : entries)
            text += (entry.source + QStringLiteral(": ") + entry.message).toStdString() + "\n";
        for (const QJsonObject& call : fake.calls())
            text += QJsonDocument(call).toJson(QJsonDocument::Compact).toStdString() + "\n";
        return text;
    }

    // Reads the fake's state anew each time, so it can be used inside a wait. An unknown guid
    // gives an empty object, in which no key is found.
    QJsonObject presentationSlide(const QString& guid) const
    {
        const QJsonArray slides =
            fake.state().value(QStringLiteral("presentation")).toObject().value(QStringLiteral("slides")).toArray();
        for (const QJsonValue& each : slides) {
            if (each.toObject().value(QStringLiteral("guid")).toString() == guid)
                return each.toObject();
        }
        return {};
    }

    FakePowerPoint fake{settings};
    ZRScriptRunner runner{settings.systemSettings(), logger};
    std::unique_ptr<ZRPowerPointMessenger> messenger = makeMessenger();
    std::shared_ptr<ZRPowerPointProxy> proxy;
    std::unique_ptr<ZRPowerPointPollingSession> session;
    std::unique_ptr<WindowController> lectern;
    std::vector<ObserverToken> observers;
};

TEST_F(LecternEndToEndTest, ASlideShowIsPolledFromTheStrip)
{
    // The add-in announces its events once the channel is chosen; a refresh builds the questions.
    ASSERT_TRUE(proxy->runScript(ZRPowerPointMacros::setUseSocket(false, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return proxy->eventsSupported(); }, 10000)) << trace();
    ASSERT_TRUE(proxy->runScript(ZRPowerPointMacros::refreshSlides(QStringLiteral("ZRToolbarRefresh"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->questions().size() == 3; }, 10000)) << trace();
    simulated.start();
    // With neither this flag nor a session at the service, an opening would be refused.
    session->setAllowSimulated(true);

    // Starting the show brings the strip up.
    proxy->startSlideShow(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip() != nullptr; }, 15000)) << trace();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lectern->window()));
    checkShownWindow(lectern->window(), QStringLiteral("closed"));

    // The presenter opens polling on the first slide.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->pollingButton()->isEnabled(); }, 5000));
    // The click only asks the add-in for the current slide. Polling opens when the answer comes
    // back over the port.
    strip()->pollingButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->pollingStatusLabel()->text() == QStringLiteral("Open"); }, 10000))
        << trace();
    EXPECT_TRUE(session->polling());

    // Participants answer over the next seconds; the count and the live chart follow.
    const qsizetype chartsBefore = macrosNamed(QStringLiteral("AddChart")).size();
    // The test's clock is moved by hand: nine seconds of polling pass in about 9 x 30 = 270 ms.
    // Each short wait lets events and timers run between two steps.
    for (int second = 0; second < 9; ++second) {
        clock.advance(std::chrono::seconds(1));
        QTest::qWait(30);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->responseCountLabel()->text().toInt() > 0; }, 10000)) << trace();
    checkShownWindow(lectern->window(), QStringLiteral("open"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return macrosNamed(QStringLiteral("AddChart")).size() > chartsBefore; }, 10000))
        << trace();
    const QJsonArray live =
        macrosNamed(QStringLiteral("AddChart")).last().value(QStringLiteral("parameters")).toArray();
    EXPECT_EQ(live.at(0).toString(), kChoiceGuid);
    EXPECT_TRUE(QFileInfo::exists(live.at(2).toString())) << live.at(2).toString().toStdString();
    // Once no answer is pending the count is final, so it can be read once and the label given
    // time to catch up with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulated.pendingResponseCount() == 0; }, 10000));
    const int answered = session->responseCountForCurrentlyPolledQuestion();
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip()->responseCountLabel()->text().toInt() == answered; }, 5000))
        << strip()->responseCountLabel()->text().toStdString() << " of " << answered;

    // Closing writes the results into the slide.
    const qsizetype before = fake.calls(QStringLiteral("macro")).size();
    strip()->pollingButton()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return strip()->pollingStatusLabel()->text() == QStringLiteral("Closed"); }, 10000))
        << trace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls(QStringLiteral("macro")).size() > before; }, 10000));
    QStringList afterClose;
    const QList<QJsonObject> calls = fake.calls(QStringLiteral("macro"));
    // Entries from this index on were recorded after the click, as calls are only appended.
    for (qsizetype i = before; i < calls.size(); ++i)
        afterClose << calls.at(i).value(QStringLiteral("name")).toString();
    EXPECT_TRUE(afterClose.contains(QStringLiteral("AddChart"))) << afterClose.join(u' ').toStdString();

    // The remote moves to the second slide and on to the leader slide, whose leaders are loaded.
    center.post(kNotificationTollexMessage, ZRRPPresenterMessage{11});
    center.post(kNotificationTollexMessage, ZRRPPresenterMessage{11});
    // Hiding the leaders is the first macro of loading a board, so its presence shows that the
    // show has reached the third slide.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !macrosNamed(QStringLiteral("HideAllLeaders")).isEmpty(); }, 15000))
        << trace();
    EXPECT_EQ(macrosNamed(QStringLiteral("HideAllLeaders")).first().value(QStringLiteral("parameters")).toArray(),
              QJsonArray{kLeaderGuid});
    // The wait is for the key itself: a missing key would also read as 0 and let the next check
    // pass before the index was written.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return presentationSlide(kLeaderGuid).contains(QStringLiteral("resultsIndex")); }, 10000))
        << trace();
    EXPECT_EQ(presentationSlide(kLeaderGuid).value(QStringLiteral("resultsIndex")).toInt(), 0);
    EXPECT_FALSE(session->polling());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip()->resultsNavigationView()->isHidden(); }, 5000));

    // The add-in reports the end of the show: the strip closes.
    ASSERT_TRUE(MessagePortPeer::sendOnce(messenger->messagePort()->socketPath(), 5, QString()));
    // From here on the strip lookup gives null, so nothing may be called through it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lectern == nullptr; }, 10000));
    simulated.stop();
}

} // namespace
