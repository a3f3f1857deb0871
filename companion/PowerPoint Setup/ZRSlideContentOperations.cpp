/*
 * Turns questions and their results into changes on PowerPoint slides by running macros through
 * runScript, one after another on the calling thread. The chart methods share one path: collect
 * the question's settings in ChartValues, choose the result rows, draw a picture with a shared
 * generator, then pass the picture's file path to a macro. When a drawing fails, the error is
 * logged and the macro still runs with an empty path. insertSlide has to succeed before the other
 * steps have a slide to work on, and it calls the public chart and timer methods itself. The paths
 * of word-cloud pictures are remembered per question guid behind a mutex, so that replaced files
 * can be removed.
 */
#include "PowerPoint Setup/ZRSlideContentOperations.h"

#include "PowerPoint Setup/ZRResultSlideData.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRImageFileWriter.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRHorizontalChartData.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumberFormatters.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRXMLValues.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <chrono>

namespace {

const QString kSource = QStringLiteral("ZRPowerPointProxy");
// Page size for results given to addResponsesOnly; updateChart pages by the question's own
// resultsPageSize instead.
constexpr int kResponsesOnlyRows = 10;
constexpr double kChartTopInset = 35.0;
constexpr double kWordCloudWidth = 2048.0;
constexpr double kWordCloudHeight = 1024.0;
constexpr double kResultSlideChartWidth = 2048.0;
constexpr double kResultSlideChartHeight = 880.0;
// Keywords longer than this are cut to kKeywordsCutLength characters and "...".
constexpr qsizetype kKeywordsMaxLength = 14;
// With the three dots a cut text is 15 characters long, while a text of exactly 14 characters is
// left whole.
constexpr qsizetype kKeywordsCutLength = 12;

using Macros = ZRPowerPointMacros;

// Questions whose chart rows are labelled with rank numbers while the answer names go into a
// table. The casts test the class, so a subclass counts too. Being a word cloud is a matter of
// question type, which is why insertSlide checks both before adding tables.
bool isRankedKind(const ZRQuestion& question)
{
    return dynamic_cast<const ZRShortAnswerQuestion*>(&question)
        || dynamic_cast<const ZRNumericResponseQuestion*>(&question);
}

bool isWordCloud(const ZRQuestion& question)
{
    return question.questionType() == ZRQuestionType::wordCloud;
}

bool resultsShownDuringPolling(const ZRQuestion& question)
{
    return question.showResults() == ZRShowResultsType::duringPolling;
}

// The macros are given the XML of a question list, so the single question is wrapped in a list of
// its own.
QString questionListXML(const std::shared_ptr<ZRQuestion>& question)
{
    return ZRQuestionList({question}).xmlString();
}

// Vertical, responses-only and unknown types share layout 0, the one for which setUpChart uses no
// top inset. The switch has no default label, so a compiler can warn when a new chart type is not
// handled here.
int layoutOfChartType(ZRResultsChartType type)
{
    switch (type) {
    case ZRResultsChartType::pie:
        return 2;
    case ZRResultsChartType::doughnut:
        return 4;
    case ZRResultsChartType::horizontal:
        return 5;
    case ZRResultsChartType::unknown:
    case ZRResultsChartType::resultsOnly:
    case ZRResultsChartType::vertical:
        break;
    }
    return 0;
}

// Ranked questions are drawn with layout 0 whatever chart type they hold: a numeric-response
// question set to pie gets 0, not 2.
int chartLayout(const ZRQuestion& question)
{
    return isRankedKind(question) ? 0 : layoutOfChartType(question.chartType());
}

// Call this with the generator's lock held and keep the lock until the picture is drawn, because
// the settings stay on the shared generator. The inset is worked out from the layout read back
// from the generator, so the layout has to be set first: a pie, layout 2, gets 35, and a vertical
// chart, layout 0, gets 0.
void setUpChart(ZRChartGenerator& generator, int layout)
{
    generator.setChartOption(false);
    generator.setChartLayout(layout);
    generator.setChartTopInset(generator.chartLayout() != 0 ? kChartTopInset : 0.0);
}

// Rows named by their rank, from startingRank on.
ZRResults rankedResults(const ZRResults& results, int startingRank)
{
    QList<ZRResult> rows;
    // Ranks simply count up, also for rows with equal counts: three rows from startingRank 11 are
    // named 11, 12 and 13.
    int rank = startingRank;
    for (const ZRResult& row : results.results())
        rows.append(ZRResult(QString::number(rank++), row.count, row.correct));
    // The total is carried over from the input, not summed from the rows, since the rows may be
    // just one page of the results.
    return ZRResults(rows, results.totalResponses());
}

int elapsedMilliseconds(std::chrono::steady_clock::time_point start)
{
    // The steady clock is not moved by changes to the system time. The cast cuts off fractions, so
    // 12.9 ms counts as 12.
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

QString formattedNumber(double value)
{
    return ZRNumberFormatters::sharedFormatter().string(value, 16, 0);
}

// The correct-answer line and the match line of a result table, each with the label that is
// shown in bold.
struct CorrectAnswerLines {
    QString label;
    QString value;
    QString matchLabel;
    int matchCount = 0;
};

// Gives nothing for question kinds without such lines, and for a numeric-response question whose
// scoring method is missing or none. updateTable then sends a table without the two lines.
std::optional<CorrectAnswerLines> correctAnswerLines(const ZRQuestion& question)
{
    if (const auto* shortAnswer = dynamic_cast<const ZRShortAnswerQuestion*>(&question)) {
        QString keywords = shortAnswer->keywords().join(QStringLiteral(", "));
        // The limit applies to the joined text, not to each keyword: "alpha, beta, gamma" has 18
        // characters and becomes "alpha, beta,...".
        if (keywords.size() > kKeywordsMaxLength)
            keywords = keywords.left(kKeywordsCutLength) + QStringLiteral("...");
        // Qt looks translations up by context, source text and comment together, so changing one
        // of the three strings loses the existing translation.
        return CorrectAnswerLines{
            QCoreApplication::translate("ZRPowerPointProxy", "Keywords:", "short answer keywords label"), keywords,
            QCoreApplication::translate("ZRPowerPointProxy", "Correct Response:", "short answer keyword matches"),
            question.correctResponseCount()};
    }
    const auto* numeric = dynamic_cast<const ZRNumericResponseQuestion*>(&question);
    // The scoring method is optional and is dereferenced below, so its absence has to be ruled out
    // here.
    if (!numeric || !numeric->scoringMethod())
        return std::nullopt;
    switch (*numeric->scoringMethod()) {
    case ZRNumericScoringMethod::range:
        // Both numbers go into one arg call, which fills the two markers in a single pass and lets
        // a translation put them in another order.
        return CorrectAnswerLines{
            QCoreApplication::translate("ZRPowerPointProxy", "Range:", "correct range label"),
            QCoreApplication::translate(
                "ZRPowerPointProxy", "%1 to %2",
                "correct range, first parameter is the min value, second parameter is the max value")
                .arg(formattedNumber(numeric->minValue()), formattedNumber(numeric->maxValue())),
            QCoreApplication::translate("ZRPowerPointProxy", "Correct Ranges:", "range matches label"),
            question.correctResponseCount()};
    case ZRNumericScoringMethod::exactValue:
        return CorrectAnswerLines{
            QCoreApplication::translate("ZRPowerPointProxy", "Value:", "acceptable value label"),
            formattedNumber(numeric->correctValue()),
            QCoreApplication::translate("ZRPowerPointProxy", "Correct Value:", "acceptable value matches label"),
            question.correctResponseCount()};
    case ZRNumericScoringMethod::none:
        break;
    }
    return std::nullopt;
}

} // namespace

// What every chart macro sends about the question.
struct ZRSlideContentOperations::ChartValues {
    qint64 numberFormat;
    bool bullets;
    bool valuesAsCount;
    QString colorType;
    QString definedColors;
};

// The object neither checks nor deletes the pointers in services, so each must be non-null and
// outlive it.
ZRSlideContentOperations::ZRSlideContentOperations(Services services)
    : m_services(std::move(services))
{
}

// Reads the settings afresh for each operation, so a change to the question shows up in the next
// macro. Bullets can be on only for multiple choice; other kinds get false.
ZRSlideContentOperations::ChartValues ZRSlideContentOperations::chartValues(const ZRQuestion& question) const
{
    const auto* multipleChoice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question);
    return {static_cast<qint64>(question.chartNumberFormat()), multipleChoice && multipleChoice->useBulletsOnChart(),
            question.chartValueFormat() == ZRChartValueFormatType::count,
            textForChartColorType(question.chartSettings().chartColorType()),
            question.chartSettings().definedColorsText()};
}

