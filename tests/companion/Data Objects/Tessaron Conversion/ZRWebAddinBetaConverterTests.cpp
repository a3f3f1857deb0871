/*
 * Drives the converter that turns web add-in slide data into questions, using nothing but
 * notifications as input. A test posts slide data to its own notification center, usually followed
 * by the finished notification, and then inspects the calls recorded by a fake slide content, the
 * question stored in the polling session and the converter's list of converted slides. A second
 * fake counts how often the progress display is hidden, which is the signal that a run is over. A
 * table covers the kinds of slide, and two single tests cover an empty run and the detection of
 * word clouds.
 */
#include "Alerts/ZRProgressDisplayProtocol.h"
#include "Data Objects/Tessaron Conversion/ZRPowerPointSlideContentProtocol.h"
#include "Data Objects/Tessaron Conversion/ZRWebAddinBetaConverter.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRWebAddInBetaSlideData.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPolling/ZRVelaPollingSession.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Slides carry the id as 32 bare digits, while the session is asked for the same digits grouped
// 8-4-4-4-12, so the lookup works only if the two forms are reconciled on the way.
const QString kGuid = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
const QString kHyphenated = QStringLiteral("0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D");

// Writes each call down as one line of text, in order, so that a test can compare the whole
// sequence at once. Flags appear as 0 or 1: "updateWordCloud 1 0" means that initial results are
// shown and nothing is reset. The question passed in is not recorded.
class RecordingSlideContent final : public ZRPowerPointSlideContentProtocol
{
public:
    void updateQuestionData(const std::shared_ptr<ZRQuestion>&) override
    {
        calls << QStringLiteral("updateQuestionData");
    }
    void updateCountdownTimer(const std::shared_ptr<ZRQuestion>&) override
    {
        calls << QStringLiteral("updateCountdownTimer");
    }
    void updateCorrectAnswerIndicators(const std::shared_ptr<ZRQuestion>&) override
    {
        calls << QStringLiteral("updateCorrectAnswerIndicators");
    }
    int updateWordCloud(const std::shared_ptr<ZRQuestion>&, bool showInitialResults, bool reset) override
    {
        calls << QStringLiteral("updateWordCloud %1 %2").arg(showInitialResults).arg(reset);
        return 0;
    }
    void addInitialChart(const std::shared_ptr<ZRQuestion>&, bool resetPosition) override
    {
        calls << QStringLiteral("addInitialChart %1").arg(resetPosition);
    }
    void addResponsesOnly(const std::shared_ptr<ZRQuestion>&, const std::optional<ZRResults>& results) override
    {
        // Only the presence of results is recorded, so "addResponsesOnly 0" stands for a call with
        // no results.
        calls << QStringLiteral("addResponsesOnly %1").arg(results.has_value());
    }
    bool runScript(const ZRPowerPointMacro& macro) override
    {
        // The space is added even when there are no parameters. That is why the expected
        // "SendSelectedSlides " ends in a blank.
        calls << macro.name + u' ' + macro.parameters.join(u',');
        return true;
    }

    QStringList calls;
};

class CountingProgressDisplay final : public ZRProgressDisplayProtocol
{
public:
    // Runs the block on the calling thread before returning, so work handed over together with the
    // progress display is complete when the call comes back.
    void showModalProgress(const QString&, std::function<void()> block) override
    {
        if (block)
            block();
    }
    void hideModalProgress() override { ++hides; }

    // Atomic so that the waiting test can read the count even if the hide comes from another
    // thread.
    std::atomic<int> hides = 0;
};

// Expected at the end of each run checked here, including runs in which no slide was converted.
const QStringList kClosingMacros{QStringLiteral("SendCurrentSlideInfo slideConversion"),
                                 QStringLiteral("SendSelectedSlides ")};

// Builds the question JSON with numbered answers: 2 gives "Answer 0" and "Answer 1". These texts
// differ on purpose from those of lines(), so a test can tell which source the answers were taken
// from.
QString multipleChoiceJson(int answers, const QString& chartValueFormat = QStringLiteral("PERCENT"))
{
    QString list;
    for (int index = 0; index < answers; ++index)
        list += (index ? QStringLiteral(",") : QString()) + QStringLiteral("{\"text\": \"Answer %1\"}").arg(index);
    return QStringLiteral("{\"chartType\": \"VERTICAL\", \"chartValueFormat\": \"%1\", \"answers\": [%2]}")
        .arg(chartValueFormat, list);
}

// Builds the options JSON. The countdown time of 20 is present even when the timer is off, so the
// flag alone has to decide whether a countdown is written back.
QString optionsJson(const QString& kind, bool countdown, bool indicators = false)
{
    return QStringLiteral("{\"kind\": \"%1\", \"slideOptions\": {\"hasCountdownTimer\": %2, \"countdownTime\": 20}, "
                          "\"showCorrectAnswerIndicators\": %3}")
        .arg(kind, countdown ? QStringLiteral("true") : QStringLiteral("false"),
             indicators ? QStringLiteral("true") : QStringLiteral("false"));
}

