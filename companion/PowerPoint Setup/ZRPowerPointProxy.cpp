#include "ZRPowerPointProxy.h"

#include "NotificationCenter.h"
#include "ZRAlertHandler.h"
#include "ZRChartGenerator.h"
#include "ZRFileSystem.h"
#include "ZRFullVersion.h"
#include "ZRGlobalPaths.h"
#include "ZRHotSpotPlotGenerator.h"
#include "ZRLogger.h"
#include "ZRPowerPointActions.h"
#include "ZRPowerPointMacros.h"
#include "ZRPowerPointMessenger.h"
#include "ZRPowerPointMonitor.h"
#include "ZRPowerPointScripts.h"
#include "ZRPowerPointUtility.h"
#include "ZRRunningApplicationPowerPoint.h"
#include "ZRScriptRunner.h"
#include "ZRSettingsController.h"
#include "ZRWordCloudGenerator.h"
#include "ZRWorkspace.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kSource = QStringLiteral("ZRPowerPointProxy");
const QString kMessageHandlerFolderName = QStringLiteral("powerpoint-web-add-in-message-handler.1.1.0");
// PowerPoint versions above this one read the add-in from its own add-in folder.
constexpr int kLastVersionReadingTheBundleAddIn = 4;

} // namespace

ZRPowerPointProxy::Services::Services()
    : runner(&ZRScriptRunner::sharedRunner())
    , utility(&ZRPowerPointUtility::sharedUtility())
    , settings(&ZRSettingsController::sharedInstance())
    , workspace(&ZRWorkspace::sharedWorkspace())
    , fileSystem(ZRFileSystem::sharedFileSystem().get())
    , center(&NotificationCenter::defaultCenter())
    , logger(&ZRLogger::sharedLogger())
    , chartGenerator(&ZRChartGenerator::sharedGenerator())
    , hotSpotPlotGenerator(&ZRHotSpotPlotGenerator::sharedGenerator())
    , startSocketServer([](int port) { return ZRPowerPointMessenger::sharedMessenger().socketServer().startServer(port); })
    , resourceFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources"))
    , wordCloudGenerator(&ZRWordCloudGenerator::sharedGenerator())
    , wordCloudFolder(ZRGlobalPaths::powerPoint2016ChartsDirectory() + QStringLiteral("/WordCloudImages"))
{
}

ZRPowerPointProxy::ZRPowerPointProxy(Services services)
    : ZRSlideContentOperations(contentServices(services))
    , m_services(std::move(services))
{
    m_settingsToken = m_services.center->addObserver(kNotificationSettingChanged,
                                                     [this](const Notification& notification) { settingChanged(notification); });
}

ZRPowerPointProxy::~ZRPowerPointProxy() = default;

ZRSlideContentOperations::Services ZRPowerPointProxy::contentServices(const Services& services)
{
    return {services.chartGenerator, services.wordCloudGenerator, services.settings, services.fileSystem, services.logger,
            services.wordCloudFolder};
}

ZRPowerPointProxy& ZRPowerPointProxy::sharedProxy()
{
    static ZRPowerPointProxy proxy;
    return proxy;
}

bool ZRPowerPointProxy::runScript(const QString& script, const QStringList& parameters)
{
    return runScriptFromString(ZRPowerPointScripts::macroScript(m_services.utility->applicationName(), script, parameters));
}

bool ZRPowerPointProxy::runScript(const ZRPowerPointMacro& macro)
{
    return runScript(macro.name, macro.parameters);
}

bool ZRPowerPointProxy::runScriptFromString(const QString& script)
{
    return m_services.runner->runScript(script).succeeded();
}

QRectF ZRPowerPointProxy::getPresentationBounds()
{
    const ZRScriptRunResult result
        = m_services.runner->runScript(ZRPowerPointScripts::presentationBoundsScript(m_services.utility->applicationName()));
    return result.succeeded() ? ZRPowerPointScripts::presentationBoundsFromOutput(result.standardOutput) : QRectF();
}

