/*
 * Runs a slide refresh and a simulated poll end to end, then compares the macros the fake
 * PowerPoint received with what the session holds. SetUp loads the fake with one plain slide and
 * two question slides, gives it the messenger's socket path and builds the proxy and session on
 * top. Both tests start with the refresh macro, which makes slide data travel back to the session,
 * which turns it into questions and writes macros in return. The results arrive after the starting
 * call has returned, so a test waits for the last expected macro of a stage before it reads
 * anything.
 */
#include "AppleScript/ZRScriptRunner.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"
#include "support/FakeWorkspace.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace {

// The slides carry these ids without hyphens, while the session's questions are looked up by the
// hyphenated form, hence the conversions in the tests.
const QString kChoiceGuid = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
const QString kTextGuid = QStringLiteral("1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E");

// Serialises a list holding one fresh question of the given type, so the slide's XML has the form
// that the application's own question list writes.
QString xmlOf(ZRQuestionType type)
{
    return ZRQuestionList({ZRQuestion::makeQuestion(type)}).xmlString();
}

// The session, proxy and messenger against the fake PowerPoint, which answers over the message
// port: its one thread keeps the messages of a refresh in order.
class SessionEndToEndTest : public ::testing::Test, protected CompanionTestPlatform
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.isValid());
        // The port's socket path goes into the fake's state below, so a missing port has to stop
        // the test here, before it is dereferenced.
        ASSERT_NE(messenger->messagePort(), nullptr);
        // The plain slide comes first and must produce no question, so three slides give two
        // questions. The answer text separates its entries with a carriage return:
        // "Red\rGreen\rBlue" stands for three answers. The short-answer slide has no answer text
        // at all.
        const QJsonArray slides{
            QJsonObject{{QStringLiteral("guid"), QStringLiteral("7C4A8D09CA3762AF61E59520943DC264")},
                        {QStringLiteral("slideType"), QStringLiteral("PowerPoint")}},
            QJsonObject{{QStringLiteral("guid"), kChoiceGuid},
                        {QStringLiteral("slideType"), QStringLiteral("MultiChoiceSlide")},
                        {QStringLiteral("questionText"), QStringLiteral("Which colour?")},
                        {QStringLiteral("answerText"), QStringLiteral("Red\rGreen\rBlue")},
                        {QStringLiteral("questionXML"), xmlOf(ZRQuestionType::multipleChoice)}},
            QJsonObject{{QStringLiteral("guid"), kTextGuid},
                        {QStringLiteral("slideType"), QStringLiteral("ShortAnswerSlide")},
                        {QStringLiteral("questionText"), QStringLiteral("One word?")},
                        {QStringLiteral("questionXML"), xmlOf(ZRQuestionType::shortAnswer)}}};
        // The presentation is read, changed and put back as a whole, so its other keys keep the
        // values the fake started with.
        QJsonObject presentation = fake.state().value(QStringLiteral("presentation")).toObject();
        presentation.insert(QStringLiteral("slides"), slides);
        fake.updateState({{QStringLiteral("running"), true},
                          {QStringLiteral("useSocket"), false},
                          {QStringLiteral("messagePortPath"), messenger->messagePort()->socketPath()},
                          {QStringLiteral("presentation"), presentation}});

        ZRPowerPointProxy::Services services = proxyServices(runner);
        // Word cloud images go into the test's own folder.
        services.wordCloudFolder = folder.filePath(QStringLiteral("WordCloudImages"));
        proxy = std::make_unique<ZRPowerPointProxy>(services);
        session = std::make_unique<ZRPowerPointPollingSession>(sessionServices(*proxy), simulated, clock);
    }

    void TearDown() override
    {
        // The session was built from services that refer to the proxy, so it must go first.
        session.reset();
        proxy.reset();
    }

    // Members are built in this order, so the fake and the runner exist before the messenger, and
    // SetUp can rely on all three.
    FakePowerPoint fake{settings};
    ZRScriptRunner runner{settings.systemSettings(), logger};
    std::unique_ptr<ZRPowerPointMessenger> messenger = makeMessenger();
    std::unique_ptr<ZRPowerPointProxy> proxy;
    std::unique_ptr<ZRPowerPointPollingSession> session;
};

