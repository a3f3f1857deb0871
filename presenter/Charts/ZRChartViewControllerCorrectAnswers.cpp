// Correct-answer editing of the chart view: entering and leaving the editing mode, the editors'
// results and saving the record of the last polled question.

#include "AppKit/ImageView.h"
#include "AppKit/StoryboardSegue.h"
#include "Charts/ZRChartViewController.h"
#include "Correct Answers/ZRCorrectAnswerContainerViewController.h"
#include "Correct Answers/ZRCorrectAnswerControlContainerViewController.h"
#include "Correct Answers/ZRHotspotCorrectAnswerViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsViewController.h"
#include "Foundation/Dispatch.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRGatewayAPIWebServiceProtocol.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"
#include "ZKWebService/ZRVXHotSpotQuestion.h"

#include <QCoreApplication>
#include <QPushButton>

#include <mutex>

namespace {

// Log source that logCorrectAnswers() passes with each message.
const QString kLogSource = QStringLiteral("ZRChartViewController");
// The four identifiers are used twice: embedCorrectAnswerViews() performs them and
// prepareCorrectAnswerSegue() compares against them, so a changed string has to keep matching the
// segue it names.
const QString kMultipleChoiceOverlaySegue = QStringLiteral("multipleChoiceCorrectAnswerView");
const QString kHotspotOverlaySegue = QStringLiteral("hotspotCorrectAnswerView");
const QString kControlsSegue = QStringLiteral("showCorrectAnswerControls");
const QString kCorrectAnswerSegue = QStringLiteral("correctAnswerView");

// The text is looked up at run time in the "ZRChartViewController" context with "alert message" as
// disambiguation, so a translation has to be filed under both. Without one, Qt returns the text as
// passed.
void showAlert(const char* message)
{
    ZRAlertHandler::showAlert(kAppName.toString(),
                              QCoreApplication::translate("ZRChartViewController", message, "alert message"));
}

} // namespace

ZRMultipleChoiceCorrectAnswerViewController* ZRChartViewController::multipleChoiceCorrectAnswerViewController() const
{
    return m_multipleChoiceCorrectAnswerViewController;
}

ZRHotspotCorrectAnswerViewController* ZRChartViewController::hotspotCorrectAnswerViewController() const
{
    return m_hotspotCorrectAnswerViewController;
}

ZRCorrectAnswerControlContainerViewController* ZRChartViewController::correctAnswerControlsViewController() const
{
    return m_correctAnswerControlsViewController;
}

ZRCorrectAnswerContainerViewController* ZRChartViewController::correctAnswerContainerViewController() const
{
    return m_correctAnswerContainerViewController;
}

// Performs one segue for each editing view. The controllers are not kept here but in
// prepareCorrectAnswerSegue(), which has a branch for each of these identifiers.
void ZRChartViewController::embedCorrectAnswerViews()
{
    for (const QString& identifier :
         {kMultipleChoiceOverlaySegue, kHotspotOverlaySegue, kControlsSegue, kCorrectAnswerSegue})
        performSegue(identifier);
}

