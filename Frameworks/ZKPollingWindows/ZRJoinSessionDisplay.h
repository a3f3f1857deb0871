#pragma once

#include "Foundation/GuardedSharedPointer.h"
#include "Foundation/LifetimeGuard.h"

#include <QString>

#include <functional>
#include <memory>

class ZRQRCodeImageView;
class ZRSettingsController;
class ZRVelaPollingSession;

// The session a join window shows: its join code, through showJoinCode, and the QR code of its
// join address. The session is set from any thread and shown on the main queue, never once this
// display is gone.
class ZRJoinSessionDisplay
{
public:
    ZRJoinSessionDisplay(ZRQRCodeImageView& qrCode, ZRSettingsController& settings,
                         std::function<void(const QString& joinCode)> showJoinCode);
    ~ZRJoinSessionDisplay();
    ZRJoinSessionDisplay(const ZRJoinSessionDisplay&) = delete;
    ZRJoinSessionDisplay& operator=(const ZRJoinSessionDisplay&) = delete;

    std::shared_ptr<ZRVelaPollingSession> session() const { return m_session.get(); }
    void setSession(std::shared_ptr<ZRVelaPollingSession> session);

    // Shows the session's join information; nothing without a session. Main thread.
    void show();

private:
    ZRQRCodeImageView& m_qrCode;
    ZRSettingsController& m_settings;
    std::function<void(const QString& joinCode)> m_showJoinCode;
    GuardedSharedPointer<ZRVelaPollingSession> m_session;
    LifetimeGuard m_lifetime;
};
