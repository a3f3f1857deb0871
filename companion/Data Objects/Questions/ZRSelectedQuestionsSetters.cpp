/*
 * Applies task-pane edits to the selected questions as a group. A typical setter changes each
 * question inside an edit callback, then hands the pointer that edit returns to push, which writes
 * the question's data to its slide. Where a setter tests its optional first, an empty value leaves
 * all questions as they are. Edits that affect a chart also go through updateChart, or through
 * refreshChartWhen when only one colour mode shows the change. Setters for one kind of question
 * loop over that kind's list; others walk all questions and decide inside the callback who takes
 * part.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRSlideContentOperations.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"

namespace {

const QString kSource = QStringLiteral("ZRSelectedQuestions");

// These two types are left out when a chart value format or colour type is applied to the whole
// selection, so they are neither changed, redrawn nor pushed there.
bool isWordCloudOrHotSpot(const ZRQuestion& question)
{
    return question.questionType() == ZRQuestionType::wordCloud || question.questionType() == ZRQuestionType::hotSpot;
}

// A multiple-choice question is decided by multipleResponses alone and never reaches the type test
// below: with several responses allowed it gives true, with a single response false. Among the
// rest, short answers and word clouds give true and any other type false.
bool takesRequireAllCorrect(const ZRQuestion& question)
{
    if (const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question); choice)
        return choice->multipleResponses();
    return question.questionType() == ZRQuestionType::shortAnswer
        || question.questionType() == ZRQuestionType::wordCloud;
}

// Splits on semicolons, trims each piece and drops the empty ones, so " red; ;Blue;" gives "red"
// and "Blue". Case and duplicates are kept, and text with nothing but blanks and semicolons gives
// an empty list.
QStringList parsedKeywords(const QString& text)
{
    QStringList keywords;
    for (const QString& piece : text.split(u';')) {
        const QString keyword = piece.trimmed();
        if (!keyword.isEmpty())
            keywords << keyword;
    }
    return keywords;
}

} // namespace

ZRSelectedQuestions::QuestionPointer ZRSelectedQuestions::snapshot(const QuestionPointer& question) const
{
    return m_services.session->questionSnapshot(question);
}

void ZRSelectedQuestions::push(const QuestionPointer& snapshot)
{
    m_services.powerPointProxy->updateQuestionData(snapshot);
}

// Redraws only when the chart is coloured by the mode that the edit affects; under another mode
// the picture would come out the same. The null test must come first, because the settings are
// read through the pointer.
void ZRSelectedQuestions::refreshChartWhen(const QuestionPointer& snapshot, ZRChartColorType colorType)
{
    if (snapshot && snapshot->chartSettings().chartColorType() == colorType)
        updateChart(snapshot, false);
}

void ZRSelectedQuestions::logError(const QString& message) const
{
    m_services.logger->log(message, kSource, ZRLogLevel::error);
}

void ZRSelectedQuestions::setCorrectPoints(std::optional<double> points)
{
    if (!points)
        return;
    for (const QuestionPointer& question : m_allQuestions)
        push(edit(question, [&](ZRQuestion& q) { q.setCorrectPoints(*points); }));
}

void ZRSelectedQuestions::setIncorrectPoints(std::optional<double> points)
{
    if (!points)
        return;
    for (const QuestionPointer& question : m_allQuestions)
        push(edit(question, [&](ZRQuestion& q) { q.setIncorrectPoints(*points); }));
}

void ZRSelectedQuestions::setAnonymous(std::optional<bool> anonymous)
{
    if (!anonymous)
        return;
    for (const QuestionPointer& question : m_allQuestions)
        push(edit(question, [&](ZRQuestion& q) { q.setAnonymous(*anonymous); }));
}

void ZRSelectedQuestions::setFirstResponseOnly(std::optional<bool> firstResponseOnly)
{
    if (!firstResponseOnly)
        return;
    for (const QuestionPointer& question : m_allQuestions)
        push(edit(question, [&](ZRQuestion& q) { q.setFirstResponseOnly(*firstResponseOnly); }));
}

void ZRSelectedQuestions::setShowAdvancedScoring(std::optional<bool> show)
{
    if (!show)
        return;
    for (const QuestionPointer& question : m_allQuestions)
        push(edit(question, [&](ZRQuestion& q) { q.setShowAdvancedScoring(*show); }));
}

// The timer on the slide is a separate update from the question's data, so both calls are needed
// for each question.
void ZRSelectedQuestions::setHasCountdownTimer(std::optional<bool> hasTimer)
{
    if (!hasTimer)
        return;
    for (const QuestionPointer& question : m_allQuestions) {
        const QuestionPointer changed = edit(question, [&](ZRQuestion& q) { q.setHasCountdownTimer(*hasTimer); });
        push(changed);
        m_services.powerPointProxy->updateCountdownTimer(changed);
    }
}

void ZRSelectedQuestions::setCountdownTime(std::optional<int> seconds)
{
    if (!seconds)
        return;
    for (const QuestionPointer& question : m_allQuestions) {
        const QuestionPointer changed = edit(question, [&](ZRQuestion& q) { q.setCountdownTime(*seconds); });
        m_services.powerPointProxy->updateCountdownTimer(changed);
        push(changed);
    }
}

void ZRSelectedQuestions::setShowResults(std::optional<ZRShowResultsType> showResults)
{
    if (!showResults)
        return;
    for (const QuestionPointer& question : m_allQuestions) {
        push(edit(question, [&](ZRQuestion& q) {
            q.setShowResults(*showResults);
            // The yes/no flag is derived from the choice just stored, so the two cannot disagree:
            // hide gives false, every other value true.
            q.setShowsResults(q.showResults() != ZRShowResultsType::hide);
        }));
    }
}

void ZRSelectedQuestions::setCorrectAnswerIndicators(std::optional<bool> show)
{
    if (!show)
        return;
    for (const QuestionPointer& question : m_allQuestions) {
        // Multiple-choice questions have their own setter for this option, and only they get their
        // indicators on the slide updated. The cast gives null for other types, which just store
        // the flag and are pushed.
        const auto choice = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(question);
        const QuestionPointer changed = edit(question, [&](ZRQuestion& q) {
            if (choice)
                choice->setShowsCorrectAnswerIndicators(*show);
            else
                q.setShowCorrectAnswerIndicators(*show);
        });
        if (choice)
            m_services.powerPointProxy->updateCorrectAnswerIndicators(changed);
        push(changed);
    }
}

void ZRSelectedQuestions::setRequireAllCorrect(std::optional<bool> require)
{
    if (!require)
        return;
    for (const QuestionPointer& question : m_allQuestions) {
        // Set inside the callback and read after edit returns. It starts as false for each
        // question, so one that takes part cannot cause a push for the next one that does not.
        bool takesPart = false;
        const QuestionPointer changed = edit(question, [&](ZRQuestion& q) {
            takesPart = takesRequireAllCorrect(q);
            if (takesPart)
                q.setRequireAllCorrect(*require);
        });
        if (takesPart)
            push(changed);
    }
}

void ZRSelectedQuestions::setChartValueFormat(std::optional<ZRChartValueFormatType> format)
{
    if (!format)
        return;
    for (const QuestionPointer& question : m_allQuestions) {
        bool takesPart = false;
        const QuestionPointer changed = edit(question, [&](ZRQuestion& q) {
            takesPart = !isWordCloudOrHotSpot(q);
            if (!takesPart)
                return;
            q.setChartValueFormat(*format);
            // The number format follows the value format and has to be set after it, because it is
            // chosen from the stored value: count gives the count tag, anything else the percent
            // tag.
            q.setChartNumberFormat(q.chartValueFormat() == ZRChartValueFormatType::count ? ZRNumberFormatTag::count
                                                                                         : ZRNumberFormatTag::percent);
        });
        if (!takesPart)
            continue;
        updateChart(changed, false);
        push(changed);
    }
}

void ZRSelectedQuestions::setChartColorType(std::optional<ZRChartColorType> type)
{
    if (!type)
        return;
    for (const QuestionPointer& question : m_allQuestions) {
        bool takesPart = false;
        const QuestionPointer changed = edit(question, [&](ZRQuestion& q) {
            takesPart = !isWordCloudOrHotSpot(q);
            if (takesPart)
                q.chartSettings().setChartColorType(*type);
        });
        if (!takesPart)
            continue;
        updateChart(changed, false);
        push(changed);
    }
}

// Merges the given colours into each question's own list by position. An empty entry keeps the
// question's colour, and entries beyond the shorter list are ignored, so no list grows. For
// example, {empty, red} applied to {blue, green, white} gives {blue, red, white}, while a question
// that already has red in second place counts as unchanged.
void ZRSelectedQuestions::setDefinedColors(const QList<std::optional<QColor>>& colors)
{
    for (const QuestionPointer& question : m_allQuestions) {
        bool changed = false;
        const QuestionPointer current = edit(question, [&](ZRQuestion& q) {
            QList<QColor> own = q.chartSettings().definedColors();
            for (qsizetype i = 0; i < colors.size() && i < own.size(); ++i) {
                if (colors[i] && own[i] != *colors[i]) {
                    own[i] = *colors[i];
                    changed = true;
                }
            }
            if (changed)
                q.chartSettings().setDefinedColors(own);
        });
        // Questions whose colours already matched are neither pushed nor redrawn.
        if (!changed)
            continue;
        push(current);
        refreshChartWhen(current, ZRChartColorType::defined);
    }
}

void ZRSelectedQuestions::setDefinedLabelColor(const std::optional<QColor>& color)
{
    if (!color)
        return;
    for (const QuestionPointer& question : m_allQuestions) {
        const QuestionPointer changed =
            edit(question, [&](ZRQuestion& q) { q.chartSettings().setDefinedLabelColor(*color); });
        push(changed);
        // The label colour belongs to the defined colours, so charts in other colour modes need no
        // redraw.
        refreshChartWhen(changed, ZRChartColorType::defined);
    }
}

void ZRSelectedQuestions::setUseBulletsOnChart(std::optional<bool> use)
{
    if (!use)
        return;
    for (const auto& question : m_multipleChoiceQuestions) {
        const QuestionPointer changed =
            edit(question, [&](ZRMultipleChoiceQuestion& q) { q.setUseBulletsOnChart(*use); });
        updateChart(changed, false);
        push(changed);
    }
}

void ZRSelectedQuestions::setBulletStyle(std::optional<int> style)
{
    if (!style)
        return;
    for (const auto& question : m_multipleChoiceQuestions) {
        const QuestionPointer changed = edit(question, [&](ZRMultipleChoiceQuestion& q) { q.setBulletStyle(*style); });
        // The bullets in the slide's answers and those in the chart are drawn by different calls,
        // so a new style needs both this and the updateChart below.
        m_services.powerPointProxy->changeBulletStyle(changed);
        push(changed);
        updateChart(changed, false);
    }
}

void ZRSelectedQuestions::setChartType(std::optional<ZRResultsChartType> type)
{
    if (!type)
        return;
    for (const auto& question : m_multipleChoiceQuestions) {
        bool takesPart = false;
        bool resetPosition = false;
        const QuestionPointer changed = edit(question, [&](ZRMultipleChoiceQuestion& q) {
            const ZRResultsChartType old = q.chartType();
            // A question whose chart type is unknown is left alone: it is not given a type here,
            // and nothing is drawn or pushed for it.
            takesPart = old != ZRResultsChartType::unknown;
            if (!takesPart)
                return;
            // The position is reset only when the chart switches to or from horizontal. Vertical
            // to horizontal, or horizontal to pie, gives true; vertical to pie, or horizontal to
            // horizontal, gives false and keeps the place. The old type must be read before
            // setChartType overwrites it.
            resetPosition =
                old != *type && (old == ZRResultsChartType::horizontal || *type == ZRResultsChartType::horizontal);
            q.setChartType(*type);
        });
        if (!takesPart)
            continue;
        updateChart(changed, resetPosition);
        push(changed);
    }
}

void ZRSelectedQuestions::setCaseSensitive(std::optional<bool> sensitive)
{
    if (!sensitive)
        return;
    for (const auto& question : m_shortAnswerQuestions)
        push(edit(question, [&](ZRShortAnswerQuestion& q) { q.setCaseSensitive(*sensitive); }));
}

// Word clouds are ZRShortAnswerQuestion objects too, told apart by a flag, but they sit in their
// own list. This leaves the selected short answers untouched, as setCaseSensitive leaves the word
// clouds.
void ZRSelectedQuestions::setWordCloudCaseSensitive(std::optional<bool> sensitive)
{
    if (!sensitive)
        return;
    for (const auto& question : m_wordCloudQuestions)
        push(edit(question, [&](ZRShortAnswerQuestion& q) { q.setCaseSensitive(*sensitive); }));
}

// Replaces the keywords of both short answers and word clouds, so empty text clears them. Keywords
// decide which answers are correct, hence the redraw of charts coloured by correctness.
void ZRSelectedQuestions::setKeywords(const QString& text)
{
    const QStringList keywords = parsedKeywords(text);
    // Looping over pointers to the two lists avoids copying them.
    for (const auto* list : {&m_shortAnswerQuestions, &m_wordCloudQuestions}) {
        for (const auto& question : *list) {
            const QuestionPointer changed = edit(question, [&](ZRShortAnswerQuestion& q) { q.setKeywords(keywords); });
            push(changed);
            refreshChartWhen(changed, ZRChartColorType::correctIncorrect);
        }
    }
}

// The optional is passed on as it is, without an early return, so an empty value reaches every
// numeric question instead of meaning "no change".
void ZRSelectedQuestions::setNumericScoringMethod(std::optional<ZRNumericScoringMethod> method)
{
    for (const auto& question : m_numericResponseQuestions)
        push(edit(question, [&](ZRNumericResponseQuestion& q) { q.setScoringMethod(method); }));
}

void ZRSelectedQuestions::setCorrectValue(double value)
{
    for (const auto& question : m_numericResponseQuestions) {
        const QuestionPointer changed = edit(question, [&](ZRNumericResponseQuestion& q) { q.setCorrectValue(value); });
        push(changed);
        refreshChartWhen(changed, ZRChartColorType::correctIncorrect);
    }
}

void ZRSelectedQuestions::setMinValue(double value)
{
    for (const auto& question : m_numericResponseQuestions) {
        const QuestionPointer changed = edit(question, [&](ZRNumericResponseQuestion& q) {
            // Keeps the range in order by pulling the upper bound along. With a range of 0 to 10,
            // a new minimum of 15 first raises the maximum to 15 and then sets the minimum, giving
            // 15 to 15. Doing it in this order means the minimum does not pass the maximum in
            // between.
            if (q.maxValue() < value)
                q.setMaxValue(value);
            q.setMinValue(value);
        });
        push(changed);
        refreshChartWhen(changed, ZRChartColorType::correctIncorrect);
    }
}

void ZRSelectedQuestions::setMaxValue(double value)
{
    for (const auto& question : m_numericResponseQuestions) {
        const QuestionPointer changed = edit(question, [&](ZRNumericResponseQuestion& q) {
            // The mirror case: with a range of 5 to 10, a new maximum of 3 first lowers the
            // minimum to 3, giving 3 to 3.
            if (q.minValue() > value)
                q.setMinValue(value);
            q.setMaxValue(value);
        });
        push(changed);
        refreshChartWhen(changed, ZRChartColorType::correctIncorrect);
    }
}

// Changes nothing in the questions; it writes their current state to the slides again, which is
// why it takes a snapshot instead of calling edit.
void ZRSelectedQuestions::updateQuestionsData()
{
    for (const QuestionPointer& question : m_allQuestions)
        push(snapshot(question));
}

// Marks one answer of the first multiple-choice question. With four answers, index 2, correct true
// and clearing on, answers 0, 1 and 3 become false and 2 becomes true. With clearing off the
// others keep their marks, so several can be correct.
void ZRSelectedQuestions::setCorrectAnswer(int forIndex, bool correct, bool clearOtherCorrectAnswers)
{
    // The list must not be empty when first() is called, and this test is the only guard before
    // it.
    if (!showMCAnswers())
        return;
    const auto& question = m_multipleChoiceQuestions.first();
    bool inRange = false;
    const QuestionPointer changed = edit(question, [&](ZRMultipleChoiceQuestion& q) {
        // The range is checked before anything is cleared, so a bad index leaves the existing
        // marks as they were and ends in the log entry below.
        inRange = forIndex >= 0 && forIndex < q.answerCount();
        if (!inRange)
            return;
        if (clearOtherCorrectAnswers) {
            for (int i = 0; i < q.answerCount(); ++i) {
                if (i != forIndex)
                    q.setCorrect(false, i);
            }
        }
        q.setCorrect(correct, forIndex);
    });
    if (!inRange) {
        logError(QStringLiteral("No answer %1 to mark correct in question %2").arg(forIndex).arg(question->guid()));
        return;
    }
    push(changed);
    m_services.powerPointProxy->updateCorrectAnswerIndicators(changed);
    refreshChartWhen(changed, ZRChartColorType::correctIncorrect);
}

void ZRSelectedQuestions::clearCorrectAnswers()
{
    if (!showMCAnswers())
        return;
    const QuestionPointer changed = edit(m_multipleChoiceQuestions.first(), [](ZRMultipleChoiceQuestion& q) {
        for (int i = 0; i < q.answerCount(); ++i)
            q.setCorrect(false, i);
    });
    push(changed);
    m_services.powerPointProxy->updateCorrectAnswerIndicators(changed);
    refreshChartWhen(changed, ZRChartColorType::correctIncorrect);
}

void ZRSelectedQuestions::setPoints(int forIndex, std::optional<double> points)
{
    if (!showMCAnswers())
        return;
    const auto& question = m_multipleChoiceQuestions.first();
    // This method reads and writes the question directly instead of through edit, so it takes the
    // lock itself and keeps it over both the range check and the write. The answer count then
    // cannot change between them under the same lock.
    const auto lock = lockQuestions();
    if (forIndex < 0 || forIndex >= question->answerCount()) {
        logError(QStringLiteral("No answer %1 to give points in question %2").arg(forIndex).arg(question->guid()));
        return;
    }
    question->setPoints(points, forIndex);
}

// Picks the drawing call by what the question holds. A word cloud always goes to its own picture,
// even when it has results; otherwise existing results are drawn, and only without results does
// the chart type choose an initial chart or a responses-only view. resetPosition therefore matters
// only for the initial chart.
void ZRSelectedQuestions::updateChart(const QuestionPointer& snapshot, bool resetPosition)
{
    if (!snapshot)
        return;
    ZRSlideContentOperations& proxy = *m_services.powerPointProxy;
    const auto* text = dynamic_cast<const ZRShortAnswerQuestion*>(snapshot.get());
    if (text && text->isWordCloud()) {
        proxy.updateWordCloud(snapshot, true, false);
    } else if (snapshot->results()) {
        proxy.updateChart(snapshot, snapshot->results(), 0, 1);
    } else {
        switch (snapshot->chartType()) {
        case ZRResultsChartType::resultsOnly:
            proxy.addResponsesOnly(snapshot, std::nullopt);
            break;
        // Nothing is drawn for an unknown type, but the script after the branches still runs.
        case ZRResultsChartType::unknown:
            break;
        case ZRResultsChartType::vertical:
        case ZRResultsChartType::pie:
        case ZRResultsChartType::doughnut:
        case ZRResultsChartType::horizontal:
            proxy.addInitialChart(snapshot, resetPosition);
            break;
        }
    }
    // Runs after every branch, word clouds included, so the slide is told the chart type once its
    // drawing has been handled.
    proxy.runScript(ZRPowerPointMacros::updateChartType(snapshot->guid(), snapshot->chartType()));
}
