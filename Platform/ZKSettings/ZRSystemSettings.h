#pragma once

#include "ZKSettings/ZRSettingsGroup.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

#include <chrono>

// Settings of the installation rather than of the user's taste.
class ZRSystemSettings : public ZRSettingsGroup
{
public:
    static constexpr int kDefaultPowerPointSocketPort = 52820;
    static inline const QString kDefaultScriptRunnerPath = QStringLiteral("/usr/bin/osascript");
    static constexpr std::chrono::milliseconds kDefaultScriptRunnerTimeout{120000};
    static inline const QString kDefaultWebAddInIdentifier = QStringLiteral("com.halcyra.corvina.webaddin");
    static inline const QString kDefaultSimulatedPollingJoinAddress = QStringLiteral("https://join.halcyra.example");

    explicit ZRSystemSettings(ZRSettingsController& controller);

    // The sign-in cookies automatic sign-in uses; kept only in this owner-only file.
    QStringList cookies() const;
    void setCookies(const QStringList& cookies);
    // Cookies the sign-in keeps for itself; while present, a sign-in leaves cookies() as they are.
    // Absent unless set; none clears them.
    std::optional<QStringList> savedCookies() const;
    void setSavedCookies(const std::optional<QStringList>& cookies);

    // The Freestand strip's last frame: its top-left corner on the screen and its size.
    QRectF freestandWindowFrame() const;
    void setFreestandWindowFrame(const QRectF& frame);

    // The control strip's last frame; a zero rectangle when none was saved.
    QRectF lecternWindowPosition() const;
    void setLecternWindowPosition(const QRectF& frame);

    // The local presenter account of "Work offline" (user id, names, e-mail); empty when there is
    // none. Kept only in this owner-only file.
    QVariantMap offlineAccount() const;
    void setOfflineAccount(const QVariantMap& account);

    // The PowerPoint application bundle to use instead of the usual one; empty when unset.
    QString powerPointApplicationPath() const;
    void setPowerPointApplicationPath(const QString& path);

    // The add-in's TCP port; any integer is kept as given, the server checks its range.
    int powerPointSocketPort() const;
    void setPowerPointSocketPort(int port);

    // Identifier of the chosen server region; empty when none was chosen.
    QString region() const;
    void setRegion(const QString& regionId);

    // The polling service's public web address, which join QR codes carry while a session runs
    // simulated polling; an empty setting gives the default.
    QString simulatedPollingJoinAddress() const;
    void setSimulatedPollingJoinAddress(const QString& address);

    // The program that runs scripts; an empty setting gives the default.
    QString scriptRunnerPath() const;
    void setScriptRunnerPath(const QString& path);

    // How long one script may run before the runner is ended; kept in seconds, fractions
    // allowed. A setting that is no positive number gives the default.
    std::chrono::milliseconds scriptRunnerTimeout() const;
    void setScriptRunnerTimeout(std::chrono::milliseconds timeout);

    // Reverse-DNS identifier of the web add-in, shared with it; names the local message port.
    QString webAddInIdentifier() const;
    void setWebAddInIdentifier(const QString& identifier);

private:
    // Kept as [x, y, width, height]; anything else reads as the zero rectangle.
    QRectF rectangle(const QString& key) const;
    void setRectangle(const QString& key, const QRectF& rect);
};
