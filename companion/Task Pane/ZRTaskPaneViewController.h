#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/ObserverToken.h"
#include "PowerPoint Setup/ZRPowerPointMacro.h"
#include "Task Pane/ZRQuestionTaskPaneViewController.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Notification;
class NotificationCenter;
class ZRConvertPresentationTaskPaneViewController;
class ZREmptyTaskPaneViewController;
class ZRQuestion;
class ZRSelectedQuestions;

// The task pane's host. It follows the slides selected in PowerPoint: for each selection it
// builds the selected questions on the thread that delivered the message, then shows them in
// the question options pane on the main thread, in the order the selections arrived, or the
// empty pane when none of the slides is a question. It hides the pane's window during a slide
// show and keeps whether the toolbar shows the pane.
class ZRTaskPaneViewController : public ViewController
{
    Q_OBJECT

public:
    struct Services {
        NotificationCenter* center = nullptr;
        // The session's question of a slide (hyphenated identifier), or none; any thread.
        std::function<std::shared_ptr<ZRQuestion>(const QString& guid)> questionForGUID;
        // A new, empty model of a selection; any thread.
        std::function<std::shared_ptr<ZRSelectedQuestions>()> makeSelectedQuestions;
        // Runs a macro of the add-in through the shared proxy.
        std::function<bool(const ZRPowerPointMacro&)> runScript;
        ZRQuestionTaskPaneViewController::Services optionsPane;
    };

    explicit ZRTaskPaneViewController(Services services, QWidget* parent = nullptr);
    ~ZRTaskPaneViewController() override;

    QWidget* containerView() const { return m_containerView; }
    ZREmptyTaskPaneViewController* emptyController() const { return m_emptyController; }
    ZRQuestionTaskPaneViewController* questionOptionsController() const { return m_questionOptionsController; }
    ZRConvertPresentationTaskPaneViewController* convertPresentationController() const
    {
        return m_convertPresentationController;
    }
    const std::shared_ptr<ZRSelectedQuestions>& selectedQuestions() const { return m_selectedQuestions; }
    bool windowVisible() const { return m_windowVisible; }

protected:
    void viewDidLoad() override;

private:
    void notificationCallback(const Notification& notification);
    void selectionReceived(const QStringList& guids);
    void showSelection(const std::shared_ptr<ZRSelectedQuestions>& selection, quint64 sequence);
    void performSegue(const QString& identifier);
    void display(ViewController* child);
    // The window the host is shown in, or none.
    QWidget* hostWindow();

    Services m_services;
    LifetimeGuard m_lifetime;
    QWidget* m_containerView;
    ZREmptyTaskPaneViewController* m_emptyController = nullptr;
    ZRQuestionTaskPaneViewController* m_questionOptionsController = nullptr;
    ZRConvertPresentationTaskPaneViewController* m_convertPresentationController = nullptr;
    // Main thread: the latest selection shown, and its place in the order of arrival.
    std::shared_ptr<ZRSelectedQuestions> m_selectedQuestions;
    quint64 m_shownSequence = 0;
    // The order in which selections arrive, counted on the delivering threads.
    std::atomic<quint64> m_receivedSequence = 0;
    std::atomic<bool> m_windowVisible = true;
    std::vector<ObserverToken> m_observerTokens;
};
