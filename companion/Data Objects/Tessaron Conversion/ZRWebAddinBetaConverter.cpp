/*
 * Converts slide data announced by the beta web add-in into questions and writes them back through
 * the PowerPoint proxy. Each slide notification leads to processSlideData, which decodes the
 * question, overlays the slide's options, answers, chart type and text, and adds it to both the
 * session and a list. The finished notification leads to completeConversion, which walks a copy of
 * that list, updates each slide and then hides the progress display. The list is guarded by a
 * mutex and keeps its questions until clearConvertedSlides is called.
 */
#include "Data Objects/Tessaron Conversion/ZRWebAddinBetaConverter.h"

#include "Alerts/ZRProgressDisplayProtocol.h"
#include "Data Objects/Tessaron Conversion/ZRPowerPointSlideContentProtocol.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRWebAddInBetaSlideData.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKPolling/ZRVelaPollingSession.h"

namespace {

// Returns null for a type outside the four handled here or when the JSON cannot be decoded;
// processSlideData then skips the slide.
std::shared_ptr<ZRQuestion> decodeQuestion(ZRQuestionType type, const QString& json)
{
    switch (type) {
    case ZRQuestionType::multipleChoice:
    case ZRQuestionType::shortAnswer:
    case ZRQuestionType::numericResponse:
        return ZRQuestion::fromJsonString(json, type);
    case ZRQuestionType::wordCloud: {
        // A short answer, though its JSON may name itself a word cloud.
        auto question = ZRQuestion::fromJsonString(json, ZRQuestionType::shortAnswer);
        if (!question)
            question = ZRQuestion::fromJsonString(json, ZRQuestionType::wordCloud);
        // The cast gives null both for a failed decode and for a question of another class, so the
        // flag is set only on a real short answer.
        if (auto* shortAnswer = dynamic_cast<ZRShortAnswerQuestion*>(question.get()))
            shortAnswer->setIsWordCloud(true);
        return question;
    }
    default:
        return nullptr;
    }
}

// If the options JSON does not parse, the question keeps the options it already has.
void takeOptions(ZRQuestion& question, const QString& json, ZRQuestionOptions::Kind kind)
{
    if (const std::optional<ZRQuestionOptions> options = ZRQuestionOptions::fromJsonString(json, kind))
        question.setOptions(*options);
}

// Makes the answers match the slide's text, one per line. With two answers and the text
// "Yes\nNo\nMaybe", the first two are renamed and a third is added; with the text "Yes", the
// second is removed. Existing answers are edited in place, so only their text changes. Empty parts
// are kept by the split, so an empty text still counts as one line.
void takeAnswerLines(ZRMultipleChoiceQuestion& question, const QString& answerText)
{
    const QStringList lines = answerText.split(u'\n');
    for (int index = 0; index < lines.size(); ++index) {
        if (ZRAnswer* answer = question.answer(index))
            answer->text = lines[index];
        else
            question.addAnswer(ZRAnswer(lines[index]));
    }
    // Removing from the end leaves the indices of the answers already matched unchanged.
    while (question.answerCount() > lines.size())
        question.removeAnswer(question.answerCount() - 1);
}

// Goes by the flag on the short answer and not by the question type, because decodeQuestion may
// have decoded a word cloud as a plain short answer.
bool isWordCloud(const ZRQuestion& question)
{
    const auto* shortAnswer = dynamic_cast<const ZRShortAnswerQuestion*>(&question);
    return shortAnswer && shortAnswer->isWordCloud();
}

} // namespace

// Both observers share one callback, which tells the notifications apart by name. The callback
// captures this, and the proxy, progress display and session are held by reference, so those three
// must outlive the converter.
ZRWebAddinBetaConverter::ZRWebAddinBetaConverter(ZRPowerPointSlideContentProtocol& powerPointProxy,
                                                 ZRProgressDisplayProtocol& progressDisplay,
                                                 ZRVelaPollingSession& session, NotificationCenter& center)
    : m_powerPointProxy(powerPointProxy)
    , m_progressDisplay(progressDisplay)
    , m_session(session)
{
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    m_slideDataToken = center.addObserver(kNotificationBetaAddInSlideData, callback);
    m_finishedToken = center.addObserver(kNotificationBetaAddInSlideDataFinished, callback);
}

void ZRWebAddinBetaConverter::notificationCallback(const Notification& notification)
{
    if (notification.name() == kNotificationBetaAddInSlideData) {
        // The slide data is stored under the notification's own name; a notification without it is
        // ignored.
        if (const auto* slideData = notification.object(kNotificationBetaAddInSlideData))
            processSlideData(*slideData);
    } else if (notification.name() == kNotificationBetaAddInSlideDataFinished) {
        completeConversion();
    }
}

