/*
 * Turns slide, slide show and toolbar notifications into the pane on view and the visibility of
 * its host window. A selection is numbered and made into a model on the delivering thread, then
 * crosses to the main queue, where showSelection picks the pane and performSegue swaps it into the
 * container. Slide show and activation messages cross the same way but act on the host window
 * alone. Queued blocks carry a guard handle and do nothing once the controller is gone. The
 * arrival counter and the visibility flag are atomic because delivering threads write them.
 */
#include "Task Pane/ZRTaskPaneViewController.h"

#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMonitor.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "Task Pane/ZRConvertPresentationTaskPaneViewController.h"
#include "Task Pane/ZREmptyTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneNotifications.h"

#include <QVBoxLayout>

namespace {

const QString kShowQuestionOptions = QStringLiteral("showQuestionOptions");
const QString kShowEmptyOptions = QStringLiteral("showEmptyOptions");
const QString kShowConvertPresentationView = QStringLiteral("showConvertPresentationView");

} // namespace

ZRTaskPaneViewController::ZRTaskPaneViewController(Services services, QWidget* parent)
    : ViewController(parent)
    , m_services(std::move(services))
    , m_containerView(new QWidget(this))
{
    // The minimum is the options pane's width, so swapping in another child cannot make the host
    // narrower than the questions need.
    setMinimumWidth(ZRQuestionTaskPaneViewController::kDefaultWidth);
    m_containerView->setObjectName(QStringLiteral("containerView"));
    (new QVBoxLayout(m_containerView))->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_containerView);

    NotificationCenter& center = *m_services.center;
    // One callback serves all five registrations; the notification's name picks the branch.
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    m_observerTokens.push_back(center.addObserver(kNotificationSelectedSlides, callback));
    m_observerTokens.push_back(center.addObserver(kNotificationSlideShowStarted, callback));
    m_observerTokens.push_back(center.addObserver(kNotificationSlideShowEnded, callback));
    m_observerTokens.push_back(center.addObserver(kNotificationPowerPointDidBecomeActive, callback));
    m_observerTokens.push_back(center.addObserver(kNotificationTaskPaneVisibilityChanged, callback));
}

ZRTaskPaneViewController::~ZRTaskPaneViewController()
{
    // Deliveries on other threads end before the tokens are gone; queued work sees the guard.
    m_observerTokens.clear();
    m_lifetime.end();
}

void ZRTaskPaneViewController::viewDidLoad()
{
    performSegue(kShowEmptyOptions);
}

// Any thread; the window work goes to the main queue.
void ZRTaskPaneViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationSelectedSlides) {
        if (const QStringList* guids = notification.object(kNotificationSelectedSlides))
            selectionReceived(*guids);
    } else if (name == kNotificationTaskPaneVisibilityChanged) {
        // Only the flag changes here. It is read when a slide show ends, to decide whether the
        // window comes back.
        if (const bool* visible = notification.object(kNotificationTaskPaneVisibilityChanged))
            m_windowVisible = *visible;
    } else if (name == kNotificationSlideShowStarted || name == kNotificationSlideShowEnded
               || name == kNotificationPowerPointDidBecomeActive) {
        // The name is captured by value, because the reference into the notification need not
        // outlive this call.
        Dispatch::main().async([this, guard = m_lifetime.handle(this), name] {
            if (guard.expired())
                return;
            QWidget* window = hostWindow();
            if (!window)
                return;
            // A pane switched off in the toolbar stays hidden after the show, and activation
            // raises only a window that is already visible, so it cannot bring back a hidden one.
            if (name == kNotificationSlideShowStarted)
                window->hide();
            else if (name == kNotificationSlideShowEnded && m_windowVisible)
                window->show();
            else if (name == kNotificationPowerPointDidBecomeActive && window->isVisible())
                window->raise();
        });
    }
}

// On the delivering thread: the model is filled here; the model takes the session's lock for
// each question it reads.
void ZRTaskPaneViewController::selectionReceived(const QStringList& guids)
{
    // The number is taken before the model is built, so it records arrival and not completion. If
    // selection 1 builds slowly and selection 2 is shown first, m_shownSequence is 2 and selection
    // 1 is dropped because 1 < 2.
    const quint64 sequence = ++m_receivedSequence;
    std::shared_ptr<ZRSelectedQuestions> selection = m_services.makeSelectedQuestions();
    // Slides without a question are left out, so the model may end up empty; showSelection treats
    // that as a case of its own.
    for (const QString& guid : guids)
        if (const std::shared_ptr<ZRQuestion> question = m_services.questionForGUID(guid))
            selection->addQuestion(question);
    Dispatch::main().async([this, guard = m_lifetime.handle(this), selection, sequence] {
        if (!guard.expired())
            showSelection(selection, sequence);
    });
}

// Main thread. A selection that arrives after a newer one was shown is dropped.
void ZRTaskPaneViewController::showSelection(const std::shared_ptr<ZRSelectedQuestions>& selection, quint64 sequence)
{
    if (sequence < m_shownSequence)
        return;
    m_shownSequence = sequence;
    if (!selection->allQuestions().isEmpty()) {
        // Stored before the segue, which hands this member to the options pane.
        m_selectedQuestions = selection;
        performSegue(kShowQuestionOptions);
        return;
    }
    m_selectedQuestions = nullptr;
    performSegue(kShowEmptyOptions);
    if (m_services.runScript)
        m_services.runScript(ZRPowerPointMacros::getPresentationInfo(kActionTaskPanePresentationCheck));
}

// Each child is made the first time and kept.
void ZRTaskPaneViewController::performSegue(const QString& identifier)
{
    if (identifier == kShowQuestionOptions) {
        if (!m_questionOptionsController)
            m_questionOptionsController = new ZRQuestionTaskPaneViewController(m_services.optionsPane, m_containerView);
        display(m_questionOptionsController);
        // Set on each pass, even when the pane is already on view, as the kept child would
        // otherwise go on showing the previous selection.
        m_questionOptionsController->setSelectedQuestions(m_selectedQuestions);
    } else if (identifier == kShowEmptyOptions) {
        if (!m_emptyController)
            m_emptyController = new ZREmptyTaskPaneViewController(m_containerView);
        display(m_emptyController);
    } else if (identifier == kShowConvertPresentationView) {
        if (!m_convertPresentationController)
            m_convertPresentationController = new ZRConvertPresentationTaskPaneViewController(m_containerView);
        display(m_convertPresentationController);
    }
}

// The child's view takes the container's place of the one shown before.
void ZRTaskPaneViewController::display(ViewController* child)
{
    QLayout* layout = m_containerView->layout();
    for (ViewController* shown : m_containerView->findChildren<ViewController*>(Qt::FindDirectChildrenOnly)) {
        if (shown != child) {
            // Leaving a layout neither hides nor deletes a widget: the child is hidden separately
            // and stays owned by the container for its next turn.
            layout->removeWidget(shown);
            shown->hide();
        }
    }
    // An index below zero means the child is not in the layout yet; one already there is not added
    // again.
    if (layout->indexOf(child) < 0)
        layout->addWidget(child->view());
    child->show();
}

QWidget* ZRTaskPaneViewController::hostWindow()
{
    // A widget without a parent window is its own window. Returning none then keeps the slide show
    // code from hiding the pane itself.
    QWidget* top = window();
    return top == this ? nullptr : top;
}