// Returns whether the identifier belongs to correct-answer editing, not whether a controller was
// stored: a destination of another class still gives true but leaves the member untouched. The
// methods below therefore test these pointers before using them.
bool ZRChartViewController::prepareCorrectAnswerSegue(const StoryboardSegue& segue)
{
    QObject* destination = segue.destinationController();
    if (segue.identifier() == kMultipleChoiceOverlaySegue) {
        if (auto* overlay = qobject_cast<ZRMultipleChoiceCorrectAnswerViewController*>(destination)) {
            m_multipleChoiceCorrectAnswerViewController = overlay;
            overlay->setDelegate(this);
            displayViewController(overlay, m_multipleChoiceCorrectAnswerContainerView);
        }
    } else if (segue.identifier() == kHotspotOverlaySegue) {
        if (auto* overlay = qobject_cast<ZRHotspotCorrectAnswerViewController*>(destination)) {
            m_hotspotCorrectAnswerViewController = overlay;
            overlay->setDelegate(this);
            displayViewController(overlay, m_hotspotCorrectAnswerContainerView);
        }
    } else if (segue.identifier() == kControlsSegue) {
        if (auto* controls = qobject_cast<ZRCorrectAnswerControlContainerViewController*>(destination)) {
            m_correctAnswerControlsViewController = controls;
            controls->setDelegate(this);
            displayViewController(controls, m_correctAnswerControlsContainerView);
        }
    } else if (segue.identifier() == kCorrectAnswerSegue) {
        if (auto* container = qobject_cast<ZRCorrectAnswerContainerViewController*>(destination)) {
            m_correctAnswerContainerViewController = container;
            // Hands over the question that showCorrectAnswer() parked while there was no container
            // yet. It is set before the view is displayed, and the member is then released because
            // later questions go straight to the container.
            container->setQuestion(m_correctAnswerQuestion);
            displayViewController(container, m_correctAnswerContainerView);
            m_correctAnswerQuestion.reset();
        }
    } else {
        return false;
    }
    return true;
}

// Works as a toggle. In editing mode it saves, leaves the mode and redraws. Otherwise it only
// requests the record of the current question; the mode is entered later, in handleLastResults(),
// once a matching record has arrived.
void ZRChartViewController::correctAnswersButtonClicked()
{
    if (m_editMode) {
        saveCorrectAnswers();
        setEditMode(false);
        refresh();
        return;
    }
    const std::optional<ZRVXSession> session =
        m_services.mobileResponses ? m_services.mobileResponses->currentSession() : std::nullopt;
    const std::optional<ZRVXQuestion> question = session ? m_services.mobileResponses->currentQuestion() : std::nullopt;
    if (!session || !question || !m_services.gateway) {
        // Nothing can be requested without a session, a question and a gateway, so the button is
        // unchecked to agree with the editing mode, which stays off.
        m_correctAnswersButton->setChecked(false);
        return;
    }
    // The previous record goes at once. The change handlers below do nothing to the record while
    // this is empty, so an edit cannot land in an old one during the wait.
    m_lastResultsQuestion.reset();
    // Numbers the request so that a late reply can be recognised. If this click makes the count 5
    // and leaving the mode makes it 6, the reply carrying 5 no longer matches and is dropped.
    const quint64 request = ++m_lastResultsRequest;
    // The reply is passed on to the main queue before the controller is touched. The QPointer is
    // tested there, not when the reply comes in, because the controller may be destroyed between
    // the two.
    m_services.gateway->requestResults(
        session->sessionId, question->questionId,
        [controller = QPointer(this), request](const std::optional<ZRResultsQuestion>& resultsQuestion) {
            Dispatch::main().async([controller, request, resultsQuestion] {
                if (controller)
                    controller->lastResultsReceived(resultsQuestion, request);
            });
        });
}

void ZRChartViewController::lastResultsReceived(const std::optional<ZRResultsQuestion>& resultsQuestion,
                                                quint64 request)
{
    // Editing was left, or asked for again, while the record was on its way.
    if (request != m_lastResultsRequest) {
        // The button keeps its state here, because a newer request may still be waiting for its
        // own reply.
        logCorrectAnswers(QStringLiteral("A results record arrived for an earlier request; it is dropped"));
        return;
    }
    // Polling can open between the click and the reply. Editing is then not entered, and the
    // button is unchecked because no other reply is due for this request.
    if (m_services.pollingSession->polling()) {
        logCorrectAnswers(QStringLiteral("A results record arrived after polling opened again; it is dropped"));
        m_correctAnswersButton->setChecked(false);
        return;
    }
    handleLastResults(resultsQuestion);
}

