/*
 * Checks which PowerPoint macros ZRPowerPointProxy sends, with which parameters and in what order,
 * when slides, charts, tables, indicators, timers and word clouds are added or updated. The
 * table-driven macro cases build a question, let run() perform an operation on a proxy made from
 * the fixture's services, and pass the recorded macros to expectMacros(). Their expected list is
 * built after the operation and from the same question object, so a change the operation made to
 * the question shows up in it too. Other tests look at side effects: the chart generator's state,
 * log entries, and picture files with their permission bits. State in m_settings, m_runner or
 * m_chartGenerator has to be set before the call it should influence.
 */
#include "ProxyOperationsFixture.h"
#include "support/ScopedUmask.h"

#include "PowerPoint Setup/ZRResultSlideData.h"
#include "ZKDataObjects/ZRHorizontalChartData.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <functional>
#include <utility>

namespace {

// One GUID in two spellings. Questions are given the dashed lower-case form, while macros must
// carry it without dashes and in upper case, so "0f8fad5b-d9cb-..." is expected as
// "0F8FAD5BD9CB...". Change both constants together.
const QString kGuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
const QString kId = QStringLiteral("0F8FAD5BD9CB469FA16570867728950E");
// Stands for the path of a picture file that must exist.
const QString kAnyPicture = QStringLiteral("<picture>");

using Question = std::shared_ptr<ZRQuestion>;
using MacroList = QList<ZRPowerPointMacro>;

// Gives a question whose settings can be recognised in the macros: four answers, the second one
// correct, and bullet style 2. The chart type is a parameter because it decides which macros
// follow AddSlide.
std::shared_ptr<ZRMultipleChoiceQuestion> multipleChoice(ZRResultsChartType chartType = ZRResultsChartType::vertical)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setGuid(kGuid);
    // The quotation marks make the text need care: AddSlide is expected to carry it encoded, while
    // the bullet style log line is expected to show it as written here.
    question->setQuestionText(QStringLiteral("Which \"one\"?"));
    for (const char* text : {"Red", "Green", "Blue", "Black"})
        question->addAnswer(ZRAnswer(QString::fromUtf8(text)));
    // The index counts from zero, so this marks "Green". That is where the "0100" in the indicator
    // macros comes from: four answers, with a 1 in the second place.
    question->setCorrect(true, 1);
    // A value other than 0, because AddSlide is expected to carry "0" for the short answer and
    // numeric questions, and the two outcomes must differ.
    question->setBulletStyle(2);
    question->setChartType(chartType);
    return question;
}

// The word cloud flag changes the slide type as well as the drawing: the same question is sent as
// "ShortAnswerSlide" without it and as "WordCloudSlideV2" with it.
std::shared_ptr<ZRShortAnswerQuestion> shortAnswer(bool wordCloud = false)
{
    auto question = std::make_shared<ZRShortAnswerQuestion>();
    question->setGuid(kGuid);
    question->setQuestionText(QStringLiteral("Why?"));
    question->setIsWordCloud(wordCloud);
    // Pie is chosen on purpose against the expected result. The chart of a short answer is drawn
    // as vertical bars, so chart code 0 and layout 0 are expected, where a multiple choice pie
    // gives 3 and 2.
    question->setChartType(ZRResultsChartType::pie);
    return question;
}

std::shared_ptr<ZRNumericResponseQuestion> numeric()
{
    auto question = std::make_shared<ZRNumericResponseQuestion>();
    question->setGuid(kGuid);
    question->setQuestionText(QStringLiteral("How many?"));
    // As with the short answer, the type set here differs from the one drawn: the generator is
    // expected to end at layout 0, while a horizontal multiple choice chart gives layout 5.
    question->setChartType(ZRResultsChartType::horizontal);
    return question;
}

// Wraps the question in a list of one and encodes its XML as the macros carry it. The text
// reflects the question at the moment of the call, so a question changed after its macro was sent
// gives a different string.
QString xml(const Question& question)
{
    return powerPointEncodedString(ZRQuestionList({question}).xmlString());
}

// Builds the expected AddSlide call: slide type, id, question text, answers, XML, a fixed "false"
// and the bullet style. Question text, answers and XML are encoded; the answers come in as plain
// text, one per line, and are empty for questions without choices.
ZRPowerPointMacro addSlide(const Question& question, const QString& answers, const QString& bulletStyle)
{
    return {QStringLiteral("AddSlide"),
            {textForSlideType(question->slideType()), kId, powerPointEncodedString(question->questionText()),
             powerPointEncodedString(answers), xml(question), QStringLiteral("false"), bulletStyle}};
}

// Builds the expected AddChart call for a question with default chart settings, which is why the
// colour type is "SCHEME" and the list of colours is empty. The codes used below are 0 for
// vertical, 1 for horizontal, 3 for pie and 5 for doughnut. The last parameter tells whether a
// reset was asked for.
ZRPowerPointMacro addChart(const QString& questionType, const QString& chartCode, const QString& reset)
{
    return {QStringLiteral("AddChart"),
            {kId, questionType, kAnyPicture, chartCode, QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("SCHEME"), QString(), reset}};
}

ZRPowerPointMacro macro(const char* name, QStringList parameters = {})
{
    return {QString::fromUtf8(name), std::move(parameters)};
}

// Expected calls shared by several cases. They copy kId and kAnyPicture while static objects are
// initialised, which works because objects in one source file are initialised in the order of
// their definitions; keep these below the constants they use.
const ZRPowerPointMacro kReAlign = macro("ReAlignHorizontalChartForSlide", {kId});
const ZRPowerPointMacro kAddTables = macro("AddTables", {kId});
// Unlike AddChart, this call has no question type and no reset flag, and its code is 9. The same
// value is expected whether the slide is inserted, updated or switched to responses only.
const ZRPowerPointMacro kAddResponsesOnly = macro("AddResponsesOnly",
                                                  {kId, kAnyPicture, QStringLiteral("9"), QStringLiteral("0"),
                                                   QStringLiteral("0"), QStringLiteral("SCHEME"), QString()});

// Compares two macro lists in order, by name and then parameter by parameter. A parameter expected
// as kAnyPicture is not compared as text; the path sent must lead to an existing file, since
// picture names are not known in advance.
void expectMacros(const QList<ZRPowerPointMacro>& actual, const QList<ZRPowerPointMacro>& expected)
{
    // The sizes are asserted before the loop because at() must not be called with an index outside
    // the list. A fatal failure leaves this function but not the test that called it.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual.at(i).name, expected.at(i).name);
        // Stops before the inner loop for the same reason, and prints the macro name, since a
        // wrong parameter count alone would not tell which call is meant.
        ASSERT_EQ(actual.at(i).parameters.size(), expected.at(i).parameters.size()) << actual.at(i).name.toStdString();
        for (qsizetype p = 0; p < actual.at(i).parameters.size(); ++p) {
            const QString& parameter = actual.at(i).parameters.at(p);
            // The check runs after the operation has ended. In tests that use run(), the proxy is
            // already destroyed by then, so a picture has to outlive the proxy that made it.
            if (expected.at(i).parameters.at(p) == kAnyPicture)
                EXPECT_TRUE(QFileInfo(parameter).isFile()) << parameter.toStdString();
            else
                EXPECT_EQ(parameter, expected.at(i).parameters.at(p))
                    << actual.at(i).name.toStdString() << " parameter " << p;
        }
    }
}

