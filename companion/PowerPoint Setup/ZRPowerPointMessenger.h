#pragma once

#include "Foundation/LifetimeGuard.h"
#include "Foundation/MessagePort.h"
#include "Foundation/NotificationName.h"
#include "PowerPoint Setup/ZRPowerPointSocketServer.h"
#include "PowerPoint Setup/ZRPowerPointSocketServerDelegate.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class NotificationCenter;
class ZRAnalyticsReporting;
class ZRPowerPointProxyProtocol;
class ZRSettingsController;

// The one entry for everything the PowerPoint add-in reports, over the TCP listener it owns and
// over the local message port it serves on a thread of its own. Each message becomes a record
// posted synchronously, on the receiving thread, as the object of a named notification, or acts
// on the proxy, usage reporting or an alert.
class ZRPowerPointMessenger final : public ZRPowerPointSocketServerDelegate
{
public:
    // The port is "<messagePortFolder>/<web add-in identifier setting>".
    ZRPowerPointMessenger(const QString& messagePortFolder, NotificationCenter& center, ZRSettingsController& settings,
                          ZRAnalyticsReporting& analyticsReporter, ZRLoggerProtocol& logger);
    ~ZRPowerPointMessenger() override;
    ZRPowerPointMessenger(const ZRPowerPointMessenger&) = delete;
    ZRPowerPointMessenger& operator=(const ZRPowerPointMessenger&) = delete;

    ZRPowerPointSocketServer& socketServer() { return *m_socketServer; }
    // Null when the port could not be made (its name is taken): only the TCP channel works.
    const MessagePort* messagePort() const { return m_messagePort.get(); }

    // What messages 15 and 16 act on; held until replaced. Without one they are logged and dropped.
    void setProxy(std::shared_ptr<ZRPowerPointProxyProtocol> proxy);
    // Called on the receiving thread for every message of the add-in, readable or not, before
    // it is handled.
    void setAddInHeardHandler(std::function<void()> handler);

    // Ends both channels: the TCP listener and its threads, the port thread and its socket
    // file; then clears the proxy. Nothing is heard afterwards. Not from a channel's thread.
    void stop();

    void handleMessageFromPort(long long messageID, const QString& messageString);

    // The socket server's messages.
    void handleMessage(long long messageID, const QString& messageString) override;
    // The message port's messages: UTF-8 text, "&quot;" read as a double quote.
    void handleMessagePortData(std::int32_t messageID, const std::optional<QByteArray>& data);

private:
    // Posts Record::fromFields of the text, or drops a text of too few fields (logged when a
    // log text is given).
    template <typename Record>
    void postRecord(const NotificationName<Record>& name, const QString& messageString, qsizetype fieldsNeeded,
                    const QString& invalidMessageLog = {});
    void createMessagePort(const QString& folder, const QString& name);
    void startSlideShowRefresh();
    void showDemotedSlidesAlert(const QString& slides);
    void log(const QString& message);
    void addInHeard() const;

    std::shared_ptr<ZRPowerPointProxyProtocol> proxy() const;

    NotificationCenter& m_center;
    ZRSettingsController& m_settings;
    ZRAnalyticsReporting& m_analyticsReporter;
    ZRLoggerProtocol& m_logger;
    // The server reaches the messenger through a handle of it, held while a message is handled.
    LifetimeGuard m_lifetime;
    std::unique_ptr<ZRPowerPointSocketServer> m_socketServer;
    mutable std::mutex m_proxyMutex;
    std::shared_ptr<ZRPowerPointProxyProtocol> m_proxy;
    mutable std::mutex m_addInHeardMutex;
    std::function<void()> m_addInHeardHandler;
    std::unique_ptr<MessagePort> m_messagePort;
};