void ZRSlideContentOperations::insertSlide(const std::shared_ptr<ZRQuestion>& question, bool addChart)
{
    if (!question)
        return;
    // Reported before the macro runs, so the report does not depend on the slide being built.
    ZRAnalyticsReporter::sharedReporter().reportSlideInserted(*question);
    // Only multiple choice fills these two; other kinds send an empty list and bullet style 0.
    QStringList answerTexts;
    qint64 bulletStyle = 0;
    if (const auto* multipleChoice = dynamic_cast<const ZRMultipleChoiceQuestion*>(question.get())) {
        for (const ZRAnswer& answer : multipleChoice->answers())
            answerTexts << answer.text;
        bulletStyle = multipleChoice->bulletStyle();
    } else if (isRankedKind(*question)) {
        // Has to come before the question's XML is produced and before the switch on the chart
        // type below, so that both see the vertical type.
        question->setChartType(ZRResultsChartType::vertical);
    }
    // When the slide was not built, the method stops here, since the chart, table and timer macros
    // would have no slide to work on.
    if (!runScript(Macros::addSlide(question->slideType(), question->guid(), question->questionText(), answerTexts,
                                    questionListXML(question), resultsShownDuringPolling(*question), bulletStyle))) {
        logError(QStringLiteral("Error adding slide for question ") + question->questionText());
        return;
    }

    if (addChart) {
        if (isWordCloud(*question)) {
            // A new question may have no responses yet, so the initial results are allowed as a
            // stand-by for an empty cloud.
            updateWordCloud(question, true, false);
        } else {
            switch (question->chartType()) {
            case ZRResultsChartType::vertical:
            case ZRResultsChartType::pie:
            case ZRResultsChartType::doughnut:
                addInitialChart(question, false);
                break;
            case ZRResultsChartType::horizontal:
                // Gives the question horizontal chart data. updateChart realigns a horizontal
                // chart only while this data is absent, so later updates leave the alignment alone
                // as long as the question keeps it.
                question->setHorizontalChartData(ZRHorizontalChartData());
                addInitialChart(question, false);
                // addInitialChart realigns only when asked to reset the position. It was called
                // with false, so the realignment is requested here and runs once.
                runScript(Macros::reAlignHorizontalChartForSlide(question->guid()));
                break;
            case ZRResultsChartType::resultsOnly:
                // Without results the initial results are shown.
                addResponsesOnly(question, std::nullopt);
                break;
            case ZRResultsChartType::unknown:
                break;
            }
        }
    }
    // The chart of a ranked question shows only rank numbers, so a table is needed for the names
    // that updateTable writes. A word cloud shows the words itself and gets none.
    if (isRankedKind(*question) && !isWordCloud(*question))
        runScript(Macros::addTables(question->guid()));
    // Checked here because updateCountdownTimer would otherwise run the removal macro on a slide
    // that was just added.
    if (question->hasCountdownTimer())
        updateCountdownTimer(question);
}