class ZRSlideContentOperationsTests : public ProxyOperationsFixture
{
protected:
    // Performs the operation on a new proxy and returns what the fixture has recorded. The proxy
    // ends with this call, so tests that need one proxy to remember something between calls create
    // their own instead.
    QList<ZRPowerPointMacro> run(const std::function<void(ZRPowerPointProxy&)>& operation)
    {
        ZRPowerPointProxy proxy(services());
        operation(proxy);
        return macros();
    }
};

// One row of the macro tables. The question is made by a function rather than stored, so each test
// gets its own object and changes made by one operation cannot reach another case.
struct OperationCase {
    const char* name;
    std::function<Question()> makeQuestion;
    std::function<void(ZRPowerPointProxy&, const Question&)> operation;
    // Gets the question as the operation left it. A case where the operation changes the question
    // after sending its XML must build a fresh question here instead of using the argument.
    std::function<QList<ZRPowerPointMacro>(const Question&)> expected;

    // GoogleTest finds this function through the argument type and prints the case name in its
    // messages; without it the object would be shown as raw bytes.
    friend void PrintTo(const OperationCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class OperationMacroTests : public ZRSlideContentOperationsTests, public ::testing::WithParamInterface<OperationCase>
{};

// The order matters: the question is made, the operation runs, and only then is the expected list
// built.
TEST_P(OperationMacroTests, SendsTheMacrosInOrder)
{
    const Question question = GetParam().makeQuestion();
    const QList<ZRPowerPointMacro> actual =
        run([&](ZRPowerPointProxy& proxy) { GetParam().operation(proxy, question); });
    expectMacros(actual, GetParam().expected(question));
}

// The pointer is copied but the question is not, so this changes the caller's object and returns
// it. Taking the base type lets it wrap the result of multipleChoice(), shortAnswer() or
// numeric().
Question withCountdown(Question question, int seconds)
{
    question->setHasCountdownTimer(true);
    question->setCountdownTime(seconds);
    return question;
}

// The answers of multipleChoice() in their order, joined with line breaks and not yet encoded;
// addSlide() encodes them. It must follow any change to the answers there.
const QString kMultipleChoiceAnswers = QStringLiteral("Red\nGreen\nBlue\nBlack");

// Covers insertSlide() for the question and chart types. The second argument asks for a chart: a
// table and a countdown are sent even without it, and the expected order is slide, then chart or
// word cloud, then table, then timer.
INSTANTIATE_TEST_SUITE_P(
    InsertSlide, OperationMacroTests,
    ::testing::Values(
        OperationCase{"VerticalChart", [] { return multipleChoice(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, true); },
                      [](const Question& q) {
                          // The XML is taken from the question after the insert. That works here
                          // because inserting a vertical chart leaves the question's XML as it was
                          // when AddSlide was sent, unlike the horizontal case below.
                          return MacroList{addSlide(q, kMultipleChoiceAnswers, QStringLiteral("2")),
                                           addChart(QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("0"),
                                                    QStringLiteral("false"))};
                      }},
        OperationCase{"HorizontalChartIsReAlignedOnce", [] { return multipleChoice(ZRResultsChartType::horizontal); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, true); },
                      [](const Question&) {
                          // The slide is added before the question gets its empty chart data.
                          return MacroList{
                              addSlide(multipleChoice(ZRResultsChartType::horizontal), kMultipleChoiceAnswers,
                                       QStringLiteral("2")),
                              addChart(QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("1"), QStringLiteral("false")),
                              kReAlign};
                      }},
        OperationCase{"PieWithCountdown", [] { return withCountdown(multipleChoice(ZRResultsChartType::pie), 45); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, true); },
                      [](const Question& q) {
                          // The timer comes last, after both slide and chart. Its 45 seconds are
                          // sent as text, following a fixed "0".
                          return MacroList{
                              addSlide(q, kMultipleChoiceAnswers, QStringLiteral("2")),
                              addChart(QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("3"), QStringLiteral("false")),
                              macro("AddCountdownTimer", {kId, QStringLiteral("0"), QStringLiteral("45")})};
                      }},
        OperationCase{"ResponsesOnly", [] { return multipleChoice(ZRResultsChartType::resultsOnly); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, true); },
                      [](const Question& q) {
                          // A responses-only question gets AddResponsesOnly in place of AddChart,
                          // not in addition to it.
                          return MacroList{addSlide(q, kMultipleChoiceAnswers, QStringLiteral("2")), kAddResponsesOnly};
                      }},
        OperationCase{
            "UnknownChartAddsOnlyTheSlide", [] { return multipleChoice(ZRResultsChartType::unknown); },
            [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, true); },
            [](const Question& q) { return MacroList{addSlide(q, kMultipleChoiceAnswers, QStringLiteral("2"))}; }},
        OperationCase{"ShortAnswerWithoutChartStillGetsItsTable", [] { return shortAnswer(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, false); },
                      [](const Question& q) {
                          // No chart is asked for here, yet AddTables follows the slide, because
                          // the table belongs to the question type and not to the chart option. A
                          // short answer has no choices, so the answers are empty and the bullet
                          // style is 0.
                          return MacroList{addSlide(q, QString(), QStringLiteral("0")), kAddTables};
                      }},
        OperationCase{"ShortAnswerBecomesVertical", [] { return shortAnswer(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, true); },
                      [](const Question& q) {
                          // The question is set to pie but the chart goes out with code 0, the
                          // code of a vertical chart. The table comes after the chart.
                          return MacroList{
                              addSlide(q, QString(), QStringLiteral("0")),
                              addChart(QStringLiteral("SHORT_ANSWER"), QStringLiteral("0"), QStringLiteral("false")),
                              kAddTables};
                      }},
        OperationCase{"NumericWithoutChartStillGetsTableAndCountdown", [] { return withCountdown(numeric(), 20); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, false); },
                      [](const Question& q) {
                          // Shows that leaving out the chart does not cut the sequence short: the
                          // table and the 20-second timer are still sent, in that order.
                          return MacroList{
                              addSlide(q, QString(), QStringLiteral("0")), kAddTables,
                              macro("AddCountdownTimer", {kId, QStringLiteral("0"), QStringLiteral("20")})};
                      }},
        OperationCase{"WordCloudGetsNoTable", [] { return shortAnswer(true); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.insertSlide(q, true); },
                      [](const Question& q) {
                          // The picture macro takes the place of both AddChart and AddTables,
                          // although the question is a short answer and a chart was asked for. An
                          // insert is not a reset, hence the final "false".
                          return MacroList{
                              addSlide(q, QString(), QStringLiteral("0")),
                              macro("AddWordCloudImageToSlidesWithGUID",
                                    {kId, kAnyPicture, QStringLiteral("SCHEME"), QString(), QStringLiteral("false")})};
                      }}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