// Accepts the record only if it belongs to the question on the chart. A missing record and one of
// another question end the same way: no record kept, button unchecked, alert shown. For example, a
// record of question "q7" is discarded when the chart shows "q8".
void ZRChartViewController::handleLastResults(const std::optional<ZRResultsQuestion>& resultsQuestion)
{
    m_lastResultsQuestion = resultsQuestion;
    QString shownQuestionId;
    if (m_chartQuestion) {
        // The lock covers just the read of the id. It is released at the end of this block, before
        // setEditMode() takes the same lock for a multiple-choice question.
        const std::scoped_lock lock(m_services.pollingSession->threadLock());
        shownQuestionId = m_chartQuestion->questionId();
    }
    if (m_lastResultsQuestion && m_lastResultsQuestion->questionId != shownQuestionId) {
        logCorrectAnswers(QStringLiteral("The results record is of question %1, not of the question shown (%2)")
                              .arg(m_lastResultsQuestion->questionId, shownQuestionId));
        m_lastResultsQuestion.reset();
    }
    if (!m_lastResultsQuestion) {
        m_correctAnswersButton->setChecked(false);
        showAlert("Error retrieving last polled question");
        return;
    }
    setEditMode(true);
    refresh();
}

// Puts the editing views in the state that fits the mode and the type of the chart question. It
// neither saves nor discards edits, so a caller that wants them kept calls saveCorrectAnswers()
// first, as correctAnswersButtonClicked() does.
void ZRChartViewController::setEditMode(bool on)
{
    m_editMode = on;
    // Invalidates a request still on its way, so that its reply cannot switch editing back on
    // after it was left.
    if (!on)
        ++m_lastResultsRequest;
    // Hiding all four views first means the cases below only have to show what their type needs,
    // and nothing stays visible from a question of another type.
    for (QWidget* view : {m_multipleChoiceCorrectAnswerContainerView, m_hotspotCorrectAnswerContainerView,
                          m_correctAnswerControlsContainerView, m_correctAnswerContainerView})
        view->hide();
    if (m_chartQuestion) {
        ZRCorrectAnswerControlContainerViewController* controls = m_correctAnswerControlsViewController;
        switch (m_chartQuestion->questionType()) {
        case ZRQuestionType::multipleChoice: {
            m_multipleChoiceCorrectAnswerContainerView->setVisible(on);
            if (on)
                m_multipleChoiceCorrectAnswerContainerView->raise();
            // Held to the end of this case, so the check for a correct answer and the colour
            // change happen under one lock.
            const std::scoped_lock lock(m_services.pollingSession->threadLock());
            // While editing, the chart uses correctOnly. On leaving, a question with at least one
            // correct answer gets correctIncorrect, and one without goes back to defined.
            ZRChartColorType colorType = ZRChartColorType::correctOnly;
            if (!on)
                colorType = m_chartQuestion->hasCorrectAnswer() ? ZRChartColorType::correctIncorrect
                                                                : ZRChartColorType::defined;
            m_chartQuestion->chartSettings().setChartColorType(colorType);
            break;
        }
        case ZRQuestionType::hotSpot:
            m_hotspotCorrectAnswerContainerView->setVisible(on);
            // The segue needs the controls container, so without it the rectangles view is shown
            // but no controls appear.
            if (on && controls) {
                m_hotspotCorrectAnswerContainerView->raise();
                m_correctAnswerControlsContainerView->show();
                controls->performSegue(QStringLiteral("showHotspotCorrectAnswerControls"));
            }
            break;
        case ZRQuestionType::numericResponse:
            if (on && controls) {
                auto question = std::dynamic_pointer_cast<ZRNumericResponseQuestion>(m_chartQuestion);
                controls->performSegue(QStringLiteral("showNumericResponseCorrectAnswerControls"));
                // If the segue has produced the editor, the question goes to it directly, and its
                // fields are loaded only when its view exists. Otherwise the container holds the
                // question. The keyword case below follows the same pattern.
                if (auto* numeric = controls->numericResponseCorrectAnswerControlsViewController()) {
                    numeric->setNumericResponseQuestion(question);
                    if (numeric->isViewLoaded())
                        numeric->loadCorrectAnswer();
                } else {
                    controls->setNumericResponseQuestion(question);
                }
                m_correctAnswerControlsContainerView->show();
            }
            break;
        case ZRQuestionType::shortAnswer:
        // Word clouds share the keyword editor with short answers. The cast below gives the editor
        // a question only if the object really is a ZRShortAnswerQuestion.
        case ZRQuestionType::wordCloud:
            if (on && controls) {
                auto question = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(m_chartQuestion);
                controls->performSegue(QStringLiteral("showKeywordCorrectAnswerControls"));
                if (auto* keyword = controls->keywordCorrectAnswerControlsViewController()) {
                    keyword->setShortAnswerQuestion(question);
                    if (keyword->isViewLoaded())
                        keyword->loadKeyword();
                } else {
                    controls->setShortAnswerQuestion(question);
                }
                m_correctAnswerControlsContainerView->show();
            }
            break;
        default:
            break;
        }
    }
    // A view on its way out (it leaves editing as it disappears) rebuilds nothing.
    if (!on && !m_services.pollingSession->polling() && isVisible())
        showCorrectAnswer(m_chartQuestion);
}

