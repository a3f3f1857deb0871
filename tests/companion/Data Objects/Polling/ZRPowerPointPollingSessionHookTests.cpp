/*
 * Checks what the session writes to PowerPoint at each stage of a poll: opening, live drawing,
 * countdown, closing and the slide show's events. Tests add a question to the session through
 * makeQuestion, then either call a handler directly, which isolates its macros, or run a simulated
 * poll through pollOnce, which shows the whole sequence. The macro names and their order are the
 * main result, and the parameterised suites hold one expected list per kind of question. The
 * fixture also counts closed polls and navigation requests from their notifications.
 */
#include "SessionTestFixture.h"

#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPolling/ZKPollingNotifications.h"

#include <QColor>
#include <QImage>

#include <atomic>
#include <thread>

namespace {

// The same id in two forms: questions carry the hyphenated one, and macro parameters the plain
// one.
const QString kGuid = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
const QString kMacroGuid = QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9");

// A word cloud is a short-answer question with a flag set, yet it is listed as its own kind
// because the session writes different macros for it.
enum class Kind { multipleChoice, shortAnswer, wordCloud, numeric, hotSpot };

class HookTest : public SessionTestFixture
{
protected:
    HookTest()
    {
        closedToken = center.addObserver(kNotificationPollingClosed, [this](const Notification&) { ++closed; });
        // A navigation request is counted if its notification carries a question pointer. One with
        // another object, or with none, leaves the count at zero and fails the paging tests that
        // expect it.
        navigationToken = center.addObserver(kNotificationShowResultNavigation, [this](const Notification& n) {
            if (n.object<ZRVelaPollingSession::QuestionPointer>())
                ++navigations;
        });
    }

    // Builds a question of the given kind and adds it to the session. The id and the result
    // settings are in place before addQuestion, so the session never sees a half-prepared
    // question, and later lookups by kGuid find it.
    ZRVelaPollingSession::QuestionPointer makeQuestion(Kind kind, ZRShowResultsType showResults)
    {
        std::shared_ptr<ZRQuestion> question;
        switch (kind) {
        case Kind::multipleChoice: {
            auto choice = std::make_shared<ZRMultipleChoiceQuestion>();
            choice->setAnswers({ZRAnswer(QStringLiteral("Red")), ZRAnswer(QStringLiteral("Blue"))});
            question = choice;
            break;
        }
        case Kind::shortAnswer:
            question = std::make_shared<ZRShortAnswerQuestion>();
            break;
        case Kind::wordCloud: {
            auto cloud = std::make_shared<ZRShortAnswerQuestion>();
            cloud->setIsWordCloud(true);
            question = cloud;
            break;
        }
        case Kind::numeric:
            question = std::make_shared<ZRNumericResponseQuestion>();
            break;
        case Kind::hotSpot: {
            auto hotSpot = std::make_shared<ZRHotSpotQuestion>();
            // A real picture file is written, so the hot spot plot has an image to draw on. The
            // size given to the question matches the 40 by 30 pixels saved.
            const QString image = folder.filePath(QStringLiteral("picture.png"));
            QImage(40, 30, QImage::Format_ARGB32).save(image);
            hotSpot->image() = ZRHotSpotImage{QStringLiteral("picture.png"), image, QSizeF(40, 30)};
            question = hotSpot;
            break;
        }
        }
        question->setGuid(kGuid);
        question->setShowResults(showResults);
        // The two settings are kept in step: hide means that no results are shown, while the other
        // types show them at some time.
        question->setShowsResults(showResults != ZRShowResultsType::hide);
        session->addQuestion(question);
        return question;
    }

    // Opens a simulated poll and closes it again, waiting for both to finish. A failed assertion
    // in here returns from this helper alone, so the calling test still goes on to its own checks.
    void pollOnce(const ZRVelaPollingSession::QuestionPointer& question)
    {
        session->setAllowSimulated(true);
        std::atomic_bool opened = false;
        session->openPolling(question->guid(),
                             [&](bool success, const std::optional<ZRServiceError>&) { opened = success; });
        ASSERT_TRUE(waitFor([&] { return opened.load(); }));
        // Counting from the value before the close, not from zero, lets a test that has already
        // closed a poll call this again.
        const int closedBefore = closed;
        session->closePolling();
        ASSERT_TRUE(waitFor([&] { return closed == closedBefore + 1; }));
    }

