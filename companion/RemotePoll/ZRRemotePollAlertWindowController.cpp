/*
 * Builds and drives a small window with a message, a progress bar and two buttons. Both buttons
 * lead to buttonClicked(): one closes the window, the other switches to the busy state and asks
 * the delegate to reconnect. The owner ends the busy state with showReconnectFailed(), or closes
 * the window. A close event on the window is passed to the delegate from eventFilter().
 */
#include "RemotePoll/ZRRemotePollAlertWindowController.h"

#include "RemotePoll/ZRRemotePollAlertWindowDelegate.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ZRRemotePollAlertWindowController::ZRRemotePollAlertWindowController(QObject* parent)
    : ZRModalWindowController(nullptr, parent)
    , m_label(new QLabel(window()))
    , m_closeButton(new ZRThemeButtonCell(tr("Close", "button text"), window()))
    , m_retryButton(new ZRThemeButtonCell(tr("Retry", "button text"), window()))
    , m_progressIndicator(new QProgressBar(window()))
{
    QWidget* content = window();
    content->setWindowTitle(QStringLiteral("Corvina"));
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    content->setPalette(palette);
    content->setAutoFillBackground(true);

    m_label->setObjectName(QStringLiteral("label"));
    // Plain text keeps Qt from reading markup into a message set through label().
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setPrimary(false);
    m_retryButton->setObjectName(QStringLiteral("retryButton"));
    m_retryButton->setDefault(true);
    m_progressIndicator->setObjectName(QStringLiteral("progressIndicator"));
    m_progressIndicator->setTextVisible(false);
    m_progressIndicator->setRange(0, 1);
    m_progressIndicator->setVisible(false);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { buttonClicked(m_closeButton); });
    connect(m_retryButton, &QPushButton::clicked, this, [this] { buttonClicked(m_retryButton); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progressIndicator);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_retryButton);
    auto* layout = new QVBoxLayout(content);
    // The window follows its message: a longer one makes it taller instead of being cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_label);
    layout->addLayout(buttons);
}

bool ZRRemotePollAlertWindowController::isProgressAnimating() const
{
    // A maximum of 0 is the busy form of the bar, so a visible bar with the range 0 to 1 does not
    // count.
    return m_progressIndicator->isVisible() && m_progressIndicator->maximum() == 0;
}

void ZRRemotePollAlertWindowController::closeWindow()
{
    close();
}

void ZRRemotePollAlertWindowController::showReconnectFailed()
{
    m_label->setText(tr("Clicker support has failed to reconnect. Do you want to retry?", "reconnect failed message"));
    updateUI(true);
}

void ZRRemotePollAlertWindowController::buttonClicked(QObject* sender)
{
    if (sender == m_closeButton) {
        closeWindow();
    } else if (sender == m_retryButton) {
        // Set before the delegate is called, because the delegate may close the window and
        // schedule this object for deletion during that call.
        updateUI(false);
        if (m_delegate)
            m_delegate->remotePollAlertRetryClicked();
    }
}

void ZRRemotePollAlertWindowController::updateUI(bool enabled)
{
    // Close stays enabled: a reconnect that never reports back must not trap the window.
    m_retryButton->setEnabled(enabled);
    // Qt draws a bar with the range 0 to 0 as a busy indicator. So updateUI(false) gives 0 to 0
    // and shows it, while updateUI(true) gives 0 to 1 and hides it.
    m_progressIndicator->setRange(0, enabled ? 1 : 0);
    m_progressIndicator->setVisible(!enabled);
}

bool ZRRemotePollAlertWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // The base class handles the event first and its result is returned unchanged; the delegate
    // only learns of the close.
    const bool handled = ZRModalWindowController::eventFilter(watched, event);
    if (watched == window() && event->type() == QEvent::Close && m_delegate)
        m_delegate->remotePollAlertClosed();
    return handled;
}
