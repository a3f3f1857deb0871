/*
 * Builds and runs the window that starts a polling session, either at the service or simulated on
 * this computer. A service request reports back through showSessionFailure, which leaves the
 * window open for another try. Starting a simulated session and cancelling both post a
 * notification and then emit finished. The m_finishing flag ties these endings together: it is
 * cleared when the window appears and set by whichever ending comes first, so that closing the
 * window afterwards does not also report a cancellation.
 */
#include "ZKMobileResponses/Window/ZRMobileResponsesContainerViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKUI/ZRWindowLook.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ZRMobileResponsesContainerViewController::ZRMobileResponsesContainerViewController(
    ZRMobileResponsesWebServiceProtocol& webService, NotificationCenter& center, QWidget* parent)
    : ViewController(parent)
    , m_webService(webService)
    , m_center(center)
    , m_startSessionButton(new QPushButton(tr("Start Session", "button text"), this))
    , m_sessionStatusLabel(new QLabel(this))
    , m_simulatedSessionButton(new QPushButton(tr("Start Simulated Session", "button text"), this))
    , m_cancelButton(new QPushButton(tr("Cancel", "button text"), this))
{
    // Must come before the header label is made, since that label copies its text from
    // windowTitle().
    setWindowTitle(tr("Start a Polling Session", "session window title"));
    m_startSessionButton->setObjectName(QStringLiteral("startSessionButton"));
    m_sessionStatusLabel->setObjectName(QStringLiteral("sessionStatusLabel"));
    m_simulatedSessionButton->setObjectName(QStringLiteral("simulatedSessionButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    ZRWindowLook::makeSecondary(m_startSessionButton);
    ZRWindowLook::makeStatus(m_sessionStatusLabel);
    ZRWindowLook::makePrimary(m_simulatedSessionButton);
    ZRWindowLook::makeSecondary(m_cancelButton);
    // In a dialog, a focused auto-default button would take Return away from the default button,
    // so the two secondary buttons opt out.
    m_startSessionButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    // Return starts the session that works here.
    m_simulatedSessionButton->setDefault(true);

    auto* header = new QLabel(windowTitle(), this);
    ZRWindowLook::makeHeader(header);
    auto* serviceExplanation = new QLabel(
        tr("Participants join a session at the polling service from their own devices.", "session window explanation"),
        this);
    ZRWindowLook::makeExplanation(serviceExplanation);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setStyleSheet(QStringLiteral("color: #E5E7EB;"));
    auto* simulatedHeader = new QLabel(tr("Simulated session", "session window section title"), this);
    // Works on a copy of the label's font, so only the weight changes and the family and size stay
    // as they were.
    QFont sectionFont = simulatedHeader->font();
    sectionFont.setWeight(QFont::DemiBold);
    simulatedHeader->setFont(sectionFont);
    auto* simulatedExplanation = new QLabel(tr("Poll on this computer without the service: simulated participants join "
                                               "and answer, and nothing is sent anywhere.",
                                               "session window explanation"),
                                            this);
    ZRWindowLook::makeExplanation(simulatedExplanation);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The stretch takes up the free width and pushes Cancel to the right edge.
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(header);
    layout->addWidget(serviceExplanation);
    // While hidden, the status label takes no room in the layout, so showing or hiding it changes
    // the height the window needs.
    layout->addWidget(m_sessionStatusLabel);
    layout->addWidget(m_startSessionButton, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addWidget(separator);
    layout->addSpacing(8);
    layout->addWidget(simulatedHeader);
    layout->addWidget(simulatedExplanation);
    layout->addWidget(m_simulatedSessionButton, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(m_startSessionButton, &QPushButton::clicked, this, &ZRMobileResponsesContainerViewController::startSession);
    connect(m_simulatedSessionButton, &QPushButton::clicked, this,
            &ZRMobileResponsesContainerViewController::startSimulatedSession);
    connect(m_cancelButton, &QPushButton::clicked, this, &ZRMobileResponsesContainerViewController::cancel);
}

void ZRMobileResponsesContainerViewController::viewDidLoad()
{
    // There is no message to show until a request has failed.
    m_sessionStatusLabel->hide();
}

void ZRMobileResponsesContainerViewController::viewDidAppear()
{
    // The same controller can be shown again, so what an earlier showing left behind is reset: the
    // ended state, an old failure message and a disabled start button. Without clearing the flag,
    // cancel would return at once and the window could not be cancelled.
    m_finishing = false;
    m_sessionStatusLabel->hide();
    m_startSessionButton->setEnabled(true);
    // The wrapped explanations need the height of their lines at the window's width.
    window()->adjustSize();
}

void ZRMobileResponsesContainerViewController::viewDidDisappear()
{
    // Escape and the close button end the window without a session, as Cancel does.
    cancel();
}

void ZRMobileResponsesContainerViewController::startSession()
{
    // Blocks a second request while one is pending. The button is enabled again by
    // showSessionFailure, or when the window next appears.
    m_startSessionButton->setEnabled(false);
    m_webService.createSession(
        [view = QPointer(this)](const std::optional<ZRVXSession>&, const std::optional<ZRServiceError>& error) {
            const QString message = error ? error->localizedDescription
                                          : tr("The session could not be started.", "session window error message");
            // Widgets may be touched only on the main thread, so the message is handed over to it.
            // The pointer is tested there, right before use, because the view can still go away
            // while the block waits in the queue.
            Dispatch::main().async([view, message] {
                if (view)
                    view->showSessionFailure(message);
            });
        });
}

void ZRMobileResponsesContainerViewController::showSessionFailure(const QString& message)
{
    m_sessionStatusLabel->setText(message);
    m_sessionStatusLabel->show();
    m_startSessionButton->setEnabled(true);
    // Makes room for the message, which may need more height than the window had with the label
    // hidden.
    window()->adjustSize();
}

void ZRMobileResponsesContainerViewController::startSimulatedSession()
{
    ZRLogger::sharedLogger().log(QStringLiteral("Simulated session started: simulated participants, no service"),
                                 QStringLiteral("ZRMobileResponsesContainerViewController"), ZRLogLevel::progress);
    // Set before posting and emitting, because either may lead to the window closing.
    // viewDidDisappear then calls cancel, which would otherwise report the session just started as
    // cancelled.
    m_finishing = true;
    m_center.post(kNotificationSimulatedSessionStarted);
    Q_EMIT finished();
}

void ZRMobileResponsesContainerViewController::cancel()
{
    // Cancel can be reached twice for one closing, first from the button and then from
    // viewDidDisappear. Only the first call posts the notification and emits finished.
    if (m_finishing)
        return;
    // Set ahead of the post and the signal, so a nested call made while they are being handled
    // returns early.
    m_finishing = true;
    m_center.post(kMobileResponseConnectionCancelled);
    Q_EMIT finished();
}