// Changes the optional settings from their defaults so that they can be seen in the macros.
// Compare the two UpdateQuestionXML cases: this question gives 3, 1, "true" and "DEFINED" with its
// colours, the plain word cloud gives 0, 0, "false" and "SCHEME" with none.
Question definedColorsWithBullets()
{
    auto question = multipleChoice();
    question->setUseBulletsOnChart(true);
    question->setShowResults(ZRShowResultsType::duringPolling);
    question->setChartNumberFormat(ZRNumberFormatTag::count);
    question->chartSettings().setChartColorType(ZRChartColorType::defined);
    // The colours are one string, with commas inside a colour and a semicolon between colours. The
    // macros are expected to carry it unchanged.
    question->chartSettings().setDefinedColors(QStringLiteral("255,0,0;0,128,255"));
    return question;
}

// Without this flag updateCorrectAnswerIndicators() sends the macro that removes the indicators,
// even though the question has a correct answer.
Question showingIndicators()
{
    auto question = multipleChoice();
    question->setShowsCorrectAnswerIndicators(true);
    return question;
}

// Covers updates of a slide that already exists, plus the hot spot and advance calls. Operations
// that do not apply to a question type, such as bullet style on a short answer or indicators on a
// numeric question, must send nothing at all.
INSTANTIATE_TEST_SUITE_P(
    QuestionSettings, OperationMacroTests,
    ::testing::Values(
        OperationCase{"QuestionDataOfMultipleChoice", definedColorsWithBullets,
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateQuestionData(q); },
                      [](const Question& q) {
                          // The XML travels together with separate copies of several settings, so
                          // a changed setting has to arrive in both places. The slide type is sent
                          // as text.
                          return MacroList{macro("UpdateQuestionXML",
                                                 {kId, xml(q), QStringLiteral("3"), QStringLiteral("1"),
                                                  QStringLiteral("true"), QStringLiteral("MultiChoiceSlide"),
                                                  QStringLiteral("DEFINED"), QStringLiteral("255,0,0;0,128,255")})};
                      }},
        OperationCase{"QuestionDataOfWordCloud", [] { return shortAnswer(true); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateQuestionData(q); },
                      [](const Question& q) {
                          // A word cloud is a short answer question, but its slide type has to be
                          // sent as "WordCloudSlideV2".
                          return MacroList{
                              macro("UpdateQuestionXML",
                                    {kId, xml(q), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("false"),
                                     QStringLiteral("WordCloudSlideV2"), QStringLiteral("SCHEME"), QString()})};
                      }},
        OperationCase{"BulletStyle", [] { return multipleChoice(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.changeBulletStyle(q); },
                      [](const Question&) {
                          // Only the id and the new style are sent, without the question's XML.
                          return MacroList{macro("ChangeBulletStyle", {kId, QStringLiteral("2")})};
                      }},
        OperationCase{"BulletStyleOfShortAnswerIsIgnored", [] { return shortAnswer(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.changeBulletStyle(q); },
                      [](const Question&) { return MacroList{}; }},
        OperationCase{"IndicatorsShownAsCheckMarks", showingIndicators,
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateCorrectAnswerIndicators(q); },
                      [](const Question&) {
                          // The mask has one digit per answer, and "0100" marks the second of four
                          // as correct. The 1 before it is the default indicator style; the
                          // blinking rectangle test further down expects 5 in that place.
                          return MacroList{macro("AddCorrectAnswerIndicatorToSlide",
                                                 {kId, QStringLiteral("1"), QStringLiteral("0100")})};
                      }},
        OperationCase{"IndicatorsHidden", [] { return multipleChoice(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateCorrectAnswerIndicators(q); },
                      [](const Question&) { return MacroList{macro("RemoveCorrectAnswerIndicatorFromSlide", {kId})}; }},
        OperationCase{"IndicatorsOfNumericAreIgnored", [] { return numeric(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateCorrectAnswerIndicators(q); },
                      [](const Question&) { return MacroList{}; }},
        OperationCase{
            "CountdownAdded", [] { return withCountdown(shortAnswer(), 90); },
            [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateCountdownTimer(q); },
            [](const Question&) {
                // updateCountdownTimer() serves both directions: with a timer on the question it
                // sends AddCountdownTimer with the seconds, without one it sends
                // RemoveCountdownTimer, as the next case shows.
                return MacroList{macro("AddCountdownTimer", {kId, QStringLiteral("0"), QStringLiteral("90")})};
            }},
        OperationCase{"CountdownRemoved", [] { return shortAnswer(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateCountdownTimer(q); },
                      [](const Question&) { return MacroList{macro("RemoveCountdownTimer", {kId})}; }},
        OperationCase{"ShapeVisibility", [] { return multipleChoice(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) {
                          // The flags alternate so that exchanging two neighbours changes the
                          // expected list.
                          proxy.updateShapeVisibility(q, true, false, true, false);
                      },
                      [](const Question&) {
                          return MacroList{macro("UpdateShapeVisibility",
                                                 {kId, QStringLiteral("true"), QStringLiteral("false"),
                                                  QStringLiteral("true"), QStringLiteral("false")})};
                      }},
        OperationCase{"HotSpotSlide", [] { return shortAnswer(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) {
                          // The space in the path has to arrive unchanged. The path is compared as
                          // text, so no such file needs to exist.
                          proxy.insertHotSpotSlide(q, QStringLiteral("/tmp/a b.png"));
                      },
                      [](const Question& q) {
                          // Close to AddSlide but without answers and bullet style; the picture
                          // path takes the last place. The slide type is that of the question
                          // itself, here the plain short answer.
                          return MacroList{macro("AddHotSpotSlide",
                                                 {QStringLiteral("ShortAnswerSlide"), kId, QStringLiteral("Why?"),
                                                  xml(q), QStringLiteral("false"), QStringLiteral("/tmp/a b.png")})};
                      }},
        OperationCase{"AdvanceSlide", [] { return multipleChoice(); },
                      [](ZRPowerPointProxy& proxy, const Question&) { proxy.advanceSlide(false, true); },
                      [](const Question&) {
                          // This call is about the running presentation and not about a question,
                          // so the two flags are sent without an id, in the order of the
                          // arguments.
                          return MacroList{macro("AdvanceSlide", {QStringLiteral("false"), QStringLiteral("true")})};
                      }}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

// Gives a horizontal chart that already has chart data. Its numbers do not reach the expected
// macros; what counts is that they differ from default data, because updateChart() re-aligns the
// chart only while such data is missing.
Question horizontalWithData()
{
    auto question = multipleChoice(ZRResultsChartType::horizontal);
    question->setHorizontalChartData(ZRHorizontalChartData(40, 150, 600, 300, {10, 70}));
    return question;
}

// Covers adding and updating charts on a slide that is already there. Three rules are fixed here:
// a horizontal chart without chart data is followed by a re-align, updateChart() sends "false" for
// the reset, and an unknown chart type sends nothing and returns 0.
INSTANTIATE_TEST_SUITE_P(
    Charts, OperationMacroTests,
    ::testing::Values(
        OperationCase{
            "InitialHorizontalChartWithResetReAligns", [] { return multipleChoice(ZRResultsChartType::horizontal); },
            [](ZRPowerPointProxy& proxy, const Question& q) { proxy.addInitialChart(q, true); },
            [](const Question&) {
                // The reset flag goes into the AddChart call itself and does not replace the
                // re-align that a horizontal chart needs.
                return MacroList{
                    addChart(QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("1"), QStringLiteral("true")), kReAlign};
            }},
        OperationCase{"InitialDoughnutChartWithReset", [] { return multipleChoice(ZRResultsChartType::doughnut); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.addInitialChart(q, true); },
                      [](const Question&) {
                          // The other half of the pair: a doughnut takes the same path with reset,
                          // but no re-align follows it.
                          return MacroList{
                              addChart(QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("5"), QStringLiteral("true"))};
                      }},
        OperationCase{"ResponsesOnlyOfResults", [] { return multipleChoice(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) {
                          // The question still has a vertical chart here, so the call alone leads
                          // to AddResponsesOnly, whatever chart type the question had before.
                          proxy.addResponsesOnly(q, ZRResults({ZRResult(QStringLiteral("Red"), 3, false)}, 3));
                      },
                      [](const Question&) { return MacroList{kAddResponsesOnly}; }},
        OperationCase{"UpdatedVerticalChartNeverResets", [] { return numeric(); },
                      [](ZRPowerPointProxy& proxy, const Question& q) {
                          // The pointer is const but the question behind it is not, so the
                          // operation can change the chart type just before the update. The
                          // numeric question starts as horizontal.
                          q->setChartType(ZRResultsChartType::vertical);
                          proxy.updateChart(q, std::nullopt, 10, 4);
                      },
                      [](const Question&) {
                          // The reset flag stays "false" although the update carries non-zero
                          // counts, 10 and 4.
                          return MacroList{addChart(QStringLiteral("NUMERIC_RESPONSE"), QStringLiteral("0"),
                                                    QStringLiteral("false"))};
                      }},
        OperationCase{"UpdatedHorizontalChartWithoutDataReAligns",
                      [] { return multipleChoice(ZRResultsChartType::horizontal); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateChart(q, std::nullopt, 0, 1); },
                      [](const Question&) {
                          // No chart data has been stored yet, so the update is followed by a
                          // re-align, just as after an insert.
                          return MacroList{
                              addChart(QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("1"), QStringLiteral("false")),
                              kReAlign};
                      }},
        OperationCase{"UpdatedHorizontalChartWithDataStays", horizontalWithData,
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateChart(q, std::nullopt, 0, 1); },
                      [](const Question&) {
                          // The same update as in the case before, but with chart data present. A
                          // re-align here would be an extra macro and would fail the size check.
                          return MacroList{addChart(QStringLiteral("MULTIPLE_CHOICE"), QStringLiteral("1"),
                                                    QStringLiteral("false"))};
                      }},
        OperationCase{
            "UpdatedResponsesOnly", [] { return multipleChoice(ZRResultsChartType::resultsOnly); },
            [](ZRPowerPointProxy& proxy, const Question& q) { EXPECT_EQ(proxy.updateChart(q, std::nullopt, 0, 1), 0); },
            [](const Question&) { return MacroList{kAddResponsesOnly}; }},
        OperationCase{
            "UpdatedUnknownChartSendsNothing", [] { return multipleChoice(ZRResultsChartType::unknown); },
            [](ZRPowerPointProxy& proxy, const Question& q) { EXPECT_EQ(proxy.updateChart(q, std::nullopt, 0, 1), 0); },
            [](const Question&) { return MacroList{}; }},
        OperationCase{
            "WordCloudOfUnknownChartSendsNothing",
            [] {
                // shortAnswer() sets a pie chart, so the type has to be overwritten to reach the
                // branch where updateWordCloud() sends nothing and returns 0.
                auto question = shortAnswer(true);
                question->setChartType(ZRResultsChartType::unknown);
                return Question(question);
            },
            [](ZRPowerPointProxy& proxy, const Question& q) { EXPECT_EQ(proxy.updateWordCloud(q, true, true), 0); },
            [](const Question&) { return MacroList{}; }},
        OperationCase{"WordCloudWithoutResults", [] { return shortAnswer(true); },
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.updateWordCloud(q, false, true); },
                      [](const Question&) {
                          // The question has no results, yet a picture file must still be made and
                          // sent. The last parameter follows the third argument of
                          // updateWordCloud(), which is true here and gives "true".
                          return MacroList{
                              macro("AddWordCloudImageToSlidesWithGUID",
                                    {kId, kAnyPicture, QStringLiteral("SCHEME"), QString(), QStringLiteral("true")})};
                      }}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

// One builder for the three leader slide types, which share these setters. It is passed to the
// cases as a function, so every test makes its own slide.
template <typename Slide>
Question leaderSlide()
{
    auto slide = std::make_shared<Slide>();
    slide->setGuid(kGuid);
    // The ampersand gives the encoding something to do, since the expected macros pass this text
    // through powerPointEncodedString().
    slide->setQuestionText(QStringLiteral("Leaders & more"));
    slide->setItemsToDisplay(3);
    slide->setAnimationEffect(QMAnimationEffect::wipe);
    return slide;
}

// Expected call for inserting or updating a leader slide. The item count and the animation appear
// twice, as 3 and 2 and again inside the settings text, and both must agree with the values set in
// leaderSlide(). The image text is expected exactly as it was passed in.
QList<ZRPowerPointMacro> leaderMacro(const char* name, const Question& q, const QString& image)
{
    return {macro(name,
                  {textForSlideType(q->slideType()), kId, powerPointEncodedString(q->questionText()), xml(q), image,
                   QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("pageSize=3&animation=Wipe")})};
}

// Expected call for a refresh. It has no image, no animation and no settings text; the team data
// takes their place and is encoded, while the item count stays last. The JSON written here must
// remain equal to kTeamJson, which the cases pass in.
QList<ZRPowerPointMacro> refreshMacro(const char* name, const Question& q)
{
    return {macro(name,
                  {textForSlideType(q->slideType()), kId, powerPointEncodedString(q->questionText()), xml(q),
                   powerPointEncodedString(QStringLiteral("[{\"name\":\"A|B\"}]")), QStringLiteral("3")})};
}

const QString kTeamJson = QStringLiteral("[{\"name\":\"A|B\"}]");

// Runs the three slide types through insert and refresh. The calls differ in macro name and slide
// type but share their parameter layout, so a change in layout has to be made for all three.
INSTANTIATE_TEST_SUITE_P(
    LeaderSlides, OperationMacroTests,
    ::testing::Values(
        OperationCase{"ParticipantLeaders", leaderSlide<ZRParticipantLeaderSlide>,
                      [](ZRPowerPointProxy& proxy, const Question& q) {
                          proxy.insertOrUpdateParticipantLeaderSlide(q, QStringLiteral("/a/blank.png"));
                      },
                      [](const Question& q) {
                          return leaderMacro("AddUpdateParticipantLeaderSlide", q, QStringLiteral("/a/blank.png"));
                      }},
        OperationCase{"TeamLeaders", leaderSlide<ZRTeamLeaderSlide>,
                      [](ZRPowerPointProxy& proxy, const Question& q) {
                          // Several pictures travel as one string joined with "|$|". The proxy
                          // must hand it on as it is, neither split nor encoded.
                          proxy.insertOrUpdateTeamLeaderSlide(q, QStringLiteral("/a/1.png|$|/a/2.png"));
                      },
                      [](const Question& q) {
                          return leaderMacro("AddUpdateTeamLeaderSlide", q, QStringLiteral("/a/1.png|$|/a/2.png"));
                      }},
        OperationCase{"TeamRanking", leaderSlide<ZRTeamRankingSlide>,
                      [](ZRPowerPointProxy& proxy, const Question& q) {
                          proxy.insertOrUpdateTeamRankingSlide(q, QStringLiteral("/a/blank.png"));
                      },
                      [](const Question& q) {
                          return leaderMacro("AddUpdateTeamRankingSlide", q, QStringLiteral("/a/blank.png"));
                      }},
        OperationCase{
            "ParticipantLeadersRefreshed", leaderSlide<ZRParticipantLeaderSlide>,
            [](ZRPowerPointProxy& proxy, const Question& q) { proxy.refreshParticipantLeaderSlide(q, kTeamJson); },
            [](const Question& q) { return refreshMacro("RefreshParticipantLeaderSlide", q); }},
        OperationCase{"TeamLeadersRefreshed", leaderSlide<ZRTeamLeaderSlide>,
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.refreshTeamLeaderSlide(q, kTeamJson); },
                      [](const Question& q) { return refreshMacro("RefreshTeamLeaderSlide", q); }},
        OperationCase{"TeamRankingRefreshed", leaderSlide<ZRTeamRankingSlide>,
                      [](ZRPowerPointProxy& proxy, const Question& q) { proxy.refreshTeamRankingSlide(q, kTeamJson); },
                      [](const Question& q) { return refreshMacro("RefreshTeamRankingSlide", q); }}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

// Checks a long parameter list where a swap would be easy to miss. The eleven texts all differ
// from one another, so an exchange of two of them fails the comparison.
TEST_F(ZRSlideContentOperationsTests, JoinInfoSlideSendsItsNineteenParameters)
{
    auto slide = std::make_shared<ZRJoinInfoSlide>();
    slide->setGuid(kGuid);
    slide->setQuestionText(QStringLiteral("Join"));
    // Only the clicker channel is switched on here, yet the expected flags are 1 for the join code
    // and the QR code as well, so a new slide starts with those two on. The flags are sent as
    // three separate values and again in the settings text.
    slide->setClickerChannel(true);
    const ZRPowerPointMacros::JoinInfoSlideTexts texts{QStringLiteral("https://join.example"),
                                                       QStringLiteral("/j/qr.png"),
                                                       QStringLiteral("/j/phone.png"),
                                                       QStringLiteral("/j/ch.png"),
                                                       QStringLiteral("Scan"),
                                                       QStringLiteral("Go to"),
                                                       QStringLiteral("Code"),
                                                       QStringLiteral("ABC"),
                                                       QStringLiteral("Channel"),
                                                       QStringLiteral("Channel No."),
                                                       QStringLiteral("41")};

    const auto actual = run([&](ZRPowerPointProxy& proxy) { proxy.insertJoinInfoSlide(slide, texts); });

    expectMacros(
        actual,
        {macro("AddJoinInfoSlide",
               {QStringLiteral("JoinSlide"), kId, QStringLiteral("Join"), xml(slide), texts.joinUrl, texts.qrImageFile,
                texts.phoneImageFile, texts.channelImageFile, texts.qrTitle, texts.linkTitle, texts.joinCodeTitle,
                texts.joinCodeText, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                QStringLiteral("joinCode=1&qrCode=1&clickerChannel=1"), texts.channelTitleText, texts.channelNoTitle,
                texts.channelNoText})});
}

TEST_F(ZRSlideContentOperationsTests, BlinkingRectangleSettingChangesTheIndicatorStyle)
{
    // The style comes from the software settings and not from the question, so it is set before
    // the call. The same question that gives style 1 in the table above now gives 5, with the mask
    // "0100" unchanged.
    m_settings.softwareSettings().setUseBlinkingRectangleIndicator(true);
    const auto question = showingIndicators();
    expectMacros(run([&](ZRPowerPointProxy& proxy) { proxy.updateCorrectAnswerIndicators(question); }),
                 {macro("AddCorrectAnswerIndicatorToSlide", {kId, QStringLiteral("5"), QStringLiteral("0100")})});
}

// One row for the generator's state after a chart update: the layout number and the top inset.
// Layout numbers are not the chart codes sent in AddChart; a pie has layout 2 but code 3, a
// horizontal chart has layout 5 but code 1.
struct ChartSetUpCase {
    const char* name;
    std::function<Question()> makeQuestion;
    int layout;
    double topInset;

    friend void PrintTo(const ChartSetUpCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ChartSetUpTests : public ZRSlideContentOperationsTests, public ::testing::WithParamInterface<ChartSetUpCase>
{};

TEST_P(ChartSetUpTests, ChartUpdateSetsTheGeneratorUp)
{
    // Puts the shared generator into a state that no row expects: the option is true and the
    // layout is 3, while the rows expect false and 0, 2, 4 or 5. An update that forgot to set
    // these would then fail instead of passing on old values.
    m_chartGenerator.setChartOption(true);
    m_chartGenerator.setChartLayout(3);
    const Question question = GetParam().makeQuestion();
    run([&](ZRPowerPointProxy& proxy) { proxy.updateChart(question, std::nullopt, 0, 1); });
    EXPECT_FALSE(m_chartGenerator.chartOption());
    EXPECT_EQ(m_chartGenerator.chartLayout(), GetParam().layout);
    // Exact comparison of doubles is fine here, because 0.0 and 35.0 are set directly and can both
    // be represented exactly.
    EXPECT_EQ(m_chartGenerator.chartTopInset(), GetParam().topInset);
}

// Only multiple choice questions get their own layout. A short answer set to pie and a numeric
// question set to horizontal both end at layout 0 without inset, and an unknown type still resets
// the generator although no macro is sent for it.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ChartSetUpTests,
    ::testing::Values(
        ChartSetUpCase{"Vertical", [] { return multipleChoice(); }, 0, 0.0},
        ChartSetUpCase{"Pie", [] { return multipleChoice(ZRResultsChartType::pie); }, 2, 35.0},
        ChartSetUpCase{"Doughnut", [] { return multipleChoice(ZRResultsChartType::doughnut); }, 4, 35.0},
        ChartSetUpCase{"Horizontal", [] { return multipleChoice(ZRResultsChartType::horizontal); }, 5, 35.0},
        ChartSetUpCase{"UnknownStillSetsUp", [] { return multipleChoice(ZRResultsChartType::unknown); }, 0, 0.0},
        ChartSetUpCase{"ShortAnswerPieDrawsBars", [] { return Question(shortAnswer()); }, 0, 0.0},
        ChartSetUpCase{"NumericHorizontalDrawsBars", [] { return Question(numeric()); }, 0, 0.0}),
    [](const ::testing::TestParamInfo<ChartSetUpCase>& info) { return std::string(info.param.name); });

// The call has a lasting effect on the caller's question: its chart type goes from pie to
// responses only, so later updates of the same question take the responses-only path.
TEST_F(ZRSlideContentOperationsTests, ResponsesOnlyMakesTheChartResponsesOnly)
{
    const auto question = multipleChoice(ZRResultsChartType::pie);
    run([&](ZRPowerPointProxy& proxy) { proxy.addResponsesOnly(question, std::nullopt); });
    EXPECT_EQ(question->chartType(), ZRResultsChartType::resultsOnly);
}

TEST_F(ZRSlideContentOperationsTests, InsertedHorizontalChartGetsNewEmptyChartData)
{
    // Starts with data in place, since with an empty question the check would pass even if
    // insertSlide() did nothing. Old positions do not fit a new slide, so the insert must replace
    // them.
    const auto question = horizontalWithData();
    run([&](ZRPowerPointProxy& proxy) { proxy.insertSlide(question, true); });
    EXPECT_EQ(question->horizontalChartData(), ZRHorizontalChartData());
}

TEST_F(ZRSlideContentOperationsTests, FailedSlideInsertLogsAndAddsNothingElse)
{
    // A result with 1 in its second field counts as a failure even though the first is true;
    // {true, 0} is the successful one used further down.
    m_runner.setResult({true, 1, {}});
    // On success this question would lead to a chart, a table and a timer after the slide. The
    // more there is to follow, the clearer it is that the failed AddSlide stopped the sequence.
    const auto question = withCountdown(shortAnswer(), 30);

    const auto actual = run([&](ZRPowerPointProxy& proxy) { proxy.insertSlide(question, true); });

    // The failed call itself is still recorded, so one macro is expected and not none. The
    // assertion also protects first(), which needs a list with an entry.
    ASSERT_EQ(actual.size(), 1);
    EXPECT_EQ(actual.first().name, QStringLiteral("AddSlide"));
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Error adding slide for question Why?"),
                                  QStringLiteral("ZRPowerPointProxy"), ZRLogLevel::error));
}

// One row per operation with the error text it logs. The operation builds its own question,
// because the log line is all that is checked.
struct FailureLogCase {
    const char* name;
    std::function<void(ZRPowerPointProxy&)> operation;
    const char* logLine;

    friend void PrintTo(const FailureLogCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class FailureLogTests : public ZRSlideContentOperationsTests, public ::testing::WithParamInterface<FailureLogCase>
{};

TEST_P(FailureLogTests, FailedRunIsLogged)
{
    // The other kind of failure: false with -1, where the insert test above uses true with 1. Both
    // must end in an error entry under the proxy's name.
    m_runner.setResult({false, -1, {}});
    run(GetParam().operation);
    EXPECT_TRUE(m_logger.contains(QString::fromUtf8(GetParam().logLine), QStringLiteral("ZRPowerPointProxy"),
                                  ZRLogLevel::error));
}

// Some messages name the question and others do not. Where it is named, as for the bullet style,
// the text appears with its quotation marks unencoded.
INSTANTIATE_TEST_SUITE_P(
    Logs, FailureLogTests,
    ::testing::Values(
        FailureLogCase{"HotSpot", [](ZRPowerPointProxy& proxy) { proxy.insertHotSpotSlide(shortAnswer(), QString()); },
                       "Error adding hot spot slide"},
        FailureLogCase{"BulletStyle", [](ZRPowerPointProxy& proxy) { proxy.changeBulletStyle(multipleChoice()); },
                       "Error changing bullet style for question Which \"one\"?"},
        FailureLogCase{
            "JoinInfo",
            [](ZRPowerPointProxy& proxy) { proxy.insertJoinInfoSlide(std::make_shared<ZRJoinInfoSlide>(), {}); },
            "Error adding join info slide"},
        FailureLogCase{"ParticipantLeaders",
                       [](ZRPowerPointProxy& proxy) {
                           // The empty braces pass an empty image text. It does not stop the call,
                           // which still runs, fails and is logged.
                           proxy.insertOrUpdateParticipantLeaderSlide(leaderSlide<ZRParticipantLeaderSlide>(), {});
                       },
                       "Error participant leader slide"},
        FailureLogCase{
            "TeamLeaders",
            [](ZRPowerPointProxy& proxy) { proxy.insertOrUpdateTeamLeaderSlide(leaderSlide<ZRTeamLeaderSlide>(), {}); },
            "Error team leader slide"},
        FailureLogCase{"TeamRanking",
                       [](ZRPowerPointProxy& proxy) {
                           proxy.insertOrUpdateTeamRankingSlide(leaderSlide<ZRTeamRankingSlide>(), {});
                       },
                       "Error team ranking slide"}),
    [](const ::testing::TestParamInfo<FailureLogCase>& info) { return std::string(info.param.name); });

// One row for the table update: the question, whether the correct answer may be shown, and the two
// lines expected below the table with the length of their bold part. An empty correctLine means
// that neither line is expected.
struct TableCase {
    const char* name;
    std::function<Question()> makeQuestion;
    bool showCorrect;
    QString correctLine;
    // Length of the bold label, counted from position 0 and including the colon: "Keywords:" gives
    // 9, "Range:" and "Value:" give 6. matchBold works the same way, so "Correct Response:" gives
    // 17.
    int correctBold;
    QString matchLine;
    int matchBold;

    friend void PrintTo(const TableCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class UpdateTableTests : public ZRSlideContentOperationsTests, public ::testing::WithParamInterface<TableCase>
{};

// Makes a short answer with keywords and two responses, one equal to the first keyword and one
// that matches none, so the expected count is 1. The list must not be empty, because first() needs
// an element.
Question keywords(const QStringList& words)
{
    auto question = shortAnswer();
    question->setKeywords(words);
    question->addResponse(ZRResponse{QStringLiteral("p1"), {}, words.first(), std::nullopt, {}});
    question->addResponse(ZRResponse{QStringLiteral("p2"), {}, QStringLiteral("nothing"), std::nullopt, {}});
    return question;
}

// Sets the exact value and the range together, so that the scoring method alone decides which is
// used. Of the responses 42, 5 and 7, one equals 42 and two lie between 1.5 and 10, which gives
// counts of 1 and 2.
Question numericScored(std::optional<ZRNumericScoringMethod> method)
{
    auto question = numeric();
    question->setScoringMethod(method);
    question->setCorrectValue(42);
    question->setMinValue(1.5);
    question->setMaxValue(10);
    // Numeric responses carry their number in the fourth field and leave the text empty, the
    // reverse of the keyword responses.
    for (const double value : {42.0, 5.0, 7.0})
        question->addResponse(ZRResponse{QString::number(value), {}, QString(), value, {}});
    return question;
}

TEST_P(UpdateTableTests, RanksNamesAndCorrectAnswerLines)
{
    const Question question = GetParam().makeQuestion();
    // The name "blue|sky" contains a bar, which is part of the "|##|" separator, so it shows that
    // a single bar inside a name stays. The counts here do not feed the match line: that one
    // counts the question's own responses.
    const ZRResults results({ZRResult(QStringLiteral("blue|sky"), 4, true), ZRResult(QStringLiteral("red"), 2, false)},
                            6);

    // The 3 is the rank of the first row. The two rows therefore get the ranks 3 and 4, sent as
    // "3|##|4".
    const auto actual =
        run([&](ZRPowerPointProxy& proxy) { proxy.updateTable(question, results, 3, GetParam().showCorrect); });

    const QString none = QStringLiteral("-1");
    // Both lines come and go together. Without them the four start and length values are expected
    // as -1 instead of 0, so that nothing is made bold.
    const bool lines = !GetParam().correctLine.isEmpty();
    expectMacros(
        actual,
        {macro("UpdateSlideTable",
               {kId, powerPointEncodedString(QStringLiteral("3|##|4")),
                powerPointEncodedString(QStringLiteral("blue|sky|##|red")),
                powerPointEncodedString(GetParam().correctLine), lines ? QStringLiteral("0") : none,
                lines ? QString::number(GetParam().correctBold) : none, powerPointEncodedString(GetParam().matchLine),
                lines ? QStringLiteral("0") : none, lines ? QString::number(GetParam().matchBold) : none})});
}

// The rows without lines cover three separate reasons: a numeric question with scoring turned off,
// a question type that has no such lines, and a caller that does not want the correct answer
// shown.
INSTANTIATE_TEST_SUITE_P(
    Tables, UpdateTableTests,
    ::testing::Values(
        TableCase{"LongKeywordsAreCut",
                  [] {
                      // Joined, the keywords are "sunshine, rainbow" with 17 characters. That is
                      // too long, so the first 12, "sunshine, ra", are kept and three dots are
                      // added.
                      return keywords({QStringLiteral("sunshine"), QStringLiteral("rainbow")});
                  },
                  true, QStringLiteral("Keywords: sunshine, ra..."), 9, QStringLiteral("Correct Response: 1"), 17},
        TableCase{"KeywordsOfFourteenCharactersStay",
                  [] {
                      // "sunshine, rain" has 14 characters and is kept whole, although the cut
                      // text above is 15 characters long with its dots.
                      return keywords({QStringLiteral("sunshine"), QStringLiteral("rain")});
                  },
                  true, QStringLiteral("Keywords: sunshine, rain"), 9, QStringLiteral("Correct Response: 1"), 17},
        TableCase{"NumericRange", [] { return numericScored(ZRNumericScoringMethod::range); }, true,
                  QStringLiteral("Range: 1.5 to 10"), 6, QStringLiteral("Correct Ranges: 2"), 15},
        TableCase{"NumericExactValue", [] { return numericScored(ZRNumericScoringMethod::exactValue); }, true,
                  QStringLiteral("Value: 42"), 6, QStringLiteral("Correct Value: 1"), 14},
        TableCase{"NumericWithoutScoring", [] { return numericScored(ZRNumericScoringMethod::none); }, true, QString(),
                  0, QString(), 0},
        TableCase{"MultipleChoice", [] { return Question(multipleChoice()); }, true, QString(), 0, QString(), 0},
        TableCase{"CorrectNotShown", [] { return keywords({QStringLiteral("sun")}); }, false, QString(), 0, QString(),
                  0}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(ZRSlideContentOperationsTests, TableWithoutRowsSendsEmptyTexts)
{
    // With no results the macro is still sent, and the texts for ranks and names, parameters 1 and
    // 2, must be empty.
    const auto actual = run([&](ZRPowerPointProxy& proxy) { proxy.updateTable(shortAnswer(), ZRResults(), 1, false); });
    ASSERT_EQ(actual.size(), 1);
    EXPECT_EQ(actual.first().parameters.mid(1, 2), (QStringList{QString(), QString()}));
}

// Follows picture files over three updates with one proxy. The old picture of a question may go
// once a new one is in place, but a picture of another question has to stay.
TEST_F(ZRSlideContentOperationsTests, NewWordCloudPictureReplacesTheQuestionsPreviousOne)
{
    const auto question = shortAnswer(true);
    question->setResults(
        ZRResults({ZRResult(QStringLiteral("sun"), 3, false), ZRResult(QStringLiteral("rain"), 1, false)}, 4));
    // A second question with its own GUID is updated between the two updates of the first. A proxy
    // that remembered just the last picture would delete the wrong file here.
    auto other = shortAnswer(true);
    other->setGuid(QStringLiteral("11111111-2222-3333-4444-555555555555"));
    ZRPowerPointProxy proxy(services());

    proxy.updateWordCloud(question, false, false);
    proxy.updateWordCloud(other, true, false);
    const QString first = macros().at(0).parameters.at(1);
    const QString otherPicture = macros().at(1).parameters.at(1);
    // Has to be checked before the second update; otherwise the later check that the file is gone
    // would also pass if it had never been written.
    ASSERT_TRUE(QFileInfo(first).isFile());
    proxy.updateWordCloud(question, false, false);
    const QString second = macros().at(2).parameters.at(1);

    // The new picture needs a new name, as the old file is expected to be gone while the new one
    // exists.
    EXPECT_NE(first, second);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo(second).isFile());
    EXPECT_TRUE(QFileInfo(otherPicture).isFile());
    EXPECT_EQ(QFileInfo(second).absolutePath(), QDir(wordCloudFolder()).absolutePath());
    EXPECT_TRUE(QFileInfo(second).fileName().startsWith(QStringLiteral("WordCloud")));
    // Loading the file also proves that it is a readable picture, since an image that cannot be
    // read has no such size.
    EXPECT_EQ(QImage(second).size(), QSize(2048, 1024));
}

// Runs success, failure and success again on one proxy, to fix when the old picture may be
// deleted: after the macro that replaces it has worked, not before.
TEST_F(ZRSlideContentOperationsTests, FailedWordCloudMacroKeepsThePictureTheSlideShows)
{
    const auto question = shortAnswer(true);
    ZRPowerPointProxy proxy(services());
    proxy.updateWordCloud(question, true, false);
    const QString shown = macros().at(0).parameters.at(1);

    // From here on macros fail. The slide still shows the first picture, so that file must stay,
    // and the new file that no slide uses must be removed.
    m_runner.setResult({true, 1, {}});
    proxy.updateWordCloud(question, true, false);
    const QString refused = macros().at(1).parameters.at(1);
    EXPECT_TRUE(QFileInfo(shown).isFile());
    EXPECT_FALSE(QFileInfo::exists(refused));
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Error adding the word cloud of question ") + question->questionText(),
                                  QStringLiteral("ZRPowerPointProxy"), ZRLogLevel::error));

    // After the failure the proxy must still know which picture is shown. If it had forgotten,
    // this successful update would leave the first file behind.
    m_runner.setResult({true, 0, {}});
    proxy.updateWordCloud(question, true, false);
    const QString replacement = macros().at(2).parameters.at(1);
    EXPECT_FALSE(QFileInfo::exists(shown));
    EXPECT_TRUE(QFileInfo(replacement).isFile());
}

TEST_F(ZRSlideContentOperationsTests, UnwritableWordCloudFolderSendsAnEmptyPath)
{
    // An ordinary file stands where the parent folder should be, so the picture folder cannot be
    // created. Unlike removing write permission, this also works when the tests run with
    // administrator rights.
    QFile blocker(m_folder.filePath(QStringLiteral("Blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The folder is changed in a local Services object, so the fixture's own settings stay as they
    // are.
    ZRPowerPointProxy::Services proxyServices = services();
    proxyServices.wordCloudFolder = blocker.fileName() + QStringLiteral("/WordCloudImages");
    ZRPowerPointProxy proxy(proxyServices);

    proxy.updateWordCloud(shortAnswer(true), true, false);

    ASSERT_EQ(macros().size(), 1);
    // The macro is still sent, with an empty path, and the failure shows up in the log instead.
    EXPECT_EQ(macros().first().parameters.at(1), QString());
    EXPECT_FALSE(m_logger.entries().isEmpty());
}

// Makes the result slide with its own GUID, different from kGuid, so that a macro sent with the
// question's id by mistake is noticed.
ZRResultSlideData resultSlide(ZRResultsChartType chartType)
{
    return {QStringLiteral("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee"), ZRResultsChartTypeTag::vertical, chartType};
}

TEST_F(ZRSlideContentOperationsTests, ResultSlideChartNamesTheResultSlideAndItsChart)
{
    // The question has a vertical chart while the result slide asks for a pie. The macro must
    // follow the result slide in chart and id, but take the colours from the question.
    const auto question = definedColorsWithBullets();
    const auto actual = run([&](ZRPowerPointProxy& proxy) {
        proxy.updateResultSlideChart(question, resultSlide(ZRResultsChartType::pie), std::nullopt);
    });
    expectMacros(actual,
                 {macro("UpdateResultSlideChart",
                        {QStringLiteral("AAAAAAAABBBBCCCCDDDDEEEEEEEEEEEE"), QStringLiteral("3"), kAnyPicture,
                         QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("DEFINED"),
                         QStringLiteral("255,0,0;0,128,255")})});
    // Parameter 2 is the picture path. This chart picture is 2048 by 880, lower than the 1024 of a
    // word cloud.
    EXPECT_EQ(QImage(actual.first().parameters.at(2)).size(), QSize(2048, 880));
    // Layout 2 belongs to the pie, so the generator was set up from the result slide and not from
    // the question's vertical chart.
    EXPECT_EQ(m_chartGenerator.chartLayout(), 2);
}

// Covers two reasons for sending nothing. One proxy is used throughout, because the starting flag
// is kept in the proxy between calls.
TEST_F(ZRSlideContentOperationsTests, ResultSlideChartWaitsForTheSlideShowStartAndSkipsResponsesOnly)
{
    ZRPowerPointProxy proxy(services());
    proxy.setSlideShowStarting(true);
    proxy.updateResultSlideChart(multipleChoice(), resultSlide(ZRResultsChartType::vertical), std::nullopt);
    EXPECT_TRUE(macros().isEmpty());

    // Clearing the flag does not send the update that was held back; the list is still empty after
    // the next call.
    proxy.setSlideShowStarting(false);
    // The layout is set to 3 so that the 0 below proves the second call got past the slide show
    // check and set up the generator, even though a responses-only slide sends no macro.
    m_chartGenerator.setChartLayout(3);
    proxy.updateResultSlideChart(multipleChoice(), resultSlide(ZRResultsChartType::resultsOnly), std::nullopt);
    EXPECT_TRUE(macros().isEmpty());
    EXPECT_EQ(m_chartGenerator.chartLayout(), 0);
}

// A null question must be turned away before it is used, whatever the other arguments are. The
// four calls share one proxy, and the recorded list stays empty over all of them.
TEST_F(ZRSlideContentOperationsTests, NullQuestionIsIgnored)
{
    const auto actual = run([](ZRPowerPointProxy& proxy) {
        proxy.insertSlide(nullptr, true);
        proxy.updateChart(nullptr, std::nullopt, 0, 1);
        proxy.updateWordCloud(nullptr, true, true);
        proxy.updateTable(nullptr, ZRResults(), 1, true);
    });
    EXPECT_TRUE(actual.isEmpty());
}

TEST_F(ZRSlideContentOperationsTests, WordCloudFolderAndPictureAreMadeOwnerOnly)
{
    // With this mask ordinary defaults would give 0755 for folders and 0644 for files. The
    // stricter modes below can therefore come only from the code that creates them, not from the
    // environment of the test run.
    const ScopedUmask umask(022);
    const auto actual = run([&](ZRPowerPointProxy& proxy) { proxy.updateWordCloud(shortAnswer(true), true, false); });
    ASSERT_EQ(actual.size(), 1);
    const QString picture = actual.first().parameters.at(1);

    // Checks the parent folder, the picture folder and the file. Folders need the execute bit to
    // be entered, hence 0700, while the picture gets 0600.
    for (const auto& [path, mode] : {std::pair{QFileInfo(wordCloudFolder()).path(), 0700},
                                     std::pair{wordCloudFolder(), 0700}, std::pair{picture, 0600}}) {
        // The word "struct" is required, because a function with the same name hides the type.
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        // The mask 07777 drops the file type bits and keeps the special bits along with the
        // permissions, so a stray set-id or sticky bit would fail as well.
        EXPECT_EQ(status.st_mode & 07777, mode_t(mode)) << path.toStdString();
    }
}

} // namespace
