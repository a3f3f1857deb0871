/*
 * Builds the footer with its countdown controls and anonymity note, and keeps them in step with
 * the polling session and the stored countdown setting. During a poll the plus and minus buttons
 * act on the session's countdown; otherwise they change the footer's own m_storedCountdownTime.
 * The session reports back as this object's countdown delegate, and those reports pass through
 * onMainQueue before they touch a widget. viewDidLoad connects the delegate and the setting
 * observer, and the destructor removes both.
 */
#include "Freestand/ZRLecternFooterViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRSettingsKeys.h"
#include "ZKUI/ZRIconEngine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kIconSize = 22;

QToolButton* makeButton(const QString& objectName, const QIcon& icon, const QString& toolTip, QWidget* parent)
{
    // The parent owns the button, so callers need not delete it.
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(icon);
    button->setIconSize({kIconSize, kIconSize});
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setMinimumSize(28, 28);
    return button;
}

QLabel* makeLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    // Text that looks like markup is shown as written.
    label->setTextFormat(Qt::PlainText);
    // The palette is a copy, so the changed one has to be set back on the label.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ZRNamedColors::customTextColor());
    label->setPalette(palette);
    return label;
}

} // namespace

ZRLecternFooterViewController::ZRLecternFooterViewController(ZRVelaPollingSession& session,
                                                             ZRSettingsController& settings,
                                                             ZRAnalyticsReporter& analyticsReporter, QWidget* parent)
    : ViewController(parent)
    , m_session(session)
    , m_settings(settings)
    , m_analyticsReporter(analyticsReporter)
    , m_playImage(ZRIconEngine::icon(QStringLiteral("play"), ZRNamedColors::accent1()))
    , m_pauseImage(ZRIconEngine::icon(QStringLiteral("pause"), ZRNamedColors::accent1()))
{
    setObjectName(QStringLiteral("lecternFooterView"));
    buildView();
}

ZRLecternFooterViewController::~ZRLecternFooterViewController()
{
    // Both registrations refer to this object, so they are removed before its members go. The
    // session is used here and must therefore outlive the footer.
    m_countdownSettingObserver.reset();
    m_session.clearCountdownDelegate(this);
}

QString ZRLecternFooterViewController::countdownText(int seconds)
{
    // Negative times show as 0:00. Seconds are padded to two digits but minutes are not: 65 gives
    // "1:05". There are no hours, so 3600 gives "60:00".
    const int time = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(time / 60).arg(time % 60, 2, 10, QLatin1Char('0'));
}

void ZRLecternFooterViewController::buildView()
{
    // The countdown widgets are all children of this one, so showing or hiding it covers them
    // together.
    m_countdownTimerView = new QWidget(this);
    m_countdownTimerView->setObjectName(QStringLiteral("countdownTimerView"));
    m_subtractTimeButton =
        makeButton(QStringLiteral("subtractTimeButton"),
                   ZRIconEngine::icon(QStringLiteral("countdown_subtract"), ZRNamedColors::accent1()),
                   tr("Take 5 seconds away", "countdown subtract button tool tip"), m_countdownTimerView);
    m_addTimeButton = makeButton(QStringLiteral("addTimeButton"),
                                 ZRIconEngine::icon(QStringLiteral("countdown_add"), ZRNamedColors::accent1()),
                                 tr("Add 5 seconds", "countdown add button tool tip"), m_countdownTimerView);
    // The storyboard's image until a countdown starts.
    m_playPauseButton =
        makeButton(QStringLiteral("playPauseButton"), m_playImage,
                   tr("Pause or resume the countdown", "countdown play pause button tool tip"), m_countdownTimerView);
    m_countdownTimeLabel = makeLabel(QStringLiteral("countdownTimeLabel"), m_countdownTimerView);
    m_countdownTimeLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_countdownTimeLabel->font();
    font.setPointSize(20);
    m_countdownTimeLabel->setFont(font);
    // Room for the widest time, so the footer does not jump while counting; the first time
    // arrives through the main queue, after the layout measured the label.
    const QFontMetrics metrics(font);
    m_countdownTimeLabel->setMinimumSize(metrics.horizontalAdvance(QStringLiteral("00:00")) + 8, metrics.height() + 4);
    auto* countdownLayout = new QHBoxLayout(m_countdownTimerView);
    countdownLayout->setContentsMargins(0, 0, 0, 0);
    countdownLayout->setSpacing(8);
    countdownLayout->addWidget(m_subtractTimeButton);
    countdownLayout->addWidget(m_countdownTimeLabel, 1);
    countdownLayout->addWidget(m_addTimeButton);
    countdownLayout->addWidget(m_playPauseButton);

    m_anonymousView = new QWidget(this);
    m_anonymousView->setObjectName(QStringLiteral("anonymousView"));
    m_anonymousImageView = makeLabel(QStringLiteral("anonymousImageView"), m_anonymousView);
    m_anonymousImageView->setPixmap(QPixmap::fromImage(
        ZRIconEngine::image(QStringLiteral("participants"), kIconSize, ZRNamedColors::customGray8())));
    m_anonymousLabel = makeLabel(QStringLiteral("anonymousLabel"), m_anonymousView);
    m_anonymousLabel->setText(tr("Responses are anonymous", "anonymous indicator"));
    auto* anonymousLayout = new QHBoxLayout(m_anonymousView);
    anonymousLayout->setContentsMargins(0, 0, 0, 0);
    anonymousLayout->setSpacing(8);
    anonymousLayout->addWidget(m_anonymousImageView);
    anonymousLayout->addWidget(m_anonymousLabel, 1);
    // The new view takes over whatever the flag holds at this point.
    m_anonymousView->setVisible(m_anonymousVisible);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(16);
    layout->addWidget(m_anonymousView);
    // Pushes the countdown to the right edge, also when the anonymity note is hidden and takes no
    // space.
    layout->addStretch();
    layout->addWidget(m_countdownTimerView);

    // The three buttons share one handler. Each connection captures its own button and passes it
    // as the sender.
    for (QAbstractButton* button : {m_playPauseButton.data(), m_subtractTimeButton.data(), m_addTimeButton.data()})
        connect(button, &QAbstractButton::clicked, this, [this, button] { buttonClicked(button); });
}

