/*
 * Displays a countdown that the session runs, and steers it with three buttons. Presses become
 * calls on the session, and the session reports back through the delegate methods, which queue a
 * redraw on the main queue. Each redraw reads the session again, so the label and the button image
 * show its state at that moment, not at the time of the report. The panel registers as delegate
 * when its view loads and withdraws in its destructor.
 */
#include "Lectern/ZRCountdownViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Lectern/ZRCountdownTimeText.h"
#include "UI/Buttons/CustomNSButtonCell.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKPolling/ZRVelaPollingSession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace {

CustomNSButtonCell* makeButton(const QString& objectName, const QString& imageName, const QString& toolTip)
{
    auto* button = new CustomNSButtonCell;
    button->setObjectName(objectName);
    button->setImageName(imageName);
    button->setToolTip(toolTip);
    button->setIconSize({22, 22});
    return button;
}

} // namespace

ZRCountdownViewController::ZRCountdownViewController(ZRVelaPollingSession& session, ZRAnalyticsReporter& analytics,
                                                     QWidget* parent)
    : ViewController(parent)
    , m_session(session)
    , m_analytics(analytics)
    , m_countdownTimeLabel(new QLabel)
    , m_playPauseButton(makeButton(QStringLiteral("playPauseButton"), m_playImage,
                                   tr("Pause or resume the countdown", "countdown play pause button tool tip")))
    , m_addTimeButton(makeButton(QStringLiteral("addTimeButton"), QStringLiteral("countdown_add"),
                                 tr("Add time", "countdown add time button tool tip")))
    , m_subtractTimeButton(makeButton(QStringLiteral("subtractTimeButton"), QStringLiteral("countdown_subtract"),
                                      tr("Take time away", "countdown subtract time button tool tip")))
{
    m_countdownTimeLabel->setObjectName(QStringLiteral("countdownTimeLabel"));
    m_countdownTimeLabel->setTextFormat(Qt::PlainText);
    m_countdownTimeLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_countdownTimeLabel->font();
    font.setPointSize(20);
    m_countdownTimeLabel->setFont(font);
    QPalette palette = m_countdownTimeLabel->palette();
    palette.setColor(QPalette::WindowText, ZRNamedColors::customTextColor());
    m_countdownTimeLabel->setPalette(palette);
    // Room for the widest time, so the panel does not jump while counting.
    m_countdownTimeLabel->setMinimumWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("00:00")) + 8);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addWidget(m_subtractTimeButton);
    layout->addWidget(m_countdownTimeLabel, 1);
    layout->addWidget(m_addTimeButton);
    layout->addWidget(m_playPauseButton);

    // One handler serves the three buttons and tells them apart by the pointer captured here.
    for (CustomNSButtonCell* button : {m_playPauseButton, m_addTimeButton, m_subtractTimeButton})
        connect(button, &QAbstractButton::clicked, this, [this, button] { buttonClicked(button); });
}

ZRCountdownViewController::~ZRCountdownViewController()
{
    // Keeps the session from being left with a pointer to a destroyed panel. The session is held
    // by reference, so it must outlive the panel.
    m_session.clearCountdownDelegate(this);
}

void ZRCountdownViewController::viewDidLoad()
{
    for (CustomNSButtonCell* button : {m_playPauseButton, m_addTimeButton, m_subtractTimeButton})
        button->setShowsAlternateWhilePressed(true);
    // Registering before the first draw means that a tick arriving between the two queues a redraw
    // and is not missed.
    m_session.setCountdownDelegate(this);
    updateCountdownTime();
}

void ZRCountdownViewController::buttonClicked(QAbstractButton* sender)
{
    if (sender == m_playPauseButton) {
        m_analytics.reportCountdownUsed();
        m_session.playPauseCountdownTimer();
        // Reads the session's state instead of flipping the image, so the button stays right even
        // when a press did not start or stop the countdown.
        updatePlayPauseImage();
    } else if (sender == m_addTimeButton) {
        m_session.addCountdownTime();
    } else if (sender == m_subtractTimeButton) {
        m_session.subtractCountdownTime();
    }
}

void ZRCountdownViewController::startedCountdownTimer()
{
    onMain(&ZRCountdownViewController::updatePlayPauseImage);
}

void ZRCountdownViewController::countdownTimerStopped()
{
    onMain(&ZRCountdownViewController::updatePlayPauseImage);
}

// The reported time is ignored. The label takes the time remaining when the redraw runs, so
// several ticks waiting in the queue all show the latest value.
void ZRCountdownViewController::updatedCountdownTime(int)
{
    onMain(&ZRCountdownViewController::updateCountdownTime);
}

void ZRCountdownViewController::updateCountdownTime()
{
    m_countdownTimeLabel->setText(ZRCountdownTimeText::text(m_session.getCountdownTimeRemaining()));
}

void ZRCountdownViewController::updatePlayPauseImage()
{
    // The image shows what a press will do: pause while the countdown runs, play while it does
    // not.
    m_playPauseButton->setImageName(m_session.countdownTimerRunning() ? m_pauseImage : m_playImage);
}

void ZRCountdownViewController::onMain(void (ZRCountdownViewController::*work)())
{
    // The work is queued even when the caller is already on the main thread, so it runs after the
    // session's call has returned. If the panel has been destroyed by then, the QPointer is null
    // and the work is dropped.
    Dispatch::main().async([panel = QPointer(this), work] {
        if (panel)
            (panel->*work)();
    });
}
