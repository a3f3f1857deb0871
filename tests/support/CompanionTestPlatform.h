#pragma once

#include "CompanionServices.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKDataObjects/ZRFileSystem.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRAccountServerWebService.h"
#include "ZKWebService/ZRGatewayAPIWebService.h"
#include "ZKWebService/ZRMobileResponsesWebService.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/FakeImageDownloader.h"
#include "support/FakeProgressDisplay.h"
#include "support/FakeWorkspace.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>

class ZRScriptRunnerProtocol;

// The one wiring of the companion's services in tests, over doubles of the platform: a
// temporary folder holding the settings file, the resource folder with the add-in, the chart
// pictures and the message port; a recording logger; a fake workspace; chart generators and
// usage reports of their own; simulated polling on a hand-moved clock; and a progress display
// that runs its block at once. The script runner is the test's.
class CompanionTestPlatform
{
public:
    CompanionTestPlatform();
    ~CompanionTestPlatform();
    CompanionTestPlatform(const CompanionTestPlatform&) = delete;
    CompanionTestPlatform& operator=(const CompanionTestPlatform&) = delete;

    // What a composition root is made on, with the given runner; the program would quit where
    // this counts a request.
    CompanionServices::Platform platform(ZRScriptRunnerProtocol* runner);
    // The proxy's services as the root makes them; the socket server "starts" without listening.
    ZRPowerPointProxy::Services proxyServices(ZRScriptRunnerProtocol& runner);
    ZRPowerPointPollingSession::Services sessionServices(ZRPowerPointProxy& proxy);
    // A messenger whose port lives in the folder, not in the user's runtime folder.
    std::unique_ptr<ZRPowerPointMessenger> makeMessenger();
    ZRLecternViewController::Services lecternServices(ZRPowerPointProxy& proxy, ZRPowerPointPollingSession& session);

    QString resourceFolder() const;
    QString portFolder() const;
    QString wordCloudFolder() const;
    // How often the platform's quit was asked for.
    int quitRequests() const { return m_quitRequests; }
    // The addresses handed to the browser, in order.
    QList<QUrl> openedURLs() const { return m_openedURLs; }
    // Without a browser, no address opens.
    void setBrowserAvailable(bool available) { m_browserAvailable = available; }
    // What the open panel of a picture answers.
    void setChosenImageFile(const std::optional<QString>& path) { m_chosenImageFile = path; }

    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings{center};
    RecordingLogger logger;
    FakeWorkspace workspace;
    std::shared_ptr<ZRFileSystem> fileSystem = ZRFileSystem::sharedFileSystem();
    ZRPowerPointUtility utility{settings.systemSettings()};
    ZRChartGenerator chartGenerator{logger};
    ZRHotSpotPlotGenerator hotSpotPlotGenerator{logger};
    ZRWordCloudGenerator wordCloudGenerator;
    ZRAnalyticsReporter analytics;
    ZRCrashReporter crashReporter;
    ZRRemotePollController remotePoll{logger};
    ManualClock clock;
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRMobileResponsesWebService mobileResponses{logger, webQueue};
    ZRAvatarService avatars{logger, folder.filePath(QStringLiteral("tmp"))};
    FakeImageDownloader imageDownloader;
    bool signedIn = false;
    ZRSimulatedPolling simulated{center, webService, clock, 7};
    ZRGatewayAPIWebService gateway{logger, webQueue};
    ZRAccountServerWebService accountServer{logger};
    FakeProgressDisplay progress;

private:
    int m_quitRequests = 0;
    QList<QUrl> m_openedURLs;
    bool m_browserAvailable = true;
    std::optional<QString> m_chosenImageFile;
};
