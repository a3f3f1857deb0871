/*
 * Keeps an application-modal busy window up while work runs on the global queue, and takes it down
 * when the work ends or the add-in falls silent. showModalProgress opens a run by advancing the
 * session number and the last-heard time. A hide, queued to the main thread, or the time-out check
 * then leads to finish, which starts a short linger, after which endRun clears and hides the
 * window. The session number and last-heard time are atomic because other threads use them.
 */
#include "Alerts/ZRProgressDisplayController.h"

#include "AppKit/WindowPlacement.h"
#include "Foundation/Dispatch.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRProductConstants.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSource = QStringLiteral("ZRProgressDisplayController");
constexpr int kMinimumWidth = 320;

} // namespace

// The bar and the label take m_dialog as their parent, so m_dialog has to be declared, and thus
// initialised, before them. The window flags give a title bar without a close button.
ZRProgressDisplayController::ZRProgressDisplayController(ZRLoggerProtocol& logger, std::chrono::milliseconds timeout,
                                                         const Clock& clock)
    : WindowController(
        new QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint))
    , m_logger(logger)
    , m_timeout(timeout)
    , m_clock(clock)
    , m_dialog(static_cast<QDialog*>(window()))
    , m_progressIndicator(new QProgressBar(m_dialog))
    , m_progressText(new QLabel(m_dialog))
    , m_timeoutCheck(new QTimer(this))
    , m_linger(new QTimer(this))
{
    connect(m_timeoutCheck, &QTimer::timeout, this, &ZRProgressDisplayController::checkTimeout);
    m_linger->setSingleShot(true);
    m_linger->setInterval(kLingerTime);
    connect(m_linger, &QTimer::timeout, this, &ZRProgressDisplayController::endRun);
    m_dialog->setObjectName(QStringLiteral("ProgressWindow"));
    m_dialog->setWindowTitle(kAppName.toString());
    m_dialog->setWindowModality(Qt::ApplicationModal);
    QPalette palette = m_dialog->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    m_dialog->setPalette(palette);
    m_dialog->setAutoFillBackground(true);

    m_progressIndicator->setObjectName(QStringLiteral("progressIndicator"));
    m_progressIndicator->setRange(0, 1);
    m_progressIndicator->setTextVisible(false);
    m_progressText->setObjectName(QStringLiteral("progressText"));
    m_progressText->setTextFormat(Qt::PlainText);
    m_progressText->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(m_dialog);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_progressIndicator);
    layout->addWidget(m_progressText);
    m_dialog->setMinimumWidth(kMinimumWidth);
    m_dialog->installEventFilter(this);
}

ZRProgressDisplayController::~ZRProgressDisplayController() = default;

void ZRProgressDisplayController::showModalProgress(const QString& text, std::function<void()> block)
{
    ++m_session;
    m_lastHeard = m_clock.now();
    // A linger left from the previous run would otherwise fire endRun and hide this one.
    m_linger->stop();
    startProgress(text);
    m_modalRunning = true;
    m_dialog->show();
    m_timeoutCheck->start(kTimeoutCheckInterval);
    if (block)
        Dispatch::global().async(std::move(block));
}

void ZRProgressDisplayController::checkTimeout()
{
    // With the default of 30000 ms, a check after 29950 ms of silence returns and the next one,
    // about 100 ms later, ends the run. finish stops this timer, so the error is logged once per
    // run.
    if (m_clock.now() - m_lastHeard.load() < m_timeout)
        return;
    m_logger.log(QStringLiteral("No answer for %1 seconds, progress window closed").arg(m_timeout.count() / 1000.0),
                 kSource, ZRLogLevel::error);
    finish(m_session);
}

void ZRProgressDisplayController::hideModalProgress()
{
    // Queued on the main thread, so a hide asked for while the run is being shown ends it once
    // it is up.
    const unsigned session = m_session;
    Dispatch::main().async([controller = QPointer(this), session] {
        if (controller)
            controller->finish(session);
    });
}

void ZRProgressDisplayController::addInHeardFrom()
{
    m_lastHeard = m_clock.now();
}

void ZRProgressDisplayController::finish(unsigned session)
{
    // A hide asked for in run 1 carries session 1; if showModalProgress has since started run 2,
    // the numbers differ and the new window stays up.
    if (m_modalRunning && session != m_session)
        return;
    m_timeoutCheck->stop();
    // The text stays a moment after the work has ended; the window keeps painting meanwhile.
    m_linger->start();
}

void ZRProgressDisplayController::endRun()
{
    stopProgress();
    m_modalRunning = false;
    m_dialog->hide();
}

bool ZRProgressDisplayController::eventFilter(QObject* watched, QEvent* event)
{
    // QDialog answers Escape by rejecting itself, which would hide the window while m_modalRunning
    // stayed true. Returning true swallows the key.
    if (watched == m_dialog && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true;
    return WindowController::eventFilter(watched, event);
}

void ZRProgressDisplayController::startProgress(const QString& text)
{
    // An empty range puts QProgressBar in its moving busy state; the 0 to 1 range in stopProgress
    // ends it.
    m_progressIndicator->setRange(0, 0);
    m_progressText->setText(text);
    m_progressText->setAccessibleName(text);
    // The window fits each text and opens centred.
    if (!m_dialog->isVisible()) {
        m_dialog->adjustSize();
        WindowPlacement::center(m_dialog);
    }
}

void ZRProgressDisplayController::stopProgress()
{
    m_progressIndicator->setRange(0, 1);
    m_progressText->clear();
    m_progressText->setAccessibleName(QString());
}
