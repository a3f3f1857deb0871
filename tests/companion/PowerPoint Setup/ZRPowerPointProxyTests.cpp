#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointScripts.h"
#include "ProxyTestFixture.h"
#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "support/FakeApplicationBundle.h"
#include "support/RecordingScriptRunner.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>

namespace {

const QString kIdentifier = QStringLiteral("com.microsoft.Powerpoint");
const QString kApp = QStringLiteral("Microsoft PowerPoint");

// Writes each call down as a line of text and touches no disk, so one list comparison checks the
// calls, their arguments and their order together.
class RecordingFileSystem final : public ZRFileSystemProtocol
{
public:
    bool createDirectory(const QString& path, bool, ZRDirectoryAccess access) override
    {
        calls << QStringLiteral("create ") + path
                + (access == ZRDirectoryAccess::ownerOnly ? QStringLiteral(" owner-only") : QString());
        return true;
    }
    // The call is recorded even when it is set to fail, so an attempted copy remains visible.
    bool copyItem(const QString& source, const QString& destination) override
    {
        calls << QStringLiteral("copy ") + source + QStringLiteral(" to ") + destination;
        return copySucceeds;
    }
    bool clearDirectory(const QString& path) override
    {
        calls << QStringLiteral("clear ") + path;
        return true;
    }

    QStringList calls;
    bool copySucceeds = true;
};

class ZRPowerPointProxyTests : public ProxyTestFixture
{
protected:
    void SetUp() override
    {
        ProxyTestFixture::SetUp();
        m_bundle = m_folder.filePath(QStringLiteral("Microsoft PowerPoint.app"));
        // Version 16.80 is recent enough for the path that copies the add-in out of the
        // application's resources.
        installPowerPoint(QStringLiteral("16.80"));
    }

    // Can be called again to replace the bundle at the same path with another version. A failed
    // ASSERT here leaves this helper, not the test that called it.
    void installPowerPoint(const QString& version)
    {
        ASSERT_TRUE(writeFakeApplicationBundle(m_bundle, kIdentifier, kApp, version));
        m_settings.systemSettings().setPowerPointApplicationPath(m_bundle);
    }

    // The services point at members of the fixture and the server callback captures it, so a proxy
    // must not outlive the test. The callback reads m_serverStarts when it is called.
    ZRPowerPointProxy::Services services()
    {
        ZRPowerPointProxy::Services services = ProxyTestFixture::services(m_runner);
        services.fileSystem = &m_fileSystem;
        services.startSocketServer = [this](int port) {
            m_startedPorts << port;
            return m_serverStarts;
        };
        return services;
    }

    QString macro(const ZRPowerPointMacro& macro) const
    {
        return ZRPowerPointScripts::macroScript(kApp, macro.name, macro.parameters);
    }