    // Atomic because the observers may run on another thread than the test that reads the counts.
    std::atomic_int closed = 0;
    std::atomic_int navigations = 0;
    ObserverToken closedToken;
    ObserverToken navigationToken;
};

// ---- open ----

struct OpenCase {
    const char* name;
    Kind kind;
    QStringList macros;
};

class OpenHookTest : public HookTest, public testing::WithParamInterface<OpenCase>
{};

TEST_P(OpenHookTest, HidesTheChartAndClearsTheTable)
{
    const auto question = makeQuestion(GetParam().kind, ZRShowResultsType::afterPolling);
    // The handler is called without a real poll, so the macros recorded are its own and nothing
    // from live drawing or closing is mixed in.
    session->openPollingSuccessHandler(question);
    EXPECT_EQ(macroNames(), GetParam().macros);
    // The visibility macro starts with the plain id and four flags, and opening sets all four to
    // false. Parameters after the fifth are left unchecked.
    EXPECT_EQ(macros().first().parameters.mid(0, 5),
              (QStringList{kMacroGuid, QStringLiteral("false"), QStringLiteral("false"), QStringLiteral("false"),
                           QStringLiteral("false")}));
    EXPECT_FALSE(session->pagingAvailable());
    EXPECT_TRUE(analyticsLines().last().startsWith(QStringLiteral("pollingOpened")));
}

// Short answers, word clouds and numeric questions also clear the slide's table when they open.
// Multiple choice and hot spot questions send the visibility macro alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenHookTest,
    testing::Values(OpenCase{"MultipleChoice", Kind::multipleChoice, {QStringLiteral("UpdateShapeVisibility")}},
                    OpenCase{"ShortAnswer",
                             Kind::shortAnswer,
                             {QStringLiteral("UpdateShapeVisibility"), QStringLiteral("ClearCurrentSlideTable")}},
                    OpenCase{"WordCloud",
                             Kind::wordCloud,
                             {QStringLiteral("UpdateShapeVisibility"), QStringLiteral("ClearCurrentSlideTable")}},
                    OpenCase{"Numeric",
                             Kind::numeric,
                             {QStringLiteral("UpdateShapeVisibility"), QStringLiteral("ClearCurrentSlideTable")}},
                    OpenCase{"HotSpot", Kind::hotSpot, {QStringLiteral("UpdateShapeVisibility")}}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(HookTest, OpenWithoutAQuestionWritesNothing)
{
    // A null question must be accepted and leave no macro behind.
    session->openPollingSuccessHandler(nullptr);
    EXPECT_TRUE(macroNames().isEmpty());
}

// ---- live results ----

struct LiveCase {
    const char* name;
    Kind kind;
    QStringList macros;
};

class LiveHookTest : public HookTest, public testing::WithParamInterface<LiveCase>
{};

TEST_P(LiveHookTest, DrawsTheLiveResultsOfTheKind)
{
    const auto question = makeQuestion(GetParam().kind, ZRShowResultsType::duringPolling);
    EXPECT_TRUE(session->shouldStartLiveResults(question));
    session->updateLiveChartHandler(question);
    EXPECT_EQ(macroNames(), GetParam().macros);
}

// Short-answer and numeric questions draw a chart and then fill the table. A word cloud and a hot
// spot each have their own picture macro and write no table, although the word cloud's question is
// of the short-answer class.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LiveHookTest,
    testing::Values(
        LiveCase{"MultipleChoice", Kind::multipleChoice, {QStringLiteral("AddChart")}},
        LiveCase{"ShortAnswer", Kind::shortAnswer, {QStringLiteral("AddChart"), QStringLiteral("UpdateSlideTable")}},
        LiveCase{"Numeric", Kind::numeric, {QStringLiteral("AddChart"), QStringLiteral("UpdateSlideTable")}},
        LiveCase{"WordCloud", Kind::wordCloud, {QStringLiteral("AddWordCloudImageToSlidesWithGUID")}},
        LiveCase{"HotSpot", Kind::hotSpot, {QStringLiteral("AddHotSpotPlotImage")}}),
    [](const testing::TestParamInfo<LiveCase>& info) { return std::string(info.param.name); });

TEST_F(HookTest, LiveResultsOnlyWhileShownDuringPolling)
{
    // The hot spot question differs here in its setting alone, and a null question counts as
    // having no live results.
    EXPECT_FALSE(session->shouldStartLiveResults(makeQuestion(Kind::hotSpot, ZRShowResultsType::afterPolling)));
    EXPECT_FALSE(session->shouldStartLiveResults(makeQuestion(Kind::hotSpot, ZRShowResultsType::hide)));
    EXPECT_FALSE(session->shouldStartLiveResults(nullptr));
}

// The add-in's thread adds and removes answers while the engine's thread draws the live chart.
TEST_F(HookTest, LiveResultsDrawWhileSlideDataChangesTheAnswers)
{
    SlideMessage two;
    two.questionXML = questionXMLOfType(ZRQuestionType::multipleChoice);
    two.liveCharting = true;
    // The second message is a copy with a longer answer list, so posting the two in turn makes the
    // same question grow to five answers and shrink back to two.
    SlideMessage five = two;
    five.answers = {QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Green"), QStringLiteral("Black"),
                    QStringLiteral("White")};
    post(two);
    const auto question = session->question(kGuid);
    ASSERT_TRUE(question);

    constexpr int kDraws = 10;
    std::atomic_bool drawing = true;
    // A pass posts five answers and then two, so whenever the loop stops the question has two
    // answers, which the last check relies on. No fatal assertion may stand between here and the
    // join: returning with the thread still joinable would end the whole test program.
    std::thread slideData([&] {
        while (drawing) {
            post(five);
            post(two);
            std::this_thread::yield();
        }
    });
    for (int draw = 0; draw < kDraws; ++draw)
        session->updateLiveChartHandler(question);
    // The flag has to fall before the join, or the loop would never end and the join would wait
    // forever.
    drawing = false;
    slideData.join();

    // Exactly ten charts are expected, one per draw: the slide messages posted meanwhile must add
    // no macros of their own. The third parameter must be filled for each draw, even one that met
    // a change of the answers.
    EXPECT_EQ(macroNames(), QStringList(kDraws, QStringLiteral("AddChart")));
    for (const ZRPowerPointMacro& macro : macros())
        EXPECT_FALSE(macro.parameters.at(2).isEmpty());
    const std::scoped_lock lock(session->threadLock());
    EXPECT_EQ(std::static_pointer_cast<ZRMultipleChoiceQuestion>(question)->answerCount(), 2);
}

// ---- countdown ----

TEST_F(HookTest, CountdownTicksWriteTheRemainingSeconds)
{
    const auto question = makeQuestion(Kind::multipleChoice, ZRShowResultsType::afterPolling);
    // The timer is set up before the poll opens, since the first value written is the full 30
    // seconds.
    question->setHasCountdownTimer(true);
    question->setCountdownTime(30);
    session->setAllowSimulated(true);
    std::atomic_bool opened = false;
    session->openPolling(kGuid, [&](bool success, const std::optional<ZRServiceError>&) { opened = success; });
    ASSERT_TRUE(waitFor([&] { return opened.load(); }));
    for (int tick = 0; tick < 2; ++tick) {
        // The clock moves one second at a time, and the test waits for the macro of that second
        // before moving on, so no tick can be skipped or merged with the next.
        const int before = static_cast<int>(macroNames().count(QStringLiteral("SetCountdownTime")));
        clock.advance(std::chrono::seconds(1));
        ASSERT_TRUE(waitFor([&] { return macroNames().count(QStringLiteral("SetCountdownTime")) > before; }));
    }
    QStringList seconds;
    for (const ZRPowerPointMacro& macro : macros()) {
        if (macro.name == QStringLiteral("SetCountdownTime"))
            seconds << macro.parameters;
    }
    // Opening writes 30 and the two ticks write 29 and 28. Later values, if any, are ignored.
    EXPECT_EQ(seconds.mid(0, 3), (QStringList{QStringLiteral("30"), QStringLiteral("29"), QStringLiteral("28")}));

    // Called directly here, so the test need not run the countdown down to reach the analytics
    // entry.
    session->updateCountdownTimeRemainingHandler();
    EXPECT_TRUE(analyticsLines().contains(QStringLiteral("countdownUsed")));
}

// ---- close ----

ZRResults rowsOfResults(int rows)
{
    QList<ZRResult> results;
    for (int i = 0; i < rows; ++i)
        results << ZRResult(QStringLiteral("word %1").arg(i), 1, false);
    return ZRResults(results, rows);
}

struct PagingCase {
    const char* name;
    Kind kind;
    int rows;
    int pageSize;
    ZRShowResultsType showResults;
    bool paging;
};

class PagingTest : public HookTest, public testing::WithParamInterface<PagingCase>
{};

// Paging needs more rows than one page holds, results that are shown, and a kind that has a table.
// With a page size of 10, 11 rows already ask for it, while 25 rows on a page of 25 do not.
// Navigation is checked without a wait, so the request has to be out when the handler returns.
TEST_P(PagingTest, ResultsLongerThanOnePageAskForNavigation)
{
    const PagingCase& row = GetParam();
    const auto question = makeQuestion(row.kind, row.showResults);
    question->setResultsPageSize(row.pageSize);
    question->setResults(rowsOfResults(row.rows));
    session->closePollingWithResponsesHandler(question);
    EXPECT_EQ(session->pagingAvailable(), row.paging);
    EXPECT_EQ(navigations, row.paging ? 1 : 0);
    // Short-answer and numeric questions put the results index back to 0 on closing, even when the
    // results fit one page or are hidden. The word cloud writes nothing here.
    const bool tableKind = row.kind == Kind::shortAnswer || row.kind == Kind::numeric;
    EXPECT_EQ(macroNames(), tableKind ? QStringList{QStringLiteral("UpdateResultsIndex")} : QStringList{});
    if (tableKind) {
        EXPECT_EQ(macros().first().parameters, (QStringList{kMacroGuid, QStringLiteral("0")}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PagingTest,
    testing::Values(PagingCase{"ShortAnswerLong", Kind::shortAnswer, 25, 10, ZRShowResultsType::afterPolling, true},
                    PagingCase{"ShortAnswerOnePage", Kind::shortAnswer, 25, 25, ZRShowResultsType::afterPolling, false},
                    PagingCase{"ShortAnswerHidden", Kind::shortAnswer, 25, 10, ZRShowResultsType::hide, false},
                    PagingCase{"NumericLong", Kind::numeric, 11, 10, ZRShowResultsType::duringPolling, true},
                    PagingCase{"WordCloudLong", Kind::wordCloud, 25, 10, ZRShowResultsType::afterPolling, false},
                    PagingCase{"MultipleChoice", Kind::multipleChoice, 25, 10, ZRShowResultsType::afterPolling, false}),
    [](const testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

TEST_F(HookTest, ShortAnswerWithoutResultsHasNoPaging)
{
    const auto question = makeQuestion(Kind::shortAnswer, ZRShowResultsType::afterPolling);
    // No results were ever set, so the handler has to cope with their absence and treat it as a
    // single page.
    session->closePollingWithResponsesHandler(question);
    EXPECT_FALSE(session->pagingAvailable());
}

struct CloseCase {
    const char* name;
    Kind kind;
    ZRShowResultsType showResults;
    QStringList macros;
};

class CloseHookTest : public HookTest, public testing::WithParamInterface<CloseCase>
{};

TEST_P(CloseHookTest, PollWritesItsFinalResultsAndResultSlide)
{
    const CloseCase& row = GetParam();
    const auto question = makeQuestion(row.kind, row.showResults);
    // The result slide refers to the same question, so closing has to redraw it as the last step,
    // after the question's own slide is finished.
    session->setResultSlide(ZRResultSlideData{kGuid, ZRResultsChartTypeTag::pie, ZRResultsChartType::pie});
    pollOnce(question);
    EXPECT_EQ(macroNames(), row.macros);
    EXPECT_TRUE(analyticsLines().last().startsWith(QStringLiteral("pollingClosed")));
    // With hidden results the closing entry in the analytics must end in a tab and 0.
    if (row.showResults == ZRShowResultsType::hide) {
        EXPECT_TRUE(analyticsLines().last().endsWith(QStringLiteral("\t0")));
    }
}

const QString kShape = QStringLiteral("UpdateShapeVisibility");
const QString kResultSlide = QStringLiteral("UpdateResultSlideChart");

// The rows list a whole poll, opening included: the first visibility macro comes from the opening
// and the second from the closing. For a short answer the table is cleared on opening, then
// closing resets the index, sets the visibility, draws the chart, fills the table and redraws the
// result slide. A hidden question skips its own chart but still gets the result slide.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CloseHookTest,
    testing::Values(CloseCase{"MultipleChoice",
                              Kind::multipleChoice,
                              ZRShowResultsType::afterPolling,
                              {kShape, kShape, QStringLiteral("AddChart"), kResultSlide}},
                    CloseCase{"Hidden", Kind::multipleChoice, ZRShowResultsType::hide, {kShape, kShape, kResultSlide}},
                    CloseCase{"ShortAnswer",
                              Kind::shortAnswer,
                              ZRShowResultsType::afterPolling,
                              {kShape, QStringLiteral("ClearCurrentSlideTable"), QStringLiteral("UpdateResultsIndex"),
                               kShape, QStringLiteral("AddChart"), QStringLiteral("UpdateSlideTable"), kResultSlide}},
                    CloseCase{"WordCloud",
                              Kind::wordCloud,
                              ZRShowResultsType::afterPolling,
                              {kShape, QStringLiteral("ClearCurrentSlideTable"), kShape,
                               QStringLiteral("AddWordCloudImageToSlidesWithGUID"), kResultSlide}},
                    CloseCase{"HotSpot",
                              Kind::hotSpot,
                              ZRShowResultsType::afterPolling,
                              {kShape, kShape, QStringLiteral("AddHotSpotPlotImage"), kResultSlide}}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(HookTest, FinalResultsWithoutAPolledQuestionOnlySetVisibility)
{
    const auto question = makeQuestion(Kind::multipleChoice, ZRShowResultsType::duringPolling);
    // This question is not being polled, so the handler stops after the visibility macro and draws
    // no chart, although its results may be shown. The first two flags are now true, unlike on
    // opening.
    session->closePollingResultHandler(question, true);
    EXPECT_EQ(macroNames(), QStringList{kShape});
    EXPECT_EQ(macros().first().parameters.mid(0, 5),
              (QStringList{kMacroGuid, QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("false"),
                           QStringLiteral("false")}));
    session->closePollingResultHandler(nullptr, false);
    // The list is unchanged, so the null question added nothing to the one macro from before.
    EXPECT_EQ(macroNames(), QStringList{kShape});
}

// ---- slide show ----

TEST_F(HookTest, SlideChangeClosesTheOpenPoll)
{
    const auto question = makeQuestion(Kind::multipleChoice, ZRShowResultsType::afterPolling);
    session->setAllowSimulated(true);
    std::atomic_bool opened = false;
    session->openPolling(kGuid, [&](bool success, const std::optional<ZRServiceError>&) { opened = success; });
    ASSERT_TRUE(waitFor([&] { return opened.load(); }));
    // Moving to another slide ends the poll without a call to closePolling.
    post(kNotificationSlideShowSlideChanged);
    EXPECT_TRUE(waitFor([&] { return closed == 1; }));
    EXPECT_FALSE(session->polling());
}

TEST_F(HookTest, SlideShowEndClearsTheResults)
{
    const auto question = makeQuestion(Kind::shortAnswer, ZRShowResultsType::afterPolling);
    question->setResults(rowsOfResults(3));
    post(kNotificationSlideShowEnded);
    // The results may be cleared on another thread, so they are read under the session's lock and
    // awaited. No poll was open, so ending the show must not report one as closed.
    EXPECT_TRUE(waitFor([&] {
        const std::scoped_lock lock(session->threadLock());
        return !question->results();
    }));
    EXPECT_EQ(closed, 0);
}

// ---- colours, participants, review ----

TEST_F(HookTest, SchemeColoursAndChartSendingComeFromTheProxyAndSettings)
{
    proxy->setChartColors({QColor(Qt::red)});
    EXPECT_EQ(session->schemeColors(), QList<QColor>{QColor(Qt::red)});
    EXPECT_FALSE(session->sendChartToParticipants());
    // The setting is changed after the session was built and still takes effect, so the session
    // has to read it at the time of the call and not keep a copy.
    settings.softwareSettings().setSendChartToParticipants(true);
    EXPECT_TRUE(session->sendChartToParticipants());
}

TEST_F(HookTest, ReviewCompletesThenAsksForAScreenshot)
{
    QStringList order;
    const ObserverToken token = center.addObserver(kNotificationSendResultsScreenShot,
                                                   [&](const Notification&) { order << QStringLiteral("screenshot"); });
    session->reviewHandler(nullptr, [&] { order << QStringLiteral("completion"); });
    // The completion must have run before the screenshot is asked for. Both are checked without a
    // wait, so they happen inside the call, and a missing question stops neither.
    EXPECT_EQ(order, (QStringList{QStringLiteral("completion"), QStringLiteral("screenshot")}));
}

} // namespace