void ZRLecternFooterViewController::viewDidLoad()
{
    m_session.setCountdownDelegate(this);
    if (m_playPauseButton)
        m_playPauseButton->setEnabled(false);
    showStoredTimeFromSetting();
    // Without user defaults the footer still shows the stored time, but does not follow later
    // changes to it.
    if (ZRUserDefaults* userDefaults = m_settings.userDefaults()) {
        m_countdownSettingObserver =
            userDefaults->addObserver(kFreestandCountdownTimeKey, [this](const QString& keyPath) {
                // The stored time is the main thread's.
                if (Dispatch::isMainThread())
                    observeValue(keyPath);
                else
                    onMainQueue([keyPath](ZRLecternFooterViewController& footer) { footer.observeValue(keyPath); });
            });
    }
}

void ZRLecternFooterViewController::buttonClicked(QObject* sender)
{
    if (!sender)
        return;
    if (m_playPauseButton && sender == m_playPauseButton) {
        m_session.playPauseCountdownTimer();
        // Comes after the toggle because the icon is chosen from the session's new running state.
        showPlayPauseImage();
    } else if (m_subtractTimeButton && sender == m_subtractTimeButton) {
        if (m_session.polling())
            m_session.subtractCountdownTime();
        else
            changeStoredTime(-kStoredTimeStep);
        // Reported for both cases, during a poll and outside one; the play and pause button
        // reports nothing.
        m_analyticsReporter.reportCountdownUsed();
    } else if (m_addTimeButton && sender == m_addTimeButton) {
        if (m_session.polling())
            m_session.addCountdownTime();
        else
            changeStoredTime(kStoredTimeStep);
        m_analyticsReporter.reportCountdownUsed();
    }
}

void ZRLecternFooterViewController::observeValue(const QString& forKeyPath)
{
    // The observer passes on the key that changed, and any other key is ignored here.
    if (forKeyPath == kFreestandCountdownTimeKey)
        showStoredTimeFromSetting();
}

void ZRLecternFooterViewController::startedCountdownTimer()
{
    onMainQueue([](ZRLecternFooterViewController& footer) {
        // The icon is picked when the queued work runs, so it reflects the session's state at that
        // time, not at the call.
        footer.showPlayPauseImage();
        if (footer.m_playPauseButton)
            footer.m_playPauseButton->setEnabled(true);
    });
}

void ZRLecternFooterViewController::countdownTimerStopped()
{
    onMainQueue([](ZRLecternFooterViewController& footer) {
        if (footer.m_playPauseButton) {
            footer.m_playPauseButton->setEnabled(false);
            // Sets the play icon directly instead of asking the session whether its timer still
            // runs.
            footer.m_playPauseButton->setIcon(footer.m_playImage);
        }
        // Replaces the last counted value with the stored time, ready for the next countdown.
        footer.showStoredTimeFromSetting();
    });
}

void ZRLecternFooterViewController::updatedCountdownTime(int countdownTime)
{
    // The text is made before queueing, so each update carries its own value. The label changes
    // only when the main queue runs the work, even if the caller is already on the main thread.
    onMainQueue([text = countdownText(countdownTime)](ZRLecternFooterViewController& footer) {
        if (footer.m_countdownTimeLabel)
            footer.m_countdownTimeLabel->setText(text);
    });
}

void ZRLecternFooterViewController::showStoredTimeFromSetting()
{
    m_storedCountdownTime = m_settings.softwareSettings().freestandCountdownTime();
    updatedCountdownTime(m_storedCountdownTime);
}

void ZRLecternFooterViewController::changeStoredTime(int seconds)
{
    // Keeps the time between 0 and kLongestStoredTime: with 3 stored and -5 passed in, the sum of
    // -2 becomes 0.
    m_storedCountdownTime = std::clamp(m_storedCountdownTime + seconds, 0, kLongestStoredTime);
    updatedCountdownTime(m_storedCountdownTime);
}

void ZRLecternFooterViewController::showPlayPauseImage()
{
    if (m_playPauseButton)
        m_playPauseButton->setIcon(m_session.countdownTimerRunning() ? m_pauseImage : m_playImage);
}

// Defers the work to the main queue and drops it if the footer is destroyed first. The work
// receives the footer as an argument, so callers need not capture this and risk using it too late.
// It is called through a const copy, so a mutable lambda would not compile.
template <typename Work>
void ZRLecternFooterViewController::onMainQueue(Work work)
{
    Dispatch::main().async([footer = QPointer(this), work = std::move(work)] {
        if (footer)
            work(*footer);
    });
}