struct ConversionCase {
    const char* name;
    // The rows fill this in order with the id, question JSON, options JSON, question text, answer
    // lines, question type and chart type.
    ZRWebAddInBetaSlideData slide;
    // Write-back calls before the closing macros; empty when the slide is skipped.
    QStringList writeBack;
    // Compared only when the result is a multiple choice question; the other rows hold 0.
    int answers;
    // Not compared for skipped slides, which have no question to ask.
    ZRNumberFormatTag numberFormat;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on
// failure. Without it the struct would be dumped as raw bytes.
void PrintTo(const ConversionCase& conversion, std::ostream* out)
{
    *out << conversion.name;
}

QString lines(int count)
{
    QStringList texts;
    for (int index = 0; index < count; ++index)
        texts << QStringLiteral("Line %1").arg(index);
    return texts.join(u'\n');
}

// Serves both the TEST_P table and the TEST_F tests below. The latter have no parameter and must
// not call GetParam().
class ZRWebAddinBetaConverterTests : public ::testing::TestWithParam<ConversionCase>
{
protected:
    ZRWebAddinBetaConverterTests()
        : m_converter(m_slideContent, m_progress, m_session, m_center)
    {
    }

    // Ends the run and lets the event loop turn until the progress is hidden. Call it once per
    // test: the count is not reset, so a second call could not tell its own hide from the first.
    void finishAndSettle()
    {
        m_center.post(kNotificationBetaAddInSlideDataFinished);
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_progress.hides == 1; }, 2000));
    }

    NotificationCenter m_center;
    RecordingSlideContent m_slideContent;
    CountingProgressDisplay m_progress;
    ZRVelaPollingSession m_session;
    // Declared last because it is constructed from the four members above: they exist before it
    // and are destroyed after it.
    ZRWebAddinBetaConverter m_converter;
};

TEST_P(ZRWebAddinBetaConverterTests, SlideBecomesAQuestionAndIsWrittenBack)
{
    const ConversionCase& conversion = GetParam();
    m_center.post(kNotificationBetaAddInSlideData, conversion.slide);
    finishAndSettle();

    // The order counts as well as the content, since both sides are lists.
    EXPECT_EQ(m_slideContent.calls, conversion.writeBack + kClosingMacros);
    const std::shared_ptr<ZRQuestion> question = m_session.question(kHyphenated);
    // An empty writeBack marks a slide that must be skipped. The early return is needed because
    // the checks further down dereference the question.
    if (conversion.writeBack.isEmpty()) {
        EXPECT_FALSE(question);
        EXPECT_TRUE(m_converter.convertedSlides().isEmpty());
        return;
    }
    ASSERT_TRUE(question);
    // Shared pointers compare by address, so the session and the converter must hold the very same
    // object, not equal copies.
    EXPECT_EQ(m_converter.convertedSlides(), QList<std::shared_ptr<ZRQuestion>>{question});
    EXPECT_EQ(question->questionText(), conversion.slide.questionText);
    EXPECT_EQ(question->chartNumberFormat(), conversion.numberFormat);
    EXPECT_TRUE(question->showsResults());
    if (auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(question.get())) {
        ASSERT_EQ(multipleChoice->answerCount(), conversion.answers);
        EXPECT_EQ(multipleChoice->answer(conversion.answers - 1)->text,
                  QStringLiteral("Line %1").arg(conversion.answers - 1));
    }
}

// The macro gets the id in its bare form, unlike the session lookup. It must stay below kGuid,
// because objects at this scope are initialized in the order of their definitions.
const QString kTables = QStringLiteral("AddTables ") + kGuid;

