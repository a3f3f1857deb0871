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
