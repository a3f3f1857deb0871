#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class Clock;
class NotificationCenter;
class ZRAccountInfo;
class ZRAccountServerWebService;
class ZRAnalyticsReporter;
class ZRChartGenerator;
class ZRCrashReporter;
class ZRFileSystemProtocol;
class ZRGatewayAPIWebServiceProtocol;
class ZRLoggerProtocol;
class ZRRemotePollController;
class ZRSettingsController;
class ZRSimulatedPolling;

// The platform services both programs build on: process-wide in a program, the test's own in
// tests. Each program's root adds its own to these.
struct ZRSharedPlatformServices {
    // The process-wide services, made here in this order.
    static ZRSharedPlatformServices processWide();

    // Sets each field of services that is named as one of these to it; the caller sets the rest.
    template <class Services>
    void fillShared(Services& services) const;

    ZRLoggerProtocol* logger = nullptr;
    NotificationCenter* center = nullptr;
    ZRSettingsController* settings = nullptr;
    ZRFileSystemProtocol* fileSystem = nullptr;
    ZRChartGenerator* chartGenerator = nullptr;
    ZRAnalyticsReporter* analyticsReporter = nullptr;
    ZRCrashReporter* crashReporter = nullptr;
    ZRRemotePollController* remotePollController = nullptr;
    ZRSimulatedPolling* simulatedPolling = nullptr;
    ZRAccountInfo* accountInfo = nullptr;
    ZRGatewayAPIWebServiceProtocol* gateway = nullptr;
    ZRAccountServerWebService* accountServer = nullptr;
    const Clock* clock = nullptr;
    QString softwareUpdateFolder;
    // Sets the server region from the stored region identifier (empty for none).
    std::function<void(const QString& regionId)> setCurrentRegion;
    // A web polling session runs.
    std::function<bool()> sessionRunning;
    // Hands an address to the default browser or mail program.
    std::function<bool(const QUrl&)> openURL;
    // Ends the lost connection of a mobile-responses session.
    std::function<void()> handleLostConnection;
    // Ends the event loop.
    std::function<void()> quit;
};

template <class Services>
void ZRSharedPlatformServices::fillShared(Services& services) const
{
    if constexpr (requires { services.logger; })
        services.logger = logger;
    if constexpr (requires { services.center; })
        services.center = center;
    if constexpr (requires { services.settings; })
        services.settings = settings;
    if constexpr (requires { services.fileSystem; })
        services.fileSystem = fileSystem;
    if constexpr (requires { services.chartGenerator; })
        services.chartGenerator = chartGenerator;
    if constexpr (requires { services.analyticsReporter; })
        services.analyticsReporter = analyticsReporter;
    if constexpr (requires { services.crashReporter; })
        services.crashReporter = crashReporter;
    if constexpr (requires { services.remotePollController; })
        services.remotePollController = remotePollController;
    if constexpr (requires { services.simulatedPolling; })
        services.simulatedPolling = simulatedPolling;
    if constexpr (requires { services.accountInfo; })
        services.accountInfo = accountInfo;
    if constexpr (requires { services.gateway; })
        services.gateway = gateway;
    if constexpr (requires { services.accountServer; })
        services.accountServer = accountServer;
    if constexpr (requires { services.clock; })
        services.clock = clock;
    if constexpr (requires { services.softwareUpdateFolder; })
        services.softwareUpdateFolder = softwareUpdateFolder;
    if constexpr (requires { services.setCurrentRegion; })
        services.setCurrentRegion = setCurrentRegion;
    if constexpr (requires { services.sessionRunning; })
        services.sessionRunning = sessionRunning;
    if constexpr (requires { services.openURL; })
        services.openURL = openURL;
    if constexpr (requires { services.handleLostConnection; })
        services.handleLostConnection = handleLostConnection;
    if constexpr (requires { services.quit; })
        services.quit = quit;
}