TEST_F(SessionEndToEndTest, RefreshTurnsQuestionSlidesIntoQuestionsAndWritesThemBack)
{
    ASSERT_TRUE(proxy->runScript(ZRPowerPointMacros::refreshSlides(QStringLiteral("ZRToolbarRefresh"))));
    // AddChart is the last macro expected from the refresh, so once it has arrived the earlier
    // ones can be checked too. If the wait fails, the lambda below adds the question count, the
    // log and the calls received to the failure text.
    const auto written = [this] { return fake.macroNames().contains(QStringLiteral("AddChart")); };
    ASSERT_TRUE(QTest::qWaitFor(written, 10000)) << [this] {
        std::string text = "questions " + std::to_string(session->questions().size()) + "\n";
        for (const auto entries = logger.entries(); const auto& entry : entries)
            text += (entry.source + QStringLiteral(": ") + entry.message).toStdString() + "\n";
        for (const QJsonObject& call : fake.calls())
            text += QJsonDocument(call).toJson(QJsonDocument::Compact).toStdString() + "\n";
        return text;
    }();

    const auto choice = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(
        session->question(hyphenatedUUIDRepresentation(kChoiceGuid)));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->questionText(), QStringLiteral("Which colour?"));
    EXPECT_EQ(choice->answerCount(), 3);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<ZRShortAnswerQuestion>(session->question(hyphenatedUUIDRepresentation(kTextGuid))));
    EXPECT_EQ(session->questions().size(), 2);

    // The answers came with the slide, so the choice question's chart is drawn after the data.
    const QStringList names = fake.macroNames();
    // Macros sent before the refresh are cut off, and the rest is compared as a whole list. One
    // UpdateQuestionXML per question and a single AddChart must follow, so a repeated, missing or
    // reordered macro fails the test.
    const qsizetype refresh = names.indexOf(QStringLiteral("RefreshSlides"));
    EXPECT_EQ(names.mid(refresh),
              (QStringList{QStringLiteral("RefreshSlides"), QStringLiteral("UpdateQuestionXML"),
                           QStringLiteral("UpdateQuestionXML"), QStringLiteral("AddChart")}));
    EXPECT_TRUE(session->questionsToUpdate().isEmpty());
}

// The names of an "UpdateSlideTable" call as the fake received it.
QStringList tableNames(const QJsonObject& call)
{
    const QString names = powerPointDecodedString(call.value(QStringLiteral("parameters")).toArray().at(2).toString());
    // Splitting an empty string would give a list with one empty name, so an empty table is
    // returned as an empty list instead.
    return names.isEmpty() ? QStringList() : names.split(ZRPowerPointMacros::kTableSeparator);
}

