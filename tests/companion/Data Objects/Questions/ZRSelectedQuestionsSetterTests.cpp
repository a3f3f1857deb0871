/*
 * Checks that setting a value on ZRSelectedQuestions changes the selected questions and sends the
 * right PowerPoint macros in the right order. The calls run through the real proxy and script
 * runner into the fake, which records them; the tests shorten each record to a macro name and a
 * slide letter and compare whole lists. A table covers one setter per row, and separate tests
 * cover empty values, limits that push each other, chart refreshes, shared colours and the answers
 * of a single choice question. Recorded calls pile up until they are cleared, so a test clears
 * them after building its selection.
 */
#include "SelectedQuestionsFixture.h"

#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKDataObjects/ZRXMLValues.h"

#include <QJsonArray>

#include <functional>

namespace {

using namespace TestQuestions;

// Lower-case identifiers: the slides must be named in capitals without hyphens.
const QString kChoiceA = QStringLiteral("0a1b2c3d-4e5f-4a7b-8c9d-0e1f2a3b4c5d");
const QString kChoiceB = QStringLiteral("1b2c3d4e-5f6a-4b8c-9d0e-1f2a3b4c5d6e");
const QString kText = QStringLiteral("2c3d4e5f-6a7b-4c9d-8e1f-2a3b4c5d6e7f");
const QString kNumber = QStringLiteral("3d4e5f6a-7b8c-4d0e-9f2a-3b4c5d6e7f80");

// Works on a copy because remove() changes the string in place.
// 0a1b2c3d-4e5f-4a7b-8c9d-0e1f2a3b4c5d becomes 0A1B2C3D4E5F4A7B8C9D0E1F2A3B4C5D.
QString slideId(const QString& guid)
{
    return QString(guid).remove(u'-').toUpper();
}

// A call without parameters gives an empty list. A value that is not a string becomes an empty
// string and keeps its place, so the positions the checks rely on do not shift.
QStringList parameters(const QJsonObject& call)
{
    QStringList list;
    for (const auto& value : call.value(QStringLiteral("parameters")).toArray())
        list << value.toString();
    return list;
}

// "Name ID" for each call, ID being the letter of the slide the first parameter names.
QStringList callSummary(const QList<QJsonObject>& calls)
{
    // Keyed by the form used in the macro calls, so a slide named with hyphens or in lower case
    // finds no letter and shows up as a question mark.
    const QHash<QString, QString> letters{
        {slideId(kChoiceA), QStringLiteral("A")},
        {slideId(kChoiceB), QStringLiteral("B")},
        {slideId(kText), QStringLiteral("T")},
        {slideId(kNumber), QStringLiteral("N")},
    };
    QStringList summary;
    for (const QJsonObject& call : calls) {
        const QStringList list = parameters(call);
        // Reading the first parameter through value() makes a call without any parameters come out
        // with a question mark too, instead of failing on the index.
        summary << call.value(QStringLiteral("name")).toString() + u' '
                + letters.value(list.value(0), QStringLiteral("?"));
    }
    return summary;
}

// The question list XML an "UpdateQuestionXML" call carries, read back.
std::shared_ptr<ZRQuestion> pushedQuestion(const QJsonObject& call)
{
    // The XML is the second parameter and is encoded for the macro, so it has to be decoded before
    // it can be parsed. The result is null when the list holds no question, and it is a new
    // object, not the one in the selection.
    const ZRQuestionList list(powerPointDecodedString(parameters(call).value(1)));
    return list.questions().isEmpty() ? nullptr : list.questions().first();
}

// Supplies four questions of three kinds, so a setter that concerns only some kinds can be told
// from one that concerns them all.
class SelectedQuestionsSetterTest : public SelectedQuestionsFixture
{
protected:
    void SetUp() override
    {
        // A failure here makes the test framework skip the test body, so no test runs against a
        // fake that could not be set up.
        ASSERT_TRUE(fake.isValid());
        makeSelection();
    }