void ZRSlideContentOperations::insertHotSpotSlide(const std::shared_ptr<ZRQuestion>& question, const QString& imageFile)
{
    if (!question)
        return;
    // Only the slide macro runs here; no chart, table or timer step follows it.
    if (!runScript(Macros::addHotSpotSlide(question->slideType(), question->guid(), question->questionText(),
                                           questionListXML(question), resultsShownDuringPolling(*question), imageFile)))
        logError(QStringLiteral("Error adding hot spot slide"));
}

void ZRSlideContentOperations::updateQuestionData(const std::shared_ptr<ZRQuestion>& question)
{
    if (!question)
        return;
    const ChartValues values = chartValues(*question);
    // The polling flag is sent as XML text here, whereas insertSlide passes it as a bool.
    runScript(Macros::updateQuestionXML(question->guid(), questionListXML(question), values.numberFormat,
                                        values.bullets,
                                        resultsShownDuringPolling(*question) ? kXMLTrueValue : kXMLFalseValue,
                                        question->slideType(), values.colorType, values.definedColors));
}

void ZRSlideContentOperations::changeBulletStyle(const std::shared_ptr<ZRQuestion>& question)
{
    // Casting a null pointer gives null, so the one test below covers both a null question and a
    // question of another kind.
    const auto* multipleChoice = dynamic_cast<const ZRMultipleChoiceQuestion*>(question.get());
    if (!multipleChoice)
        return;
    if (!runScript(Macros::changeBulletStyle(question->guid(), multipleChoice->bulletStyle())))
        logError(QStringLiteral("Error changing bullet style for question ") + question->questionText());
}

