/*
 * Tests the Freestand polling session in two ways. One test runs a whole simulated poll, moving
 * the clock by hand while a PollRecorder notes the notifications, and then checks their order and
 * the usage reports present at the close. The others call the session directly: its close handlers
 * with prepared questions and results, its decision on live results, its chart setting and its
 * shared instance. Notifications may arrive on other threads, so the recorder guards its lists
 * with a mutex and the tests wait for conditions instead of assuming that an update has already
 * happened.
 */
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "FreestandTestFixture.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPolling/ZKPollingNotifications.h"

#include <mutex>

namespace {

using FreestandPollingSessionTest = FreestandTestFixture;

std::shared_ptr<ZRMultipleChoiceQuestion> colourQuestion()
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setQuestionText(QStringLiteral("Which colour?"));
    for (const QString& text : {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")})
        question->addAnswer(ZRAnswer(text));
    // Results after polling: the base session would start no live results for it.
    question->setShowResults(ZRShowResultsType::afterPolling);
    return question;
}

// Builds the given number of separate result rows and passes the same number as the total: rows(3)
// holds "answer 0" to "answer 2" and the count 3.
ZRResults rows(int count)
{
    QList<ZRResult> results;
    for (int row = 0; row < count; ++row)
        results << ZRResult(QStringLiteral("answer %1").arg(row), 1, false);
    return {results, count};
}

// What a Freestand poll announces, in order, from the engine's threads.
class PollRecorder
{
public:
    PollRecorder(NotificationCenter& center, std::function<QStringList()> analyticsLines)
        : m_analyticsLines(std::move(analyticsLines))
    {
        m_tokens.push_back(center.addObserver(kNotificationPollingOpened,
                                              [this](const Notification&) { record(QStringLiteral("opened")); }));
        m_tokens.push_back(center.addObserver(kNotificationUpdateLiveChart, [this](const Notification& notification) {
            // The notification may carry no question. The event is still noted then, so the list
            // of questions can be shorter than the number of live chart events.
            const std::shared_ptr<ZRQuestion>* question = notification.object(kNotificationUpdateLiveChart);
            const std::lock_guard lock(m_mutex);
            m_events << QStringLiteral("live chart");
            if (question)
                m_liveChartQuestions << *question;
        }));
        m_tokens.push_back(center.addObserver(kNotificationPollingClosed, [this](const Notification&) {
            // The reports are read inside the handler, as reading them after the poll could
            // include lines written after the notification. The file is read before the lock is
            // taken, so the other handlers do not wait for it.
            const QStringList lines = m_analyticsLines();
            const std::lock_guard lock(m_mutex);
            m_events << QStringLiteral("closed");
            m_reportsAtClose = lines;
        }));
    }

    // Returns a copy made under the lock, so a test can look through it while handlers go on
    // adding events.
    QStringList events() const
    {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }
    QList<std::shared_ptr<ZRQuestion>> liveChartQuestions() const
    {
        const std::lock_guard lock(m_mutex);
        return m_liveChartQuestions;
    }
    QStringList reportsAtClose() const
    {
        const std::lock_guard lock(m_mutex);
        return m_reportsAtClose;
    }
    int count(const QString& event) const { return static_cast<int>(events().count(event)); }

private:
    void record(const QString& event)
    {
        const std::lock_guard lock(m_mutex);
        m_events << event;
    }

    std::function<QStringList()> m_analyticsLines;
    mutable std::mutex m_mutex;
    QStringList m_events;
    QList<std::shared_ptr<ZRQuestion>> m_liveChartQuestions;
    QStringList m_reportsAtClose;
    // Declared last and therefore destroyed first, so the tokens are released while the mutex and
    // lists used by the handlers still exist.
    std::vector<ObserverToken> m_tokens;
};

TEST_F(FreestandPollingSessionTest, ASimulatedPollAnnouncesEveryLiveUpdateWithItsQuestionAndReportsTheClose)
{
    PollRecorder recorder(center, [this] { return analyticsLines(); });
    session->setAllowSimulated(true);
    auto question = colourQuestion();
    ASSERT_TRUE(addAndOpen(question));

    // Moves the clock one second at a time and waits for the matching update before the next step.
    // The comparison allows for more updates than seconds.
    for (int second = 1; second <= 3; ++second) {
        clock.advance(std::chrono::seconds(1));
        ASSERT_TRUE(waitFor([&] { return recorder.count(QStringLiteral("live chart")) >= second; }))
            << "second " << second;
    }
    ASSERT_TRUE(waitFor([&] { return session->responseCountForCurrentlyPolledQuestion() > 0; }));
    closeAndWait();

    const QStringList events = recorder.events();
    // The smallest complete run is one opening, three live updates and one close.
    ASSERT_GE(events.size(), 5);
    EXPECT_EQ(events.first(), QStringLiteral("opened"));
    EXPECT_EQ(events.last(), QStringLiteral("closed"));
    const int liveUpdates = recorder.count(QStringLiteral("live chart"));
    // Taking away two leaves room for exactly one opening and one close, so a repeated
    // notification of either kind would fail here.
    EXPECT_EQ(liveUpdates, events.size() - 2);
    for (const auto& announced : recorder.liveChartQuestions())
        EXPECT_EQ(announced, question) << "every update carries the polled question itself";

    // Both close hooks have reported before the closed notification.
    EXPECT_EQ(recorder.reportsAtClose().count(QStringLiteral("pollingClosed\tfalse\t0")), 2);
}

TEST_F(FreestandPollingSessionTest, LiveResultsRunForEveryKindWhateverItsShowResultsSetting)
{
    // Covers a question that hides its results, one that shows them after polling, and two left at
    // their defaults.
    auto hidden = std::make_shared<ZRShortAnswerQuestion>();
    hidden->setShowResults(ZRShowResultsType::hide);
    auto hotSpot = std::make_shared<ZRHotSpotQuestion>();
    for (const std::shared_ptr<ZRQuestion>& question : std::initializer_list<std::shared_ptr<ZRQuestion>>{
             colourQuestion(), hidden, hotSpot, std::make_shared<ZRNumericResponseQuestion>()})
        EXPECT_TRUE(session->shouldStartLiveResults(question));
}

// The question comes from a function so that each test builds its own object. Without a value in
// resultRows no results are set at all, which is different from a result with zero rows.
struct PagingCase {
    const char* name;
    std::function<std::shared_ptr<ZRQuestion>()> make;
    int pageSize;
    std::optional<int> resultRows;
    bool paging;
};

// GoogleTest finds this by argument type and prints the case name in failure messages, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const PagingCase& paging, std::ostream* out)
{
    *out << paging.name;
}

class FreestandPagingTest : public FreestandTestFixture, public ::testing::WithParamInterface<PagingCase>
{};

TEST_P(FreestandPagingTest, TheClosedPollReportsPagingOnlyForMoreRowsThanOnePageOfShortAnswersOrNumbers)
{
    const PagingCase& paging = GetParam();
    auto question = paging.make();
    question->setResultsPageSize(paging.pageSize);
    if (paging.resultRows)
        question->setResults(rows(*paging.resultRows));

    // Both close handlers are called directly, with no poll opened. The expected lines are the
    // fixture's "start" and then one report for each handler. Just the first carries the paging
    // flag, while the last stays false even when paging is expected.
    session->closePollingWithResponsesHandler(question);
    session->closePollingResultHandler(question, true);

    const QString flag = paging.paging ? QStringLiteral("true") : QStringLiteral("false");
    EXPECT_EQ(analyticsLines(),
              (QStringList{QStringLiteral("start"), QStringLiteral("pollingClosed\t") + flag + QStringLiteral("\t0"),
                           QStringLiteral("pollingClosed\tfalse\t0")}));
}

// A word cloud is a short answer question with a flag set. It must not count as paged, even with
// 30 rows on pages of 2.
std::shared_ptr<ZRQuestion> wordCloud()
{
    auto question = std::make_shared<ZRShortAnswerQuestion>();
    question->setIsWordCloud(true);
    return question;
}

// Paging needs strictly more rows than fit on a page: 11 rows on pages of 10 give true, 10 rows
// give false. The cases without results use page size 0 and must still give false. Multiple choice
// and hot spot questions exceed their page size here to show that their kind rules paging out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FreestandPagingTest,
    ::testing::Values(
        PagingCase{"MultipleChoice", [] { return colourQuestion(); }, 2, 3, false},
        PagingCase{"HotSpot", [] { return std::make_shared<ZRHotSpotQuestion>(); }, 2, 30, false},
        PagingCase{"WordCloud", wordCloud, 2, 30, false},
        PagingCase{"ShortAnswerOneMoreThanAPage", [] { return std::make_shared<ZRShortAnswerQuestion>(); }, 10, 11,
                   true},
        PagingCase{"ShortAnswerOnePage", [] { return std::make_shared<ZRShortAnswerQuestion>(); }, 10, 10, false},
        PagingCase{"NumericExactlyOnePage", [] { return std::make_shared<ZRNumericResponseQuestion>(); }, 5, 5, false},
        PagingCase{"NumericOneRowMore", [] { return std::make_shared<ZRNumericResponseQuestion>(); }, 5, 6, true},
        PagingCase{"ShortAnswerWithoutResults", [] { return std::make_shared<ZRShortAnswerQuestion>(); }, 0,
                   std::nullopt, false},
        PagingCase{"NumericWithoutResults", [] { return std::make_shared<ZRNumericResponseQuestion>(); }, 0,
                   std::nullopt, false}),
    [](const ::testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

TEST_F(FreestandPollingSessionTest, SendingTheChartFollowsTheSettingOnEveryCall)
{
    // The setting is changed both ways on the same session, so a value remembered from the first
    // call would fail the second check.
    settings.softwareSettings().setFreestandSendChartToParticipants(true);
    EXPECT_TRUE(session->sendChartToParticipants());
    settings.softwareSettings().setFreestandSendChartToParticipants(false);
    EXPECT_FALSE(session->sendChartToParticipants());
}

TEST_F(FreestandPollingSessionTest, TheSharedSessionIsTheInstalledOne)
{
    // Compares addresses, because the shared session must be the very object the fixture installed
    // and not an equal one.
    EXPECT_EQ(&ZRFreestandPollingSession::sharedSession(), session.get());
}

} // namespace