// The order matters: options are applied first, and the number format and results switch are then
// derived from the question as it stands with them. The question is published to the session and
// the list only once it is complete.
void ZRWebAddinBetaConverter::processSlideData(const ZRWebAddInBetaSlideData& slideData)
{
    const ZRQuestionType type = questionTypeFromText(slideData.pollingType);
    const std::shared_ptr<ZRQuestion> question = decodeQuestion(type, slideData.questionJson);
    if (!question)
        return;
    question->setGuid(hyphenatedUUIDRepresentation(slideData.guid));

    if (auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(question.get())) {
        // The multiple-choice options carry the correct-answer indicator switch.
        takeOptions(*question, slideData.optionsJson, ZRQuestionOptions::Kind::multipleChoice);
        // The answer text from the slide takes precedence over the answers decoded from the JSON.
        takeAnswerLines(*multipleChoice, slideData.answerText);
    } else if (type == ZRQuestionType::numericResponse) {
        takeOptions(*question, slideData.optionsJson, ZRQuestionOptions::Kind::numericResponse);
    } else {
        // Short answers and word clouds both end up here.
        takeOptions(*question, slideData.optionsJson, ZRQuestionOptions::Kind::shortAnswer);
    }

    // Counts stay counts; every other value format becomes a percentage with one decimal.
    question->setChartNumberFormat(question->chartValueFormat() == ZRChartValueFormatType::count
                                       ? ZRNumberFormatTag::count
                                       : ZRNumberFormatTag::percentOneDecimal);
    // An unknown result is accepted only if the slide's text is the very name of the unknown type.
    // Otherwise the text was not recognised and the question keeps the chart type it had.
    const ZRResultsChartType chartType = resultsChartTypeFromText(slideData.chartType);
    if (chartType != ZRResultsChartType::unknown
        || slideData.chartType == textForResultsChartType(ZRResultsChartType::unknown))
        question->setChartType(chartType);
    question->setQuestionText(slideData.questionText);
    question->setShowsResults(question->showResults() != ZRShowResultsType::hide);

    m_session.addQuestion(question);
    // The session and the list share the same question object. The lock is taken after the session
    // call, so it covers only the append.
    std::lock_guard lock(m_mutex);
    m_convertedSlides.append(question);
}

void ZRWebAddinBetaConverter::completeConversion()
{
    // Iterating over a copy means the mutex is not held during the PowerPoint calls.
    for (const std::shared_ptr<ZRQuestion>& question : convertedSlides()) {
        m_powerPointProxy.updateQuestionData(question);
        if (question->hasCountdownTimer())
            m_powerPointProxy.updateCountdownTimer(question);
        if (question->showCorrectAnswerIndicators())
            m_powerPointProxy.updateCorrectAnswerIndicators(question);
        if (isWordCloud(*question)) {
            m_powerPointProxy.updateWordCloud(question, true, false);
            // Skips the chart, responses and table steps. Without this, a word cloud decoded as a
            // short answer would also be given tables.
            continue;
        }
        // Only the vertical chart type gets an initial chart; the others get responses alone.
        if (question->chartType() == ZRResultsChartType::vertical)
            m_powerPointProxy.addInitialChart(question, false);
        else
            m_powerPointProxy.addResponsesOnly(question, std::nullopt);
        const ZRQuestionType type = question->questionType();
        if (type == ZRQuestionType::shortAnswer || type == ZRQuestionType::numericResponse)
            m_powerPointProxy.runScript(ZRPowerPointMacros::addTables(question->guid()));
    }
    // These requests follow the loop so that PowerPoint reports the slide and selection after the
    // updates have been issued.
    m_powerPointProxy.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionSlideConversion));
    m_powerPointProxy.runScript(ZRPowerPointMacros::sendSelectedSlides());
    // The queued work captures the display's address and not this, so it does not depend on the
    // converter still existing.
    ZRProgressDisplayProtocol* progressDisplay = &m_progressDisplay;
    Dispatch::main().async([progressDisplay] { progressDisplay->hideModalProgress(); });
}

// Copies the list but not the questions, which the caller shares with the converter and the
// session.
QList<std::shared_ptr<ZRQuestion>> ZRWebAddinBetaConverter::convertedSlides() const
{
    std::lock_guard lock(m_mutex);
    return m_convertedSlides;
}

void ZRWebAddinBetaConverter::clearConvertedSlides()
{
    std::lock_guard lock(m_mutex);
    m_convertedSlides.clear();
}