void ZRSlideContentOperations::updateCorrectAnswerIndicators(const std::shared_ptr<ZRQuestion>& question)
{
    const auto* multipleChoice = dynamic_cast<const ZRMultipleChoiceQuestion*>(question.get());
    // The options are checked as well as the class, so a multiple-choice question holding another
    // kind of options is left untouched, without even a removal.
    if (!multipleChoice || !multipleChoice->options().isMultipleChoiceOptions())
        return;
    if (!multipleChoice->showsCorrectAnswerIndicators()) {
        runScript(Macros::removeCorrectAnswerIndicatorFromSlide(question->guid()));
        return;
    }
    // One flag per answer, in the order of the answers: with the second of three correct, the list
    // is false, true, false.
    QList<bool> correctAnswers;
    for (const ZRAnswer& answer : multipleChoice->answers())
        correctAnswers << answer.correct;
    // The software setting, not the question, picks the indicator: 5 for the blinking rectangle, 1
    // otherwise.
    const qint64 style = m_services.settings->softwareSettings().useBlinkingRectangleIndicator() ? 5 : 1;
    runScript(Macros::addCorrectAnswerIndicatorToSlide(question->guid(), style, correctAnswers));
}

void ZRSlideContentOperations::updateCountdownTimer(const std::shared_ptr<ZRQuestion>& question)
{
    if (!question)
        return;
    // The question's present state decides, so callers use the same call after a timer was
    // switched on, given another time or switched off.
    if (question->hasCountdownTimer())
        runScript(Macros::addCountdownTimer(question->guid(), question->countdownTime()));
    else
        runScript(Macros::removeCountdownTimer(question->guid()));
}

void ZRSlideContentOperations::updateShapeVisibility(const std::shared_ptr<ZRQuestion>& question, bool chartVisible,
                                                     bool correctAnswerIndicatorVisible, bool countdownTimerVisible,
                                                     bool hotspotAreasVisible)
{
    if (!question)
        return;
    runScript(Macros::updateShapeVisibility(question->guid(), chartVisible, correctAnswerIndicatorVisible,
                                            countdownTimerVisible, hotspotAreasVisible));
}