    // Fresh questions: two multiple choice, a short answer and a numeric response, each with a
    // vertical chart and a 30 s countdown.
    void makeSelection()
    {
        a = choice(kChoiceA);
        b = choice(kChoiceB);
        text = shortAnswer(kText);
        number = numeric(kNumber);
        // The shared starting state: charts are vertical and the countdown is 30, so the rows that
        // set a pie or horizontal chart or 45 seconds make a real change.
        for (const auto& question : QList<std::shared_ptr<ZRQuestion>>{a, b, text, number}) {
            question->setChartType(ZRResultsChartType::vertical);
            question->setHasCountdownTimer(true);
            question->setCountdownTime(30);
        }
        // Starts switched off, because the row for this setting switches it on.
        a->setUseBulletsOnChart(false);
        b->setUseBulletsOnChart(false);
        // The order A, B, T, N is also the order in which the expected calls are listed.
        model = select({a, b, text, number});
        // Drops whatever was recorded while the questions were set up, so the next summary begins
        // with the setter under test.
        clearCalls();
    }

    // Shared with the model, so a test can change a question directly, without macro calls, and
    // can read back what a setter stored.
    std::shared_ptr<ZRMultipleChoiceQuestion> a;
    std::shared_ptr<ZRMultipleChoiceQuestion> b;
    std::shared_ptr<ZRShortAnswerQuestion> text;
    std::shared_ptr<ZRNumericResponseQuestion> number;
    std::unique_ptr<ZRSelectedQuestions> model;
};

// One setter over the selection: what it is given, the calls the fake receives in order and
// what each call must carry.
struct SetterCase {
    // Shown in the trace when the row fails.
    const char* name;
    std::function<void(ZRSelectedQuestions&)> apply;
    // The complete expected list in the form callSummary() gives, so an extra, missing or
    // misplaced call fails the row.
    QStringList calls;
    // Runs for each call of the row, so it has to tell the macros apart when they carry different
    // parameters. May be null when the order of calls is all the row checks.
    std::function<void(const QJsonObject& call)> check;
};

// Finishes one slide before it starts the next: the names AddChart and UpdateChartType over A and
// B give AddChart A, UpdateChartType A, AddChart B, UpdateChartType B.
QStringList perQuestion(const QStringList& names, const QStringList& slides)
{
    QStringList calls;
    for (const QString& slide : slides) {
        for (const QString& name : names)
            calls << name + u' ' + slide;
    }
    return calls;
}

// The letters callSummary() uses, in selection order.
const QStringList kAll{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("T"), QStringLiteral("N")};
const QStringList kChoices{QStringLiteral("A"), QStringLiteral("B")};
const QString kPush = QStringLiteral("UpdateQuestionXML");
const QString kChart = QStringLiteral("AddChart");
const QString kChartType = QStringLiteral("UpdateChartType");

// Lets a check pick out one macro from a row that sends several.
bool is(const QJsonObject& call, const QString& name)
{
    return call.value(QStringLiteral("name")).toString() == name;
}

QList<SetterCase> setterCases()
{
    using SQ = ZRSelectedQuestions;
    // The rows also fix where the question's XML goes among the other macros. Switching the
    // countdown off sends the XML before the timer is removed, while a new countdown time adds the
    // timer first. Setting the label colour while scheme colours are in use sends the XML alone
    // and redraws no chart. Requiring all correct answers reaches only the short answer, since the
    // two choice questions here allow one answer.
    return {
        {"correctPoints", [](SQ& m) { m.setCorrectPoints(5); }, perQuestion({kPush}, kAll),
         [](const QJsonObject& call) {
             // The parameter count is fixed because the other checks address parameters by
             // position.
             ASSERT_EQ(parameters(call).size(), 8);
             // Has to come before the next line, which would otherwise dereference a null
             // question. The assertion leaves only this lambda, so the row goes on with its next
             // call.
             ASSERT_TRUE(pushedQuestion(call));
             EXPECT_EQ(pushedQuestion(call)->correctPoints(), 5);
         }},
        {"incorrectPoints", [](SQ& m) { m.setIncorrectPoints(-2.5); }, perQuestion({kPush}, kAll),
         [](const QJsonObject& call) { EXPECT_EQ(pushedQuestion(call)->incorrectPoints(), -2.5); }},
        {"anonymous", [](SQ& m) { m.setAnonymous(true); }, perQuestion({kPush}, kAll),
         [](const QJsonObject& call) { EXPECT_TRUE(pushedQuestion(call)->anonymous()); }},
        {"firstResponseOnly", [](SQ& m) { m.setFirstResponseOnly(true); }, perQuestion({kPush}, kAll),
         [](const QJsonObject& call) { EXPECT_TRUE(pushedQuestion(call)->firstResponseOnly()); }},
        {"showAdvancedScoring", [](SQ& m) { m.setShowAdvancedScoring(true); }, perQuestion({kPush}, kAll),
         [](const QJsonObject& call) { EXPECT_TRUE(pushedQuestion(call)->showAdvancedScoring()); }},
        {"hasCountdownTimer off", [](SQ& m) { m.setHasCountdownTimer(false); },
         perQuestion({kPush, QStringLiteral("RemoveCountdownTimer")}, kAll), nullptr},
        {"countdownTime", [](SQ& m) { m.setCountdownTime(45); },
         perQuestion({QStringLiteral("AddCountdownTimer"), kPush}, kAll),
         [](const QJsonObject& call) {
             if (is(call, QStringLiteral("AddCountdownTimer"))) {
                 // Leaves out the slide's identifier, which the summary has already checked. The
                 // 45 differs from the 30 the questions start with.
                 EXPECT_EQ(parameters(call).mid(1), (QStringList{QStringLiteral("0"), QStringLiteral("45")}));
             } else {
                 EXPECT_EQ(pushedQuestion(call)->countdownTime(), 45);
             }
         }},
        {"showResults during polling", [](SQ& m) { m.setShowResults(ZRShowResultsType::duringPolling); },
         perQuestion({kPush}, kAll), [](const QJsonObject& call) { EXPECT_EQ(parameters(call)[4], kXMLTrueValue); }},
        {"correctAnswerIndicators", [](SQ& m) { m.setCorrectAnswerIndicators(true); },
         perQuestion({QStringLiteral("AddCorrectAnswerIndicatorToSlide"), kPush}, kChoices)
             + perQuestion({kPush}, {QStringLiteral("T"), QStringLiteral("N")}),
         [](const QJsonObject& call) {
             if (is(call, QStringLiteral("AddCorrectAnswerIndicatorToSlide"))) {
                 // One digit for each answer: the choice questions have three answers and none is
                 // marked correct. An answer marked at index 2 of four would give 0010.
                 EXPECT_EQ(parameters(call)[2], QStringLiteral("000"));
             } else {
                 EXPECT_TRUE(pushedQuestion(call)->showCorrectAnswerIndicators());
             }
         }},
        {"requireAllCorrect", [](SQ& m) { m.setRequireAllCorrect(true); }, perQuestion({kPush}, {QStringLiteral("T")}),
         nullptr},
        {"chartValueFormat count", [](SQ& m) { m.setChartValueFormat(ZRChartValueFormatType::count); },
         perQuestion({kChart, kChartType, kPush}, kAll),
         [](const QJsonObject& call) {
             // The same format code travels at index 4 of the chart macro and index 2 of the XML
             // macro. Both are checked, as a change to one parameter list does not move the other.
             if (is(call, kChart)) {
                 EXPECT_EQ(parameters(call)[4], QStringLiteral("3"));
             } else if (is(call, kPush)) {
                 EXPECT_EQ(parameters(call)[2], QStringLiteral("3"));
             }
         }},
        {"chartColorType defined", [](SQ& m) { m.setChartColorType(ZRChartColorType::defined); },
         perQuestion({kChart, kChartType, kPush}, kAll),
         [](const QJsonObject& call) {
             if (is(call, kChart)) {
                 EXPECT_EQ(parameters(call)[6], QStringLiteral("DEFINED"));
             } else if (is(call, kPush)) {
                 EXPECT_EQ(parameters(call)[6], QStringLiteral("DEFINED"));
             }
         }},
        {"definedLabelColor with scheme colours", [](SQ& m) { m.setDefinedLabelColor(QColor(Qt::red)); },
         perQuestion({kPush}, kAll), nullptr},
        {"useBulletsOnChart", [](SQ& m) { m.setUseBulletsOnChart(true); },
         perQuestion({kChart, kChartType, kPush}, kChoices),
         [](const QJsonObject& call) {
             if (is(call, kPush)) {
                 // Checked in the XML macro only; for the chart macros of this row the order is
                 // enough.
                 EXPECT_EQ(parameters(call)[3], QStringLiteral("1"));
             }
         }},
        {"bulletStyle", [](SQ& m) { m.setBulletStyle(1); },
         perQuestion({QStringLiteral("ChangeBulletStyle"), kPush, kChart, kChartType}, kChoices),
         [](const QJsonObject& call) {
             if (is(call, QStringLiteral("ChangeBulletStyle"))) {
                 EXPECT_EQ(parameters(call)[1], QStringLiteral("1"));
             }
         }},
        {"chartType pie", [](SQ& m) { m.setChartType(ZRResultsChartType::pie); },
         perQuestion({kChart, kChartType, kPush}, kChoices),
         [](const QJsonObject& call) {
             if (is(call, kChart)) {
                 // The chart macro carries the chart type at index 3 and the type macro carries it
                 // at index 1, and the two must agree.
                 EXPECT_EQ(parameters(call)[3], QStringLiteral("3"));
                 EXPECT_EQ(parameters(call)[8], kXMLFalseValue) << "vertical to pie keeps the position";
             } else if (is(call, kChartType)) {
                 EXPECT_EQ(parameters(call)[1], QStringLiteral("3"));
             }
         }},
        {"chartType horizontal", [](SQ& m) { m.setChartType(ZRResultsChartType::horizontal); },
         perQuestion({kChart, QStringLiteral("ReAlignHorizontalChartForSlide"), kChartType, kPush}, kChoices),
         [](const QJsonObject& call) {
             if (is(call, kChart)) {
                 // Changing from vertical to horizontal sets the flag that staying vertical or
                 // going to pie leaves false, and it brings the extra realign call between drawing
                 // the chart and updating its type.
                 EXPECT_EQ(parameters(call)[8], kXMLTrueValue);
             }
         }},
        {"caseSensitive", [](SQ& m) { m.setCaseSensitive(true); }, perQuestion({kPush}, {QStringLiteral("T")}),
         nullptr},
        {"keywords", [](SQ& m) { m.setKeywords(QStringLiteral("  red ;;blue\n; ;")); },
         perQuestion({kPush}, {QStringLiteral("T")}),
         [](const QJsonObject& call) {
             // Splitting at the semicolons gives five pieces: red with spaces around it, an empty
             // one, blue with a line break, a blank and another empty one. Trimming them and
             // dropping the empty ones leaves red and blue.
             const auto pushed = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(pushedQuestion(call));
             ASSERT_TRUE(pushed);
             EXPECT_EQ(pushed->keywords(), (QStringList{QStringLiteral("red"), QStringLiteral("blue")}));
         }},
        {"numericScoringMethod", [](SQ& m) { m.setNumericScoringMethod(ZRNumericScoringMethod::range); },
         perQuestion({kPush}, {QStringLiteral("N")}), nullptr},
        {"correctValue", [](SQ& m) { m.setCorrectValue(2.5); }, perQuestion({kPush}, {QStringLiteral("N")}), nullptr},
        {"updateQuestionsData", [](SQ& m) { m.updateQuestionsData(); }, perQuestion({kPush}, kAll), nullptr},
    };
}

// Compares the full list of calls first and then looks into the parameters of each call.
TEST_F(SelectedQuestionsSetterTest, EachSetterPushesEveryQuestionItConcernsInOrder)
{
    for (const SetterCase& row : setterCases()) {
        SCOPED_TRACE(row.name);
        // New questions for each row, so a value set by an earlier row cannot change which calls a
        // later one makes.
        makeSelection();
        row.apply(*model);
        const QList<QJsonObject> calls = macroCalls();
        EXPECT_EQ(callSummary(calls), row.calls);
        for (const QJsonObject& call : calls) {
            // The fake records a flag with each call, so a call that was received but did not run
            // fails here although its name and slide match.
            EXPECT_TRUE(call.value(QStringLiteral("ran")).toBool());
            if (row.check)
                row.check(call);
        }
    }
}

// These setters treat a missing value as nothing to do and send no macro, which suits a control
// that shows a mixed selection. That does not hold for each setter: a missing scoring method or
// missing points are stored.
TEST_F(SelectedQuestionsSetterTest, NoneChangesNothing)
{
    model->setCorrectPoints(std::nullopt);
    model->setAnonymous(std::nullopt);
    model->setCountdownTime(std::nullopt);
    model->setShowResults(std::nullopt);
    model->setChartType(std::nullopt);
    model->setDefinedLabelColor(std::nullopt);
    model->setDefinedColors({});
    EXPECT_TRUE(macroCalls().isEmpty());
}

// Looks at the stored values instead of the macros, partly through the session, to show that the
// session's questions receive them.
TEST_F(SelectedQuestionsSetterTest, ValuesLandInTheSessionsQuestions)
{
    model->setShowResults(ZRShowResultsType::hide);
    EXPECT_FALSE(session->question(kChoiceA)->showsResults());
    // Both polling choices count as showing results; only hide turns them off.
    model->setShowResults(ZRShowResultsType::afterPolling);
    EXPECT_TRUE(session->question(kNumber)->showsResults());

    model->setChartValueFormat(ZRChartValueFormatType::count);
    // The number format of the chart follows the value format in both directions, without being
    // set by itself.
    EXPECT_EQ(a->chartNumberFormat(), ZRNumberFormatTag::count);
    model->setChartValueFormat(ZRChartValueFormatType::percent);
    EXPECT_EQ(a->chartNumberFormat(), ZRNumberFormatTag::percent);

    number->setMinValue(0);
    number->setMaxValue(20);
    // The new minimum of 50 lies above the maximum of 20, so the maximum is raised with it and the
    // range becomes 50 to 50.
    model->setMinValue(50);
    EXPECT_EQ(std::pair(number->minValue(), number->maxValue()), std::pair(50.0, 50.0));
    number->setMinValue(10);
    number->setMaxValue(20);
    // The reverse case: a maximum of 5 under a minimum of 10 pulls the minimum down, giving 5 to
    // 5. The range is set back to 10 to 20 first, as the earlier step left both ends at 50.
    model->setMaxValue(5);
    EXPECT_EQ(std::pair(number->minValue(), number->maxValue()), std::pair(5.0, 5.0));

    number->setScoringMethod(ZRNumericScoringMethod::exactValue);
    // Here a missing value is stored and clears the method, unlike the setters that ignore it.
    model->setNumericScoringMethod(std::nullopt);
    EXPECT_EQ(number->scoringMethod(), std::nullopt);

    model->setKeywords({});
    EXPECT_TRUE(text->keywords().isEmpty());
    // The setters used above leave the countdown at its starting value.
    EXPECT_EQ(model->countdownTime(), 30);
}

TEST_F(SelectedQuestionsSetterTest, ChartTypeLeavesQuestionsWithoutAChartOut)
{
    // Set directly on the questions, so neither change is recorded as a call.
    a->setChartType(ZRResultsChartType::unknown);
    b->setChartType(ZRResultsChartType::horizontal);
    model->setChartType(ZRResultsChartType::horizontal);
    // A has no chart type and gets no call at all. B is horizontal already, so the realign call
    // that a change from vertical brings is absent.
    EXPECT_EQ(callSummary(macroCalls()), perQuestion({kChart, kChartType, kPush}, {QStringLiteral("B")}))
        << "horizontal to horizontal keeps the position";
    EXPECT_EQ(a->chartType(), ZRResultsChartType::unknown);
}

TEST_F(SelectedQuestionsSetterTest, ChartRefreshDependsOnWhatTheQuestionHolds)
{
    // Prepares two exceptions to the usual refresh: a question without a chart type, and one with
    // results that is shown as responses only.
    text->setChartType(ZRResultsChartType::unknown);
    number->setResults(ZRResults({ZRResult(QStringLiteral("4"), 3, false)}, 3));
    number->setChartType(ZRResultsChartType::resultsOnly);
    model->setChartColorType(ZRChartColorType::scheme);
    const QStringList calls = callSummary(macroCalls());
    // A and B take three calls each, which fills indexes 0 to 5, so the calls for T start at index
    // 6.
    EXPECT_EQ(calls.mid(6),
              (QStringList{QStringLiteral("UpdateChartType T"), QStringLiteral("UpdateQuestionXML T"),
                           QStringLiteral("AddResponsesOnly N"), QStringLiteral("UpdateChartType N"),
                           QStringLiteral("UpdateQuestionXML N")}))
        << "no chart drawn without a chart type; results drawn as the question shows them";
    // Index 6 is the type update for T. It is still sent when no chart is drawn.
    EXPECT_EQ(parameters(macroCalls()[6]).value(1), QStringLiteral("0"));
}

// The given list is laid over each question's own colours, and only a question whose list really
// changes is sent to PowerPoint.
TEST_F(SelectedQuestionsSetterTest, DefinedColorsPushOnlyTheQuestionsTheyChange)
{
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (const auto& question : QList<std::shared_ptr<ZRQuestion>>{a, b, text, number})
        question->chartSettings().setDefinedColors(colors);
    // B already holds black at index 1, the one position where the new list differs from the
    // others, so the first call must leave it alone.
    b->chartSettings().setDefinedColors(QList<QColor>{Qt::red, Qt::black, Qt::blue, Qt::yellow});
    b->chartSettings().setChartColorType(ZRChartColorType::defined);

    // Index 1 turns green into black, index 3 is empty and keeps yellow, and cyan at index 4 falls
    // outside the four colours and does not lengthen the list.
    model->setDefinedColors({QColor(Qt::red), QColor(Qt::black), QColor(Qt::blue), std::nullopt, QColor(Qt::cyan)});
    EXPECT_EQ(callSummary(macroCalls()),
              (QStringList{QStringLiteral("UpdateQuestionXML A"), QStringLiteral("UpdateQuestionXML T"),
                           QStringLiteral("UpdateQuestionXML N")}))
        << "B already held the colours; index 4 is beyond every list";
    EXPECT_EQ(a->chartSettings().definedColors(), (QList<QColor>{Qt::red, Qt::black, Qt::blue, Qt::yellow}));

    clearCalls();
    // Only index 3 changes, now for B as well. A uses other colours for its chart and sends its
    // XML alone, while B also redraws, with the XML going before the chart.
    model->setDefinedColors({std::nullopt, std::nullopt, std::nullopt, QColor(Qt::magenta)});
    EXPECT_EQ(callSummary(macroCalls()).mid(0, 4),
              (QStringList{QStringLiteral("UpdateQuestionXML A"), QStringLiteral("UpdateQuestionXML B"),
                           QStringLiteral("AddChart B"), QStringLiteral("UpdateChartType B")}))
        << "a question with defined colours redraws its chart";
}

// One choice question with four answers, the case in which answers can be edited by index. The
// framework builds a new fixture for each test, so the question starts afresh each time.
class SingleChoiceTest : public SelectedQuestionsFixture
{
protected:
    void SetUp() override
    {
        // Answers 0 and 2 are correct at the start, which the tests read as true, false, true,
        // false.
        question->setCorrect(true, 0);
        question->setCorrect(true, 2);
        // The chart is coloured by correctness and the indicators are shown, so a change of the
        // correct answers has something to redraw on the slide besides the XML.
        question->chartSettings().setChartColorType(ZRChartColorType::correctIncorrect);
        question->setChartType(ZRResultsChartType::vertical);
        question->setShowsCorrectAnswerIndicators(true);
        model = select({question});
        clearCalls();
    }