    QString m_bundle;
    RecordingScriptRunner m_runner;
    RecordingFileSystem m_fileSystem;
    QList<int> m_startedPorts;
    bool m_serverStarts = true;
};

TEST_F(ZRPowerPointProxyTests, LaunchRegistersTheCopiedAddInThenSendsTheStartUpMacrosInOrder)
{
    // An unusual port shows that the server and the SetUseSocket macro are given the same
    // configured value.
    m_settings.systemSettings().setPowerPointSocketPort(40123);
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    const QString copy = ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory() + QStringLiteral("/VelamaxAddIn.ppam");
    EXPECT_EQ(m_startedPorts, QList<int>{40123});
    // The directories come before the copy because its target lies in the first of them. Both are
    // created with access for the owner alone.
    EXPECT_EQ(m_fileSystem.calls,
              (QStringList{QStringLiteral("create ") + ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory()
                               + QStringLiteral(" owner-only"),
                           QStringLiteral("create ") + ZRGlobalPaths::powerPoint2016HotSpotImagesDirectory()
                               + QStringLiteral(" owner-only"),
                           QStringLiteral("copy ") + m_resources + QStringLiteral("/VelamaxAddIn.ppam to ") + copy}));
    const QStringList scripts = m_runner.scripts();
    // An ASSERT because the at() calls below need all six entries: the registration at 0 and the
    // start-up macros at 1 to 5. Those at 3 and 4 are checked by name through startUpMacros().
    ASSERT_EQ(scripts.size(), 6);
    EXPECT_EQ(scripts.at(0), ZRPowerPointScripts::registerAddInScript(kApp, copy, false));
    EXPECT_EQ(m_runner.macroNames(), startUpMacros());
    EXPECT_EQ(scripts.at(1), macro(ZRPowerPointMacros::setUseSocket(true, 40123)));
    EXPECT_EQ(
        scripts.at(2),
        macro(ZRPowerPointMacros::setPaths(m_resources + QStringLiteral("/powerpoint-web-add-in-message-handler.1.1.0"),
                                           ZRGlobalPaths::powerPoint2016HotSpotImagesDirectory())));
    EXPECT_EQ(scripts.at(5), macro(ZRPowerPointMacros::sendThemeColors(QStringLiteral("Initialize"))));
    EXPECT_EQ(m_chartGenerator.chartImagesDirectory(), ZRGlobalPaths::powerPoint2016ChartsDirectory());
    EXPECT_EQ(m_hotSpotPlotGenerator.imagesDirectory(), ZRGlobalPaths::powerPoint2016ChartsDirectory());
    EXPECT_NE(proxy.powerPointMonitor(), nullptr);
    EXPECT_TRUE(m_alerts.alerts().isEmpty());
}

// Versions have to be compared as numbers. As text "4.9" sorts after "16.80", and an old
// PowerPoint would be taken for a new one and given the copied add-in.
TEST_F(ZRPowerPointProxyTests, OldPowerPointRegistersTheBundleAddInWithoutCopying)
{
    installPowerPoint(QStringLiteral("4.9"));
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    EXPECT_TRUE(m_fileSystem.calls.isEmpty());
    EXPECT_EQ(
        m_runner.scripts().first(),
        ZRPowerPointScripts::registerAddInScript(kApp, m_resources + QStringLiteral("/VelamaxAddIn.ppam"), false));
}

// A failed copy does not end the launch: the add-in is registered from the resources and the
// start-up macros follow as usual.
TEST_F(ZRPowerPointProxyTests, FailedCopyRegistersTheBundleAddIn)
{
    m_fileSystem.copySucceeds = false;
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    EXPECT_EQ(
        m_runner.scripts().first(),
        ZRPowerPointScripts::registerAddInScript(kApp, m_resources + QStringLiteral("/VelamaxAddIn.ppam"), false));
    EXPECT_EQ(m_runner.macroNames(), startUpMacros());
}

TEST_F(ZRPowerPointProxyTests, RunningPowerPointGetsTheReloadScriptAndALogLine)
{
    // The first application shares the bundle's location but has another identifier; the second
    // carries PowerPoint's own. With it in the list, the script is built with true and reloads the
    // add-in.
    m_workspace.setRunningApplications({{QStringLiteral("com.example.Other"), QUrl::fromLocalFile(m_bundle), {}},
                                        {kIdentifier, QUrl::fromLocalFile(m_bundle), kApp}});
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    const QString copy = ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory() + QStringLiteral("/VelamaxAddIn.ppam");
    EXPECT_EQ(m_runner.scripts().first(), ZRPowerPointScripts::registerAddInScript(kApp, copy, true));
    EXPECT_TRUE(m_logger.contains(QStringLiteral("PowerPoint is already running, registering add-in"),
                                  QStringLiteral("ZRPowerPointProxy"), ZRLogLevel::progress));
}

// Locating the application comes first, so this failure leaves no server started, no script sent
// and no monitor created.
TEST_F(ZRPowerPointProxyTests, NotInstalledShowsTheAlertAndDoesNothingElse)
{
    m_settings.systemSettings().setPowerPointApplicationPath(m_folder.filePath(QStringLiteral("Gone.app")));
    ZRPowerPointProxy proxy(services());

    EXPECT_FALSE(proxy.launchPowerPoint());

    ASSERT_EQ(m_alerts.alerts().size(), 1);
    EXPECT_EQ(m_alerts.alerts().first().title, QStringLiteral("PowerPoint Cannot Be Found"));
    EXPECT_EQ(
        m_alerts.alerts().first().message,
        QStringLiteral("The system was unable to locate PowerPoint. Please make sure it is installed and try again."));
    EXPECT_TRUE(m_startedPorts.isEmpty());
    EXPECT_TRUE(m_runner.scripts().isEmpty());
    EXPECT_EQ(proxy.powerPointMonitor(), nullptr);
}

// The add-in is looked for after the server has been started, so the launch fails with one port
// already opened but before any script.
TEST_F(ZRPowerPointProxyTests, MissingAddInFailsAfterTheServerStarted)
{
    QFile::remove(m_resources + QStringLiteral("/VelamaxAddIn.ppam"));
    ZRPowerPointProxy proxy(services());

    EXPECT_FALSE(proxy.launchPowerPoint());

    EXPECT_EQ(m_startedPorts.size(), 1);
    EXPECT_TRUE(m_runner.scripts().isEmpty());
    EXPECT_EQ(proxy.powerPointMonitor(), nullptr);
}

// A server that cannot listen does not stop the launch. The macro tells the add-in false, still
// with the configured port, and one error is logged.
TEST_F(ZRPowerPointProxyTests, ServerThatDoesNotListenSendsTheAddInToTheMessagePort)
{
    m_serverStarts = false;
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    EXPECT_EQ(m_runner.scripts().at(1),
              macro(ZRPowerPointMacros::setUseSocket(false, m_settings.systemSettings().powerPointSocketPort())));
    ASSERT_EQ(m_logger.entries().size(), 1);
    EXPECT_EQ(m_logger.entries().first().level, ZRLogLevel::error);
}

TEST_F(ZRPowerPointProxyTests, FailedRegistrationIsReportedAndSendsNoMacros)
{
    // The runner did start, but exit code 1 marks the registration as failed. Macros would have no
    // add-in to answer them, so the launch ends after this one script.
    m_runner.setResult({true, 1, {}});
    ZRPowerPointProxy proxy(services());

    EXPECT_FALSE(proxy.launchPowerPoint());

    EXPECT_EQ(m_runner.scripts().size(), 1);
    EXPECT_EQ(m_logger.entries().size(), 1);
    EXPECT_EQ(proxy.powerPointMonitor(), nullptr);
}

TEST_F(ZRPowerPointProxyTests, UseSocketsChangeSendsTheNewChoiceAtOnce)
{
    ZRPowerPointProxy proxy(services());
    ASSERT_TRUE(proxy.launchPowerPoint());
    m_runner.clear();

    m_settings.softwareSettings().setUsePowerPointSockets(false);
    // Changing the port sends nothing by itself. The next change of the socket choice picks it up,
    // so the first macro carries the default port and the second 40999.
    m_settings.systemSettings().setPowerPointSocketPort(40999);
    m_settings.softwareSettings().setUsePowerPointSockets(true);

    const int defaultPort = ZRSystemSettings::kDefaultPowerPointSocketPort;
    EXPECT_EQ(m_runner.scripts(),
              (QStringList{macro(ZRPowerPointMacros::setUseSocket(false, defaultPort)),
                           macro(ZRPowerPointMacros::setUseSocket(true, 40999))}));
}

struct RunCase {
    const char* name;
    ZRScriptRunResult result;
    bool succeeded;
};

class RunScriptResultTests : public ZRPowerPointProxyTests, public ::testing::WithParamInterface<RunCase>
{};

// Macros and raw script text share the same rule: success needs a runner that started and an exit
// code of 0. The -1 of an abnormal exit fails although the runner had started.
TEST_P(RunScriptResultTests, FalseWhenTheRunnerFailsOrCannotStart)
{
    m_runner.setResult(GetParam().result);
    ZRPowerPointProxy proxy(services());
    EXPECT_EQ(proxy.runScript(QStringLiteral("GoToSlide"), {QStringLiteral("3")}), GetParam().succeeded);
    EXPECT_EQ(proxy.runScriptFromString(QStringLiteral("anything")), GetParam().succeeded);
}

INSTANTIATE_TEST_SUITE_P(Results, RunScriptResultTests,
                         ::testing::Values(RunCase{"ExitZero", {true, 0, {}}, true},
                                           RunCase{"ExitOne", {true, 1, {}}, false},
                                           RunCase{"NoNormalExit", {true, -1, {}}, false},
                                           RunCase{"NotStarted", {false, -1, {}}, false}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// The bundle is rewritten between the two runs, and the second script must address the new name,
// so the proxy may not keep the name from its first use. The first script is spelled out in full,
// which ties this test to the exact text as well.
TEST_F(ZRPowerPointProxyTests, MacroRunUsesTheApplicationNameReadAnew)
{
    ZRPowerPointProxy proxy(services());
    proxy.runScript(QStringLiteral("GoToSlide"), {QStringLiteral("3")});
    ASSERT_TRUE(
        writeFakeApplicationBundle(m_bundle, kIdentifier, QStringLiteral("PowerPoint 2"), QStringLiteral("16")));
    proxy.runScript(ZRPowerPointMacros::sendSelectedSlides());

    EXPECT_EQ(
        m_runner.scripts(),
        (QStringList{
            QStringLiteral("tell application \"Microsoft PowerPoint\"\nif it is running then\n"
                           " run VB macro macro name \"GoToSlide\"  list of parameters {\"3\"}\n end if\n end tell"),
            ZRPowerPointScripts::macroScript(QStringLiteral("PowerPoint 2"), QStringLiteral("SendSelectedSlides"),
                                             {})}));
}

TEST_F(ZRPowerPointProxyTests, PresentationBoundsAreReadFromTheRunnersOutput)
{
    ZRPowerPointProxy proxy(services());
    m_runner.setResult({true, 0, "0, 25, 1280, 720\n"});
    EXPECT_EQ(proxy.getPresentationBounds(), QRectF(0, 25, 1280, 720));
    EXPECT_EQ(m_runner.scripts().last(), ZRPowerPointScripts::presentationBoundsScript(kApp));

    // An empty list is printed as a bare line break and gives the null rectangle. The next case
    // has usable text but exit code 1, so the exit code outweighs the output.
    m_runner.setResult({true, 0, "\n"});
    EXPECT_EQ(proxy.getPresentationBounds(), QRectF());
    m_runner.setResult({true, 1, "0, 25, 1280, 720\n"});
    EXPECT_EQ(proxy.getPresentationBounds(), QRectF());
}

TEST_F(ZRPowerPointProxyTests, WindowOperations)
{
    ZRPowerPointProxy proxy(services());
    proxy.bringPowerPointToFront();
    proxy.activatePowerPoint();
    proxy.setPresentationWindowBounds(QRectF(12, 320, 1140, 900));
    // While a show runs, bringing PowerPoint to the front is skipped. That is why five calls leave
    // three scripts.
    proxy.setSlideShowRunning(true);
    proxy.bringPowerPointToFront();

    EXPECT_EQ(m_runner.scripts(),
              (QStringList{ZRPowerPointScripts::frontWindowScript(kApp), ZRPowerPointScripts::activateScript(kApp),
                           ZRPowerPointScripts::windowBoundsScript(kApp, QRectF(12, 320, 1140, 900))}));
}

} // namespace

// Holding affects runOrHoldScript() and the window scripts, whereas runScript() goes straight
// through. A held script reports false because it has not run yet.
TEST_F(ZRPowerPointProxyTests, HeldScriptsOfTheWindowsGoOutInOrderWhenReleased)
{
    ZRPowerPointProxy proxy(services());
    proxy.holdScripts();

    EXPECT_FALSE(proxy.runOrHoldScript(ZRPowerPointMacros::sendSelectedSlides()));
    proxy.bringPowerPointToFront();
    EXPECT_TRUE(proxy.runScript(ZRPowerPointMacros::sendThemeColors(QStringLiteral("Initialize"))));
    EXPECT_EQ(m_runner.scripts(),
              QStringList{macro(ZRPowerPointMacros::sendThemeColors(QStringLiteral("Initialize")))});

    proxy.releaseHeldScripts();

    // mid(1) skips the theme colors macro that was sent during the hold. The two held scripts
    // follow in the order they were requested.
    EXPECT_EQ(
        m_runner.scripts().mid(1),
        (QStringList{macro(ZRPowerPointMacros::sendSelectedSlides()), ZRPowerPointScripts::frontWindowScript(kApp)}));
    m_runner.clear();
    // The release also ends the holding, so the same call now runs at once and returns true.
    EXPECT_TRUE(proxy.runOrHoldScript(ZRPowerPointMacros::sendSelectedSlides()));
    EXPECT_EQ(m_runner.scripts().size(), 1);
}

TEST_F(ZRPowerPointProxyTests, NotInstalledFromAnotherThreadShowsTheAlertOnTheMainThread)
{
    m_settings.systemSettings().setPowerPointApplicationPath(m_folder.filePath(QStringLiteral("Gone.app")));
    ZRPowerPointProxy proxy(services());

    bool launched = true;
    // The join makes reading the plain bool well defined. It also blocks the main thread during
    // the launch, so a launch that waited for the alert to be shown would hang here.
    std::thread([&] { launched = proxy.launchPowerPoint(); }).join();
    // The alert is queued for the main thread and appears once processEvents() runs its event
    // loop.
    EXPECT_TRUE(m_alerts.alerts().isEmpty());
    QCoreApplication::processEvents();

    EXPECT_FALSE(launched);
    ASSERT_EQ(m_alerts.alerts().size(), 1);
    EXPECT_EQ(m_alerts.alerts().first().title, QStringLiteral("PowerPoint Cannot Be Found"));
}