void ZRSlideContentOperations::addInitialChart(const std::shared_ptr<ZRQuestion>& question, bool resetPosition)
{
    if (!question)
        return;
    const ChartValues values = chartValues(*question);
    ZRResults results = question->initialResults();
    // Initial results are numbered from 1; only updateChart can start at a later rank.
    if (isRankedKind(*question))
        results = rankedResults(results, 1);
    std::optional<QString> path;
    {
        // The block limits the lock to set-up and drawing. It is released before the macro runs,
        // so other threads can draw while PowerPoint is busy.
        ZRChartGenerator& generator = *m_services.chartGenerator;
        const auto lock = generator.lock();
        setUpChart(generator, chartLayout(*question));
        path = generator.initialChartImage(results, *question, values.bullets, values.valuesAsCount);
    }
    if (!path)
        logError(QStringLiteral("Error drawing the chart of question ") + question->questionText());
    runScript(Macros::addChart(question->guid(), textForQuestionType(question->questionType()),
                               path.value_or(QString()), question->chartType(), values.numberFormat, values.bullets,
                               values.colorType, values.definedColors, resetPosition ? kXMLTrueValue : kXMLFalseValue));
    // Covers callers that ask for a reset. insertSlide passes false and realigns by itself, which
    // avoids running the macro twice.
    if (question->chartType() == ZRResultsChartType::horizontal && resetPosition)
        runScript(Macros::reAlignHorizontalChartForSlide(question->guid()));
}

void ZRSlideContentOperations::addResponsesOnly(const std::shared_ptr<ZRQuestion>& question,
                                                const std::optional<ZRResults>& withResults)
{
    if (!question)
        return;
    // This changes the caller's question, not a copy, so a later updateChart takes its
    // responses-only branch while the type stays set.
    question->setChartType(ZRResultsChartType::resultsOnly);
    // Given results are paged to 10 rows; the initial results are used as they come.
    const ZRResults results = withResults ? withResults->page(kResponsesOnlyRows) : question->initialResults();
    const ChartValues values = chartValues(*question);
    const std::optional<QString> path =
        m_services.chartGenerator->responsesOnlyImage(results, *question, values.valuesAsCount);
    if (!path)
        logError(QStringLiteral("Error drawing the responses of question ") + question->questionText());
    runScript(Macros::addResponsesOnly(question->guid(), path.value_or(QString()), values.numberFormat, values.bullets,
                                       values.colorType, values.definedColors));
}

int ZRSlideContentOperations::updateChart(const std::shared_ptr<ZRQuestion>& question,
                                          const std::optional<ZRResults>& withResults, double maxValue,
                                          int startingRank)
{
    if (!question)
        return 0;
    // Paging comes before ranking, so only the rows that remain on the page are numbered,
    // beginning with startingRank. Results passed in take precedence over those held by the
    // question.
    ZRResults results = (withResults ? *withResults : question->chartResults()).page(question->resultsPageSize());
    if (isRankedKind(*question))
        results = rankedResults(results, startingRank);
    const ChartValues values = chartValues(*question);
    // Read once, so that the drawing, the choice of macro and the realignment all work with the
    // same type.
    const ZRResultsChartType chartType = question->chartType();

    std::optional<QString> path;
    int drawingTime = 0;
    {
        ZRChartGenerator& generator = *m_services.chartGenerator;
        const auto lock = generator.lock();
        setUpChart(generator, chartLayout(*question));
        switch (chartType) {
        // Nothing is drawn and no macro runs, so the slide stays as it is. Returning from inside
        // the block also releases the lock.
        case ZRResultsChartType::unknown:
            return 0;
        case ZRResultsChartType::resultsOnly:
            path = generator.responsesOnlyImage(results, *question, values.valuesAsCount);
            break;
        case ZRResultsChartType::vertical:
        case ZRResultsChartType::pie:
        case ZRResultsChartType::doughnut:
        case ZRResultsChartType::horizontal: {
            // The clock starts once the lock is held, so waiting for another thread's drawing is
            // not counted.
            const auto start = std::chrono::steady_clock::now();
            path = generator.chartImage(results, *question, values.bullets, values.valuesAsCount, maxValue);
            drawingTime = elapsedMilliseconds(start);
            break;
        }
        }
    }
    if (!path)
        logError(QStringLiteral("Error drawing the chart of question ") + question->questionText());

    // Responses-only pictures have a macro of their own, which takes neither a question type, a
    // chart type nor a position flag.
    if (chartType == ZRResultsChartType::resultsOnly) {
        runScript(Macros::addResponsesOnly(question->guid(), path.value_or(QString()), values.numberFormat,
                                           values.bullets, values.colorType, values.definedColors));
        return 0;
    }
    // The last argument is the position reset, which an update does not ask for; addInitialChart
    // lets its caller decide.
    runScript(Macros::addChart(question->guid(), textForQuestionType(question->questionType()),
                               path.value_or(QString()), chartType, values.numberFormat, values.bullets,
                               values.colorType, values.definedColors, kXMLFalseValue));
    // Questions that already have horizontal chart data, such as those inserted as horizontal by
    // insertSlide, skip the realignment.
    if (chartType == ZRResultsChartType::horizontal && !question->horizontalChartData())
        runScript(Macros::reAlignHorizontalChartForSlide(question->guid()));
    return drawingTime;
}