    // Reads the question itself rather than the model, so a test sees what was stored even when
    // the model's getters would fall back.
    QList<bool> correctFlags() const
    {
        QList<bool> flags;
        for (const ZRAnswer& answer : question->answers())
            flags << answer.correct;
        return flags;
    }

    // Made before SetUp() runs, which fills it in and hands it to the model.
    std::shared_ptr<ZRMultipleChoiceQuestion> question = choice(kChoiceA, 4);
    std::unique_ptr<ZRSelectedQuestions> model;
};

TEST_F(SingleChoiceTest, CorrectAnswersOfTheOneQuestion)
{
    // With the last argument true the answer replaces the earlier ones: answer 0 loses its mark
    // and only answer 2 stays correct.
    model->setCorrectAnswer(2, true, true);
    EXPECT_EQ(correctFlags(), (QList<bool>{false, false, true, false}));
    EXPECT_EQ(callSummary(macroCalls()),
              (QStringList{QStringLiteral("UpdateQuestionXML A"), QStringLiteral("AddCorrectAnswerIndicatorToSlide A"),
                           QStringLiteral("AddChart A"), QStringLiteral("UpdateChartType A")}));
    // Index 1 in the list of calls is the indicator macro. Its digits follow the answers, so a
    // mark on index 2 alone reads 0010.
    EXPECT_EQ(parameters(macroCalls()[1]).value(2), QStringLiteral("0010"));

    // With the last argument false the answer is added, so answers 1 and 2 are both correct.
    model->setCorrectAnswer(1, true, false);
    EXPECT_EQ(correctFlags(), (QList<bool>{false, true, true, false}));
    model->clearCorrectAnswers();
    EXPECT_EQ(correctFlags(), (QList<bool>{false, false, false, false}));

    model->setPoints(3, 12.0);
    EXPECT_EQ(question->points(3), 12.0);
    // A missing value removes the points instead of being ignored.
    model->setPoints(3, std::nullopt);
    EXPECT_EQ(question->points(3), std::nullopt);
}

// Tries the first index past the end, a negative one and one far beyond. The question must stay as
// it was, with no macro sent.
TEST_F(SingleChoiceTest, AnswerIndexesOutsideTheAnswersAreLoggedAndIgnored)
{
    for (const int index : {4, -1, 100}) {
        SCOPED_TRACE(index);
        clearCalls();
        // The log keeps growing over the loop, so its size is taken anew for each index.
        const qsizetype linesBefore = logger.entries().size();
        model->setCorrectAnswer(index, true, true);
        model->setPoints(index, 5.0);
        EXPECT_EQ(correctFlags(), (QList<bool>{true, false, true, false}));
        EXPECT_TRUE(macroCalls().isEmpty());
        const auto entries = logger.entries();
        // Two refused calls, one entry each. The assertion also makes sure there is a last entry
        // before it is read.
        ASSERT_EQ(entries.size(), linesBefore + 2);
        EXPECT_EQ(entries.last().level, ZRLogLevel::error);
    }
    // Index 100 has not made the list of answers grow.
    EXPECT_EQ(question->answerCount(), 4);
}

// With two choice questions an index does not say whose answer is meant, so the three operations
// change nothing and send nothing.
TEST_F(SingleChoiceTest, AnswerOperationsNeedExactlyOneChoiceQuestion)
{
    const auto two = select({question, choice(kChoiceB)});
    // The second selection is built after SetUp() has cleared the calls, so they are cleared once
    // more.
    clearCalls();
    two->setCorrectAnswer(1, true, true);
    two->clearCorrectAnswers();
    two->setPoints(1, 3.0);
    EXPECT_EQ(correctFlags(), (QList<bool>{true, false, true, false}));
    EXPECT_EQ(question->points(1), std::nullopt);
    EXPECT_TRUE(macroCalls().isEmpty());
}

} // namespace