// The answers of a short-answer poll, the most frequent first, then in alphabetical order.
QStringList rankedAnswers(const QHash<QString, ZRResponse>& responses)
{
    // The map keeps its keys sorted, which supplies the alphabetical order. The stable sort below
    // then orders by count alone and leaves ties as they were: the answers b, a, b, c count as a
    // 1, b 2, c 1 and come out as b, a, c.
    std::map<QString, int> counts;
    for (const ZRResponse& response : responses)
        ++counts[response.text];
    QList<std::pair<QString, int>> rows(counts.begin(), counts.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList names;
    for (const auto& row : rows)
        names << row.first;
    return names;
}

TEST_F(SessionEndToEndTest, PollOfASlideShowsTheAnswersLiveAndWritesTheFinalResults)
{
    QJsonObject presentation = fake.state().value(QStringLiteral("presentation")).toObject();
    QJsonArray slides = presentation.value(QStringLiteral("slides")).toArray();
    QJsonObject textSlide = slides.at(2).toObject();
    // Index 2 is the short-answer slide. The flag has to be in the fake's state before the
    // refresh, because the question takes its duringPolling setting from the slide data.
    textSlide.insert(QStringLiteral("liveCharting"), true);
    slides.replace(2, textSlide);
    presentation.insert(QStringLiteral("slides"), slides);
    fake.updateState({{QStringLiteral("presentation"), presentation}});
    ASSERT_TRUE(proxy->runScript(ZRPowerPointMacros::refreshSlides(QStringLiteral("ZRToolbarRefresh"))));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fake.macroNames().contains(QStringLiteral("AddChart")); }, 10000));
    const QString guid = hyphenatedUUIDRepresentation(kTextGuid);
    const auto question = session->question(guid);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->showResults(), ZRShowResultsType::duringPolling);

    // Atomic because the callback may run on another thread while this one keeps reading the
    // value.
    std::atomic_int closed = 0;
    const ObserverToken closedToken =
        center.addObserver(kNotificationPollingClosed, [&](const Notification&) { ++closed; });
    session->setAllowSimulated(true);
    std::atomic_bool opened = false;
    // A failed opening leaves the flag false, so it shows up as a timeout of the wait below.
    session->openPolling(guid, [&](bool success, const std::optional<ZRServiceError>&) { opened = success; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.load(); }, 10000));
    // Calls before this index belong to the refresh and the opening. What is cut from here on
    // holds the live updates followed by the closing macros.
    const qsizetype atOpen = fake.calls(QStringLiteral("macro")).size();

    // Participants answer within the first seconds; the slide's chart and table follow every second.
    for (int second = 1; second <= ZRSimulatedPolling::kLatestAnswerSeconds; ++second) {
        // The table count is taken before the clock moves, and the next second starts after one
        // more table has arrived. Without that wait the clock could run ahead of the drawing and
        // several seconds could merge into one update.
        const qsizetype tables = fake.macroNames().count(QStringLiteral("UpdateSlideTable"));
        clock.advance(std::chrono::seconds(1));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return fake.macroNames().count(QStringLiteral("UpdateSlideTable")) > tables; }, 10000))
            << "second " << second;
    }
    EXPECT_EQ(simulated.pendingResponseCount(), 0);
    ASSERT_GT(session->responseCountForCurrentlyPolledQuestion(), 0);
    session->closePolling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 10000));

    const QList<QJsonObject> calls = fake.calls(QStringLiteral("macro")).mid(atOpen);
    QStringList names;
    for (const QJsonObject& call : calls)
        names << call.value(QStringLiteral("name")).toString();
    // UpdateResultsIndex marks where closing begins. The calls before it are live updates of two
    // macros, a chart at an even index and its table at the odd index after it. The loop above
    // waited for one table per second, so at least twice that many calls must precede it.
    const qsizetype closing = names.lastIndexOf(QStringLiteral("UpdateResultsIndex"));
    ASSERT_GE(closing, 2 * ZRSimulatedPolling::kLatestAnswerSeconds);
    for (qsizetype live = 0; live < closing; live += 2) {
        EXPECT_EQ(names.mid(live, 2), (QStringList{QStringLiteral("AddChart"), QStringLiteral("UpdateSlideTable")}))
            << "live update " << live / 2;
    }
    EXPECT_EQ(names.mid(closing),
              (QStringList{QStringLiteral("UpdateResultsIndex"), QStringLiteral("UpdateShapeVisibility"),
                           QStringLiteral("AddChart"), QStringLiteral("UpdateSlideTable")}));

    QStringList answers;
    {
        // The responses are read under the session's lock, since other threads may still use the
        // question.
        const std::scoped_lock lock(session->threadLock());
        answers = rankedAnswers(question->responses());
    }
    ASSERT_FALSE(answers.isEmpty());
    EXPECT_EQ(tableNames(calls.last()), answers);
    // Closing writes four macros, so closing + 2 is the AddChart call. Its third parameter is the
    // path of the drawn picture, and an image that can't be loaded from there is null.
    const QString finalChart = calls.at(closing + 2).value(QStringLiteral("parameters")).toArray().at(2).toString();
    EXPECT_FALSE(QImage(finalChart).isNull()) << finalChart.toStdString();
    QStringList shownLive;
    // Odd indexes are the live tables. They may show fewer answers than the final one, but not a
    // name that the final responses lack.
    for (qsizetype live = 1; live < closing; live += 2)
        shownLive << tableNames(calls.at(live));
    EXPECT_FALSE(shownLive.isEmpty());
    for (const QString& name : std::as_const(shownLive))
        EXPECT_TRUE(answers.contains(name)) << name.toStdString();
}

} // namespace