// Expects results that still carry the answer names, not the output of rankedResults, which
// replaces names with numbers. Use the startingRank given to updateChart, or the numbers in the
// table will not match those on the chart.
void ZRSlideContentOperations::updateTable(const std::shared_ptr<ZRQuestion>& question, const ZRResults& withResults,
                                           int startingRank, bool showCorrect)
{
    if (!question)
        return;
    // The two lists run in parallel: entry i of both belongs to row i, so they must stay equally
    // long.
    QStringList ranks;
    QStringList names;
    int rank = startingRank;
    for (const ZRResult& row : withResults.results()) {
        ranks << QString::number(rank++);
        names << row.name;
    }

    const std::optional<CorrectAnswerLines> lines = showCorrect ? correctAnswerLines(*question) : std::nullopt;
    if (!lines) {
        // Without the two lines the macro gets empty texts, and -1 for the start and length of
        // each label.
        runScript(Macros::updateSlideTable(question->guid(), ranks, names, {}, -1, -1, {}, -1, -1));
        return;
    }
    // The label comes first in its line, so the bold part starts at 0 and is as long as the label.
    // For "Keywords: alpha" that is start 0 and length 9. The length is taken from the translated
    // label, so it fits in other languages too.
    const QString correctLine = lines->label + u' ' + lines->value;
    const QString matchLine = lines->matchLabel + u' ' + QString::number(lines->matchCount);
    runScript(Macros::updateSlideTable(question->guid(), ranks, names, correctLine, 0, lines->label.size(), matchLine,
                                       0, lines->matchLabel.size()));
}

int ZRSlideContentOperations::updateWordCloud(const std::shared_ptr<ZRQuestion>& question, bool showInitialResults,
                                              bool reset)
{
    if (!question || question->chartType() == ZRResultsChartType::unknown)
        return 0;
    ZRResults results = question->chartResults();
    // The initial results are used only when the caller allows it; otherwise an empty result set
    // goes to the generator as it is.
    if (results.rowCount() == 0 && showInitialResults)
        results = question->initialResults();

    const auto start = std::chrono::steady_clock::now();
    const QImage image =
        m_services.wordCloudGenerator->wordCloudImage(results, *question, kWordCloudWidth, kWordCloudHeight);
    // Taken right after drawing, so writing the file and running the macro are not part of the
    // reported time.
    const int drawingTime = elapsedMilliseconds(start);

    // The file has to be written before the macro is given its path. When writing fails, the path
    // is empty and the macro still runs.
    const QString path = wordCloudFile(image);
    const ChartValues values = chartValues(*question);
    if (!runScript(Macros::addWordCloudImageToSlidesWithGUID(question->guid(), path, values.colorType,
                                                             values.definedColors, reset))) {
        logError(QStringLiteral("Error adding the word cloud of question ") + question->questionText());
        // The slide still shows the previous picture.
        if (!path.isEmpty())
            QFile::remove(path);
    } else if (!path.isEmpty()) {
        // Reached only when the slide took a newly written picture. After a failed write the
        // recorded file is neither replaced nor removed.
        replaceWordCloudFile(question->guid(), path);
    }
    return drawingTime;
}