// The slide's lines decide the answers: 2 in the JSON with 12 lines give 12, and 5 with 2 lines
// give 2. Unreadable options or an unknown chart type do not stop a conversion, but an unreadable
// question does. Tables follow short answer and numeric questions, not word clouds. A missing
// chartValueFormat gives the same one-decimal percentage as PERCENT.
INSTANTIATE_TEST_SUITE_P(
    Slides, ZRWebAddinBetaConverterTests,
    ::testing::Values(
        ConversionCase{"multipleChoiceWithMoreLinesThanAnswers",
                       {kGuid, multipleChoiceJson(2), optionsJson(QStringLiteral("MULTIPLE_CHOICE"), false),
                        QStringLiteral("Colour?"), lines(12), QStringLiteral("MULTIPLE_CHOICE"),
                        QStringLiteral("VERTICAL")},
                       {QStringLiteral("updateQuestionData"), QStringLiteral("addInitialChart 0")},
                       12,
                       ZRNumberFormatTag::percentOneDecimal},
        ConversionCase{"multipleChoiceWithFewerLinesThanAnswers",
                       {kGuid, multipleChoiceJson(5), optionsJson(QStringLiteral("MULTIPLE_CHOICE"), false, true),
                        QStringLiteral("Colour?"), lines(2), QStringLiteral("MULTIPLE_CHOICE"),
                        QStringLiteral("not a chart")},
                       {QStringLiteral("updateQuestionData"), QStringLiteral("updateCorrectAnswerIndicators"),
                        QStringLiteral("addInitialChart 0")},
                       2,
                       ZRNumberFormatTag::percentOneDecimal},
        ConversionCase{"pieChartGetsResponsesOnly",
                       {kGuid, multipleChoiceJson(2, QStringLiteral("COUNT")), QStringLiteral("not options"),
                        QStringLiteral("Colour?"), lines(2), QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("PIE")},
                       {QStringLiteral("updateQuestionData"), QStringLiteral("addResponsesOnly 0")},
                       2,
                       ZRNumberFormatTag::count},
        ConversionCase{"shortAnswerWithCountdownGetsTables",
                       {kGuid, QStringLiteral("{}"), optionsJson(QStringLiteral("SHORT_ANSWER"), true),
                        QStringLiteral("Why?"), QString(), QStringLiteral("SHORT_ANSWER"),
                        QStringLiteral("RESULTS_ONLY")},
                       {QStringLiteral("updateQuestionData"), QStringLiteral("updateCountdownTimer"),
                        QStringLiteral("addResponsesOnly 0"), kTables},
                       0,
                       ZRNumberFormatTag::percentOneDecimal},
        ConversionCase{"numericResponseGetsTables",
                       {kGuid, QStringLiteral("{\"chartValueFormat\": \"COUNT\"}"),
                        optionsJson(QStringLiteral("NUMERIC_RESPONSE"), false), QStringLiteral("How many?"), QString(),
                        QStringLiteral("NUMERIC_RESPONSE"), QStringLiteral("VERTICAL")},
                       {QStringLiteral("updateQuestionData"), QStringLiteral("addInitialChart 0"), kTables},
                       0,
                       ZRNumberFormatTag::count},
        ConversionCase{"wordCloudIsRedrawnWithoutTables",
                       {kGuid, QStringLiteral("{}"), optionsJson(QStringLiteral("SHORT_ANSWER"), false),
                        QStringLiteral("A word?"), QString(), QStringLiteral("WORDCLOUD"), QStringLiteral("VERTICAL")},
                       {QStringLiteral("updateQuestionData"), QStringLiteral("updateWordCloud 1 0")},
                       0,
                       ZRNumberFormatTag::percentOneDecimal},
        ConversionCase{"hotSpotIsSkipped",
                       {kGuid, QStringLiteral("{}"), QString(), QStringLiteral("Where?"), QString(),
                        QStringLiteral("HOTSPOT"), QStringLiteral("VERTICAL")},
                       {},
                       0,
                       ZRNumberFormatTag::percent},
        ConversionCase{"undecodableQuestionIsSkipped",
                       {kGuid, QStringLiteral("{ not json"), QString(), QStringLiteral("Colour?"), lines(2),
                        QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("VERTICAL")},
                       {},
                       0,
                       ZRNumberFormatTag::percent}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// Without any slide there is nothing to write back, but both closing macros must still run and the
// progress must still go away.
TEST_F(ZRWebAddinBetaConverterTests, FinishedWithoutSlidesStillAsksAgainAndHidesTheProgress)
{
    finishAndSettle();
    EXPECT_EQ(m_slideContent.calls, kClosingMacros);
}

TEST_F(ZRWebAddinBetaConverterTests, WordCloudSlideBecomesAWordCloudQuestionWhateverItsJsonCallsIt)
{
    // One JSON leaves the kind out and the other names it, yet both must end the same way, because
    // the slide's own question type is WORDCLOUD.
    for (const QString& json : {QStringLiteral("{}"), QStringLiteral("{\"kind\": \"WORDCLOUD\"}")}) {
        // Both passes use the same id. Without clearing, the second lookup could find the question
        // left by the first.
        m_session.clearQuestions();
        m_center.post(kNotificationBetaAddInSlideData,
                      ZRWebAddInBetaSlideData{kGuid, json, QString(), QStringLiteral("A word?"), QString(),
                                              QStringLiteral("WORDCLOUD"), QStringLiteral("VERTICAL")});
        // Read right after the post, with no wait and no finished notification, so the question
        // has to be in the session by the time post() returns.
        const auto question = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(m_session.question(kHyphenated));
        ASSERT_TRUE(question) << json.toStdString();
        EXPECT_TRUE(question->isWordCloud());
    }
}

} // namespace