// Passes the question to the container, or parks it in m_correctAnswerQuestion until
// prepareCorrectAnswerSegue() stores a container and picks it up. The surrounding view is shown in
// both cases.
void ZRChartViewController::showCorrectAnswer(const std::shared_ptr<ZRQuestion>& question)
{
    if (m_correctAnswerContainerViewController) {
        m_correctAnswerContainerViewController->setQuestion(question);
        if (m_correctAnswerContainerViewController->isViewLoaded())
            m_correctAnswerContainerViewController->reloadCorrectAnswerView();
    } else {
        m_correctAnswerQuestion = question;
    }
    m_correctAnswerContainerView->show();
}

// Fits the multiple-choice overlay to the chart image. Geometry, question, picture size and answer
// locations are all set before layoutAnswerOverlays(), so that the layout does not work from
// values of the previous chart.
void ZRChartViewController::showAnswerOverlays()
{
    ZRMultipleChoiceCorrectAnswerViewController* overlay = m_multipleChoiceCorrectAnswerViewController;
    if (!overlay)
        return;
    m_multipleChoiceCorrectAnswerContainerView->setGeometry(m_chartImageView->rect());
    overlay->setQuestion(std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(m_answerLocationsQuestion));
    // The size is in device-independent pixels: an image of 1600 by 1200 pixels with a device
    // pixel ratio of 2 counts as 800 by 600.
    overlay->setPictureSize(m_chartImageView->image().deviceIndependentSize());
    overlay->setAnswerLocations(m_answerLocations);
    overlay->layoutAnswerOverlays();
}

// Sets the image size and the question before loading, so the rectangles are read for the current
// chart. The load runs under the session's lock, the one hotSpotCorrectAnswerDidChange() holds
// while it replaces the groups.
void ZRChartViewController::loadHotspotRectangles(const QSize& imageSize)
{
    ZRHotspotCorrectAnswerViewController* overlay = m_hotspotCorrectAnswerViewController;
    if (!overlay)
        return;
    overlay->setImageSize(imageSize);
    overlay->setQuestion(std::dynamic_pointer_cast<ZRHotSpotQuestion>(m_chartQuestion));
    const std::scoped_lock lock(m_services.pollingSession->threadLock());
    overlay->loadRectangles();
}