// Reports failure by an empty path after logging the reason, so the caller tests for empty instead
// of handling an error.
QString ZRSlideContentOperations::wordCloudFile(const QImage& image)
{
    const QString folder = m_services.wordCloudFolder;
    // Runs before every picture, so createDirectory must also succeed for a folder that already
    // exists. Access is limited to the owner, as the pictures show participants' responses.
    if (!m_services.fileSystem->createDirectory(folder, true, ZRDirectoryAccess::ownerOnly)) {
        logError(QStringLiteral("Unable to create the word cloud folder ") + folder);
        return {};
    }
    const std::optional<QString> path = ZRImageFileWriter::writePng(image, folder, QStringLiteral("WordCloud"));
    if (!path) {
        logError(QStringLiteral("Unable to write the word cloud picture in ") + folder);
        return {};
    }
    return *path;
}

void ZRSlideContentOperations::replaceWordCloudFile(const QString& guid, const QString& path)
{
    // Looking up the old path and storing the new one happen under one lock, so two threads cannot
    // both pick up the same old file. The removal waits until the lock is released, which keeps
    // disk access out of it.
    QString previous;
    {
        std::lock_guard lock(m_wordCloudFilesMutex);
        previous = m_wordCloudFiles.value(guid);
        m_wordCloudFiles.insert(guid, path);
    }
    // The first picture of a question finds no entry, gets an empty string and removes nothing.
    // The comparison keeps a file that is stored again under the same path from being deleted.
    if (!previous.isEmpty() && previous != path)
        QFile::remove(previous);
}

void ZRSlideContentOperations::updateResultSlideChart(const std::shared_ptr<ZRQuestion>& question,
                                                      const ZRResultSlideData& resultSlideData,
                                                      const std::optional<ZRResults>& withResults)
{
    if (!question || slideShowStarting())
        return;
    // Unlike in updateChart, the rows are not renamed to ranks, so short-answer and
    // numeric-response results keep their own names.
    const ZRResults results = withResults ? withResults->page(question->resultsPageSize()) : question->initialResults();
    const ChartValues values = chartValues(*question);
    std::optional<QString> path;
    {
        ZRChartGenerator& generator = *m_services.chartGenerator;
        const auto lock = generator.lock();
        // The layout follows the result slide's chart type, not the question's, and ranked
        // questions get no special treatment. A pie on the result slide of a vertical question is
        // drawn with layout 2 and the 35 inset.
        setUpChart(generator, layoutOfChartType(resultSlideData.chartType));
        // Returns from the whole method, so a responses-only result slide gets neither a picture
        // nor a macro; the lock is released on the way out.
        if (resultSlideData.chartType == ZRResultsChartType::resultsOnly)
            return;
        // The question's bullet setting is not used: false is passed here, and the macro below has
        // no argument for it.
        path = generator.resultSlideChartImage(results, *question, false, values.valuesAsCount, 0.0,
                                               kResultSlideChartWidth, kResultSlideChartHeight);
    }
    if (!path)
        logError(QStringLiteral("Error drawing the result slide chart of question ") + question->questionText());
    // The guid and chart type come from the result slide's data, while the number format and
    // colors come from the question.
    runScript(Macros::updateResultSlideChart(resultSlideData.guid, resultSlideData.chartType, path.value_or(QString()),
                                             values.numberFormat, values.colorType, values.definedColors));
}

void ZRSlideContentOperations::insertOrUpdateParticipantLeaderSlide(const std::shared_ptr<ZRQuestion>& question,
                                                                    const QString& blankImageUrl)
{
    insertOrUpdateLeaderSlide(Macros::LeaderSlideKind::participantLeader, question, blankImageUrl,
                              QStringLiteral("Error participant leader slide"));
}