bool ZRPowerPointProxy::launchPowerPoint()
{
    if (!m_services.utility->isPowerPointInstalled()) {
        const QString title = QCoreApplication::translate("ZRPowerPointProxy", "PowerPoint Cannot Be Found", "alert title");
        const QString message = QCoreApplication::translate(
            "ZRPowerPointProxy", "The system was unable to locate PowerPoint. Please make sure it is installed and try again.",
            "alert message");
        ZRAlertHandler::showAlert(title, message);
        return false;
    }

    const int port = m_services.settings->systemSettings().powerPointSocketPort();
    m_socketServerListening = m_services.startSocketServer && m_services.startSocketServer(port);
    if (!m_socketServerListening) {
        m_services.logger->log(QStringLiteral("Socket server not listening on port ") + QString::number(port)
                                   + QStringLiteral(", the add-in is told to use the message port"),
                               kSource, 3);
    }

    const QString bundleAddIn = m_services.resourceFolder + u'/' + kAddInFileName;
    if (!QFileInfo(bundleAddIn).isFile())
        return false;
    const QString addInPath = addInPathToRegister(bundleAddIn);

    const bool running = isPowerPointRunning();
    if (running)
        m_services.logger->log(QStringLiteral("PowerPoint is already running, registering add-in"), kSource, 1);
    if (!runScriptFromString(ZRPowerPointScripts::registerAddInScript(m_services.utility->applicationName(), addInPath, running))) {
        m_services.logger->log(QStringLiteral("Error registering add-in ") + addInPath, kSource, 3);
        return false;
    }

    sendStartUpMacros();
    m_services.chartGenerator->setChartImagesDirectory(ZRGlobalPaths::powerPoint2016ChartsDirectory());
    m_services.hotSpotPlotGenerator->setImagesDirectory(ZRGlobalPaths::powerPoint2016ChartsDirectory());
    m_powerPointMonitor = std::make_unique<ZRPowerPointMonitor>(*m_services.workspace, *m_services.utility, *m_services.center);
    return true;
}

QString ZRPowerPointProxy::addInPathToRegister(const QString& bundleAddIn)
{
    if (m_services.utility->powerPointVersion() <= kLastVersionReadingTheBundleAddIn)
        return bundleAddIn;
    m_services.utility->prepareAddInFolders();
    m_services.fileSystem->createDirectory(ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory(), true);
    m_services.fileSystem->createDirectory(ZRGlobalPaths::powerPoint2016HotSpotImagesDirectory(), true);
    const QString copy = ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory() + u'/' + kAddInFileName;
    return m_services.fileSystem->copyItem(bundleAddIn, copy) ? copy : bundleAddIn;
}

bool ZRPowerPointProxy::isPowerPointRunning() const
{
    const QList<ZRRunningApplication> applications = m_services.workspace->runningApplications();
    return std::any_of(applications.cbegin(), applications.cend(), [this](const ZRRunningApplication& application) {
        return isCompatibleVersionOfPowerPoint(application, *m_services.utility);
    });
}

void ZRPowerPointProxy::sendStartUpMacros()
{
    sendUseSocket();
    const QString messageHandlerFolder = QFileInfo(m_services.resourceFolder).isDir()
        ? m_services.resourceFolder + u'/' + kMessageHandlerFolderName
        : QString();
    runScript(ZRPowerPointMacros::setPaths(messageHandlerFolder, ZRGlobalPaths::powerPoint2016HotSpotImagesDirectory()));
    runScript(ZRPowerPointMacros::setShapeDescriptionText());
    runScript(ZRPowerPointMacros::setPresentationInfo(fullVersion()));
    runScript(ZRPowerPointMacros::sendThemeColors(kActionInitialize));
}

void ZRPowerPointProxy::sendUseSocket()
{
    // Without a listener the add-in's reports could only arrive through the message port.
    const bool useSocket = m_services.settings->softwareSettings().usePowerPointSockets() && m_socketServerListening;
    runScript(ZRPowerPointMacros::setUseSocket(useSocket, m_services.settings->systemSettings().powerPointSocketPort()));
}

void ZRPowerPointProxy::settingChanged(const Notification& notification)
{
    const QVariantMap& info = notification.userInfo();
    if (info.value(QStringLiteral("group")).toString() == QStringLiteral("software")
        && info.value(QStringLiteral("key")).toString() == QStringLiteral("usePowerPointSockets"))
        sendUseSocket();
}

void ZRPowerPointProxy::bringPowerPointToFront()
{
    if (!m_slideShowRunning)
        runScriptFromString(ZRPowerPointScripts::frontWindowScript(m_services.utility->applicationName()));
}

void ZRPowerPointProxy::activatePowerPoint()
{
    runScriptFromString(ZRPowerPointScripts::activateScript(m_services.utility->applicationName()));
}

void ZRPowerPointProxy::setPresentationWindowBounds(const QRectF& bounds)
{
    runScriptFromString(ZRPowerPointScripts::windowBoundsScript(m_services.utility->applicationName(), bounds));
}