// Flips the correct flag of one answer in the question and copies the result to the same index of
// the record. If answer 2 was the only correct one, clicking it clears both flags and the points;
// clicking it again sets both flags and restores the points from the settings. The chart is
// redrawn even when nothing could be edited.
void ZRChartViewController::answerClicked(int index)
{
    auto question = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(m_chartQuestion);
    if (question && m_lastResultsQuestion) {
        bool anyCorrect = false;
        std::optional<bool> correct;
        {
            const std::scoped_lock lock(m_services.pollingSession->threadLock());
            if (ZRAnswer* answer = question->answer(index)) {
                answer->correct = !answer->correct;
                correct = answer->correct;
            }
            // Read after the flip and under the same lock, so the points below follow the new
            // state.
            anyCorrect = question->hasCorrectAnswer();
        }
        // The record follows the question's flag, so the saved answer is the one the chart shows.
        QList<ZRResultsAnswer>& answers = m_lastResultsQuestion->answers;
        if (correct && index >= 0 && index < answers.size())
            answers[index].correct = *correct;
        // No correct answer left: the answer scores nothing.
        m_lastResultsQuestion->points =
            anyCorrect ? std::optional(m_services.settings->softwareSettings().freestandCorrectPoints()) : std::nullopt;
        m_correctAnswersUpdated = true;
    }
    refresh();
}

// Takes the overlay's groups into the question first and then derives the record's rectangles from
// that question, so both describe the same areas. When the conversion yields no rectangles, the
// record has no points either.
void ZRChartViewController::hotSpotCorrectAnswerDidChange()
{
    auto question = std::dynamic_pointer_cast<ZRHotSpotQuestion>(m_chartQuestion);
    ZRHotspotCorrectAnswerViewController* overlay = m_hotspotCorrectAnswerViewController;
    if (!question || !m_lastResultsQuestion || !overlay)
        return;
    std::optional<QList<QRectF>> rectangles;
    {
        const std::scoped_lock lock(m_services.pollingSession->threadLock());
        question->setGroups(overlay->hotSpotGroups());
        rectangles = ZRVXHotSpotQuestion::vocalisCorrectAnswerRectangles(*question);
    }
    m_lastResultsQuestion->correctAnswerRectangles = rectangles;
    m_lastResultsQuestion->points =
        rectangles ? std::optional(m_services.settings->softwareSettings().freestandCorrectPoints()) : std::nullopt;
    m_correctAnswersUpdated = true;
}

// Adds a rectangle a fifth of the image wide and high in its centre. For an image of 1000 by 500
// it starts at (400, 200) and measures 200 by 100, which puts its middle at (500, 250).
void ZRChartViewController::addHotSpot()
{
    ZRHotspotCorrectAnswerViewController* overlay = m_hotspotCorrectAnswerViewController;
    if (!overlay)
        return;
    const QSizeF size = overlay->imageSize();
    overlay->addRectangle({0.4 * size.width(), 0.4 * size.height(), 0.2 * size.width(), 0.2 * size.height()}, true);
    // Reports the addition through the delegate, which prepareCorrectAnswerSegue() set to this
    // controller, so the new rectangle reaches the question and the record.
    if (ZRHotspotCorrectAnswerViewControllerDelegate* delegate = overlay->delegate())
        delegate->hotSpotCorrectAnswerDidChange();
}

void ZRChartViewController::clearHotSpots()
{
    if (ZRHotspotCorrectAnswerViewController* overlay = m_hotspotCorrectAnswerViewController)
        overlay->clearRectangles(true);
}

void ZRChartViewController::numericCorrectAnswerDidChange(double minValue, double maxValue, bool noAnswer,
                                                          int scoringMethod)
{
    auto question = std::dynamic_pointer_cast<ZRNumericResponseQuestion>(m_chartQuestion);
    if (!question || !m_lastResultsQuestion)
        return;
    const std::optional<ZRNumericScoringMethod> method = numericScoringMethodFromCode(scoringMethod);
    // Either the noAnswer flag or the scoring method none means there is no correct answer. The
    // question's stored values are then left alone, while the record loses its points and its
    // numeric answer.
    const bool none = noAnswer || method == ZRNumericScoringMethod::none;
    {
        const std::scoped_lock lock(m_services.pollingSession->threadLock());
        question->setScoringMethod(method);
        if (!none && method == ZRNumericScoringMethod::range) {
            question->setMinValue(minValue);
            question->setMaxValue(maxValue);
        } else if (!none && method == ZRNumericScoringMethod::exactValue) {
            // An exact value arrives in minValue, and maxValue is not used for the question. The
            // record below takes the pair as passed: a range from 3 to 5 is stored as (3, 5).
            question->setCorrectValue(minValue);
        }
    }
    if (none) {
        m_lastResultsQuestion->points.reset();
        m_lastResultsQuestion->correctNumericAnswer.reset();
    } else {
        m_lastResultsQuestion->points = m_services.settings->softwareSettings().freestandCorrectPoints();
        m_lastResultsQuestion->correctNumericAnswer = std::pair(minValue, maxValue);
    }
    m_correctAnswersUpdated = true;
}