void ZRSlideContentOperations::insertOrUpdateTeamLeaderSlide(const std::shared_ptr<ZRQuestion>& question,
                                                             const QString& imageUrls)
{
    insertOrUpdateLeaderSlide(Macros::LeaderSlideKind::teamLeader, question, imageUrls,
                              QStringLiteral("Error team leader slide"));
}

void ZRSlideContentOperations::insertOrUpdateTeamRankingSlide(const std::shared_ptr<ZRQuestion>& question,
                                                              const QString& blankImageUrl)
{
    insertOrUpdateLeaderSlide(Macros::LeaderSlideKind::teamRanking, question, blankImageUrl,
                              QStringLiteral("Error team ranking slide"));
}

// Shared by the three leader slides. The kind tells the macro which one to build, and imageText
// holds a blank image for participant leaders and team rankings but a joined list of paths for
// team leaders. Only the error text differs otherwise.
void ZRSlideContentOperations::insertOrUpdateLeaderSlide(ZRPowerPointMacros::LeaderSlideKind kind,
                                                         const std::shared_ptr<ZRQuestion>& question,
                                                         const QString& imageText, const QString& errorText)
{
    if (!question)
        return;
    if (!runScript(Macros::addUpdateLeaderSlide(kind, question->slideType(), question->guid(), question->questionText(),
                                                questionListXML(question), imageText, question->itemsToDisplay(),
                                                static_cast<qint64>(question->animationEffect()),
                                                question->leaderOptions().powerPointString())))
        logError(errorText);
}

void ZRSlideContentOperations::refreshParticipantLeaderSlide(const std::shared_ptr<ZRQuestion>& question,
                                                             const QString& participantsJsonStr)
{
    refreshLeaderSlide(Macros::LeaderSlideKind::participantLeader, question, participantsJsonStr);
}

void ZRSlideContentOperations::refreshTeamLeaderSlide(const std::shared_ptr<ZRQuestion>& question,
                                                      const QString& teamsJsonStr)
{
    refreshLeaderSlide(Macros::LeaderSlideKind::teamLeader, question, teamsJsonStr);
}

void ZRSlideContentOperations::refreshTeamRankingSlide(const std::shared_ptr<ZRQuestion>& question,
                                                       const QString& teamsJsonStr)
{
    refreshLeaderSlide(Macros::LeaderSlideKind::teamRanking, question, teamsJsonStr);
}

// Sends new standings as JSON to a leader slide. Animation effect and leader options are not
// passed, so changing those takes one of the insertOrUpdate calls.
void ZRSlideContentOperations::refreshLeaderSlide(ZRPowerPointMacros::LeaderSlideKind kind,
                                                  const std::shared_ptr<ZRQuestion>& question, const QString& jsonText)
{
    if (!question)
        return;
    runScript(Macros::refreshLeaderSlide(kind, question->slideType(), question->guid(), question->questionText(),
                                         questionListXML(question), jsonText, question->itemsToDisplay()));
}

bool ZRSlideContentOperations::insertJoinInfoSlide(const std::shared_ptr<ZRQuestion>& question,
                                                   const ZRPowerPointMacros::JoinInfoSlideTexts& texts)
{
    // A null question gives false like a failed macro, but without a log entry.
    if (!question)
        return false;
    if (runScript(Macros::addJoinInfoSlide(question->slideType(), question->guid(), question->questionText(),
                                           questionListXML(question), texts, question->joinCode(), question->qRCode(),
                                           question->clickerChannel(), question->joinInfoOptions().powerPointString())))
        return true;
    logError(QStringLiteral("Error adding join info slide"));
    return false;
}

void ZRSlideContentOperations::advanceSlide(bool isForward, bool shouldEndPolling)
{
    runScript(Macros::advanceSlide(isForward, shouldEndPolling));
}

void ZRSlideContentOperations::logError(const QString& message)
{
    m_services.logger->log(message, kSource, ZRLogLevel::error);
}
