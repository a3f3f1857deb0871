/*
 * Keeps the list of attached receivers and the polling state, both under one mutex, and announces
 * changes to them. Attaching a receiver does not start polling; startRemotePolling() does, and
 * only if the list is not empty. Methods decide under the lock, then release it before they log,
 * post or call the delegate: observers run on the posting thread and may call state() or
 * receivers(), which would deadlock on this non-recursive mutex.
 */
#include "ZKRemotePoll/ZRRemotePollController.h"

#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollControllerDelegate.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const QString kSource = QStringLiteral("ZRRemotePollController");

} // namespace

ZRRemotePollController::ZRRemotePollController(ZRLoggerProtocol& logger, NotificationCenter& center)
    : m_logger(logger)
    , m_center(center)
{
}

ZRRemotePollController& ZRRemotePollController::sharedController()
{
    static ZRRemotePollController controller;
    return controller;
}

ZRRemotePollState ZRRemotePollController::state() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

QList<ZRRPReceiver> ZRRemotePollController::receivers() const
{
    std::lock_guard lock(m_mutex);
    // Receivers stay in m_attached while polling is off; they are only hidden from callers here.
    return m_state == ZRRemotePollState::polling ? m_attached : QList<ZRRPReceiver>{};
}

QString ZRRemotePollController::channelText() const
{
    QStringList channels;
    // Works on the copy receivers() returns, so the lock is not held while the text is built.
    // Channels 41 and 7 give "41, 7".
    for (const ZRRPReceiver& receiver : receivers())
        channels << QString::number(receiver.channel);
    return channels.join(QStringLiteral(", "));
}

void ZRRemotePollController::startRemotePolling()
{
    bool found = false;
    {
        std::lock_guard lock(m_mutex);
        found = !m_attached.isEmpty();
    }
    if (!found) {
        m_logger.log(QStringLiteral("Clicker support not started: no clicker receiver was found"), kSource,
                     ZRLogLevel::error);
        // Loaded once, so that the null check and the call use the same pointer even if
        // setDelegate() runs in between.
        if (ZRRemotePollControllerDelegate* delegate = m_delegate.load())
            delegate->displayError(QCoreApplication::translate(
                "ZRRemotePollController", "No clicker receiver was found.", "no receiver message"));
        return;
    }
    m_logger.log(QStringLiteral("Clicker support started"), kSource, ZRLogLevel::progress);
    setState(ZRRemotePollState::polling);
}

void ZRRemotePollController::stopRemotePolling()
{
    // m_attached is left alone, so polling can be started again without attaching the receivers
    // anew.
    setState(ZRRemotePollState::none);
}

bool ZRRemotePollController::reconnect()
{
    m_logger.log(QStringLiteral("Clicker reconnect failed: no clicker receiver was found"), kSource, ZRLogLevel::error);
    return false;
}

void ZRRemotePollController::attachReceiver(const ZRRPReceiver& receiver)
{
    bool polling = false;
    {
        std::lock_guard lock(m_mutex);
        // Removing before appending keeps identifiers unique and moves a receiver attached again
        // to the end: with A and B attached, attaching A again gives B, A.
        m_attached.removeIf([&](const ZRRPReceiver& attached) { return attached.id == receiver.id; });
        m_attached.append(receiver);
        polling = m_state == ZRRemotePollState::polling;
    }
    if (polling)
        m_center.post(kNotificationRemotePollStatusUpdated);
}

void ZRRemotePollController::detachReceiver(const QString& receiverId)
{
    bool wasPolled = false;
    bool lastGone = false;
    {
        std::lock_guard lock(m_mutex);
        const auto removed =
            m_attached.removeIf([&](const ZRRPReceiver& attached) { return attached.id == receiverId; });
        // An unknown identifier removes nothing, so it causes no notification. Neither does a
        // removal while polling is off, though the receiver does leave the list.
        wasPolled = removed > 0 && m_state == ZRRemotePollState::polling;
        lastGone = wasPolled && m_attached.isEmpty();
    }
    if (!wasPolled)
        return;
    if (!lastGone) {
        m_center.post(kNotificationRemotePollStatusUpdated);
        return;
    }
    m_logger.log(QStringLiteral("Clicker support ended: the last clicker receiver was removed"), kSource,
                 ZRLogLevel::error);
    // setState() also posts the status notification, which is why this path does not post it
    // itself. The delegate is called afterwards and already finds the state none.
    setState(ZRRemotePollState::none);
    if (ZRRemotePollControllerDelegate* delegate = m_delegate.load())
        delegate->remotePollExited();
}

void ZRRemotePollController::receivePresenterMessage(const ZRRPPresenterMessage& message)
{
    if (state() != ZRRemotePollState::polling)
        return;
    m_center.post(kNotificationTollexMessage, message);
}

void ZRRemotePollController::setState(ZRRemotePollState state)
{
    {
        std::lock_guard lock(m_mutex);
        // Setting the present state again posts nothing, so a second start or stop is silent to
        // observers.
        if (m_state == state)
            return;
        m_state = state;
    }
    // Observers of the state are told before observers of the receivers, whose visible list
    // changes with the state.
    m_center.post(kNotificationRemotePollStateChanged, state);
    m_center.post(kNotificationRemotePollStatusUpdated);
}