// Writes the keywords to the question under the lock and mirrors them in the record. An empty list
// means no correct answer, so the record's keywords and points are removed rather than stored as
// an empty list.
void ZRChartViewController::keywordsDidChange(const QStringList& keywords)
{
    auto question = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(m_chartQuestion);
    if (!question || !m_lastResultsQuestion)
        return;
    {
        const std::scoped_lock lock(m_services.pollingSession->threadLock());
        question->setKeywords(keywords);
    }
    if (keywords.isEmpty()) {
        m_lastResultsQuestion->points.reset();
        m_lastResultsQuestion->correctKeywords.reset();
    } else {
        m_lastResultsQuestion->points = m_services.settings->softwareSettings().freestandCorrectPoints();
        m_lastResultsQuestion->correctKeywords = keywords;
    }
    m_correctAnswersUpdated = true;
}

void ZRChartViewController::saveCorrectAnswers()
{
    // Comes before the updated flag is read, so a change that the controls report while they end
    // editing is still part of this save.
    if (m_correctAnswerControlsViewController)
        m_correctAnswerControlsViewController->endEditing();
    const std::optional<ZRVXSession> session =
        m_services.mobileResponses ? m_services.mobileResponses->currentSession() : std::nullopt;
    if (m_correctAnswersUpdated && m_lastResultsQuestion && m_chartQuestion && session && m_services.gateway) {
        // Success stays silent; a failure shows its alert from the main queue. The callback
        // captures nothing, so it does not depend on this controller still existing when the reply
        // comes.
        const ZRGatewayAPIWebServiceProtocol::SaveCompletion completion = [](bool success) {
            if (!success)
                Dispatch::main().async([] { showAlert("Error setting correct answer"); });
        };
        ZRGatewayAPIWebServiceProtocol& gateway = *m_services.gateway;
        const ZRResultsQuestion record = *m_lastResultsQuestion;
        // The class of the question object picks the gateway call, not questionType(), so a word
        // cloud held as a ZRShortAnswerQuestion is saved as a short answer. A question of none of
        // these classes sends nothing.
        if (dynamic_cast<ZRMultipleChoiceQuestion*>(m_chartQuestion.get()))
            gateway.setMultipleChoiceCorrectAnswer(session->sessionId, record, completion);
        else if (dynamic_cast<ZRHotSpotQuestion*>(m_chartQuestion.get()))
            gateway.setHotSpotCorrectAnswer(session->sessionId, record, completion);
        else if (dynamic_cast<ZRNumericResponseQuestion*>(m_chartQuestion.get()))
            gateway.setNumericCorrectAnswer(session->sessionId, record, completion);
        else if (dynamic_cast<ZRShortAnswerQuestion*>(m_chartQuestion.get()))
            gateway.setShortAnswerCorrectAnswer(session->sessionId, record, completion);
    }
    m_correctAnswersUpdated = false;
}

// Writes at notice level and does nothing when no logger is supplied.
void ZRChartViewController::logCorrectAnswers(const QString& message) const
{
    if (m_services.logger)
        m_services.logger->log(message, kLogSource, ZRLogLevel::notice);
}
