/*
 * Builds CompanionServices on a test platform and checks how its parts are wired and how it shuts
 * down. One test lets two threads flood the messenger over TCP and the message port while the main
 * thread stops the services, round after round. The others look at the progress window made at
 * start-up and compare the service bundles handed to the parts with the platform's own instances.
 * The fixture's notification counter, which both channels drive, is how the first test sees that
 * messages arrive and later that they have ceased.
 */
#include "AppleScript/ZRScriptRunner.h"
#include "CompanionServices.h"
#include "Other Window Controllers/ZRAddResultSlideWindowController.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPresentationInfoWrapper.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"
#include "support/LoopbackClient.h"
#include "support/MessagePortPeer.h"
#include "support/SharedPlatformExpectations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <tuple>

namespace {

// Messages the add-in sends often: events available (15), slide show start (16) and slide
// selection changed (17). Each peer starts the show once, then keeps reporting.
constexpr int kRounds = 10;
// Counted over both channels together, so the stop comes when traffic is known to flow, not while
// the peers are still connecting.
constexpr int kSelectionChangesBeforeTheStop = 20;

// Turns 0 to 6 give 16, 17, 17, 15, 17, 17, 15: one show start, then two selection changes for
// each report of available events.
std::int32_t messageOfTurn(int turn)
{
    if (turn == 0)
        return 16;
    return turn % 3 == 0 ? 15 : 17;
}

class CompanionServicesTests : public ::testing::Test
{
protected:
    CompanionServicesTests()
    {
        // The observer may run on a channel's thread, so it does no more than raise an atomic
        // counter.
        m_token = m_platform.center.addObserver(kNotificationSlideSelectionChanged,
                                                [this](const Notification&) { ++m_selectionChanges; });
    }

    // Sends over TCP, one connection a message, until told to stop.
    void sendOverTcp(int port)
    {
        // A failed connection is passed over and tried again, because the server stops while
        // m_sending is still true. Only the flag ends this loop.
        for (int turn = 0; m_sending; ++turn) {
            LoopbackClient client;
            // Turn 1 sends byte 2, then "17_", then byte 3.
            if (client.connectTo(port))
                client.send('\x02' + QByteArray::number(messageOfTurn(turn)) + "_" + '\x03');
        }
    }

    // Sends over the message port, on one connection, until told to stop or the port is gone.
    void sendOverThePort(const QString& socketPath)
    {
        MessagePortPeer peer;
        if (!peer.connect(socketPath))
            return;
        // All the work is in the condition: the first failed send ends the loop, which is how this
        // thread notices that the port has closed.
        for (int turn = 0; m_sending && peer.send(messageOfTurn(turn), {}); ++turn) {}
    }

    CompanionTestPlatform m_platform;
    FakePowerPoint m_powerPoint{m_platform.settings};
    ZRScriptRunner m_runner{m_platform.settings.systemSettings(), m_platform.logger};
    // Written by the main thread and read by both sending threads.
    std::atomic<bool> m_sending = false;
    std::atomic<int> m_selectionChanges = 0;
    ObserverToken m_token;
};

// Repeats the same race for kRounds rounds, with new services each time, since a fault in the
// order of shutdown may show only now and then.
TEST_F(CompanionServicesTests, StoppingWhileBothChannelsDeliverEndsEveryThreadBeforeTheServicesGo)
{
    ASSERT_TRUE(m_powerPoint.isValid());
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        m_selectionChanges = 0;
        QString socketPath;
        {
            CompanionServices services(m_platform.platform(&m_runner));
            ZRPowerPointMessenger& messenger = services.messenger();
            // Port 0 leaves the choice to the system, so rounds do not collide on a fixed port;
            // the real number is read back below.
            ASSERT_TRUE(messenger.socketServer().startServer(0));
            ASSERT_NE(messenger.messagePort(), nullptr);
            socketPath = messenger.messagePort()->socketPath();
            const int port = messenger.socketServer().listeningPort();

            // Must be set before the threads start, or their loops would end at the first check.
            m_sending = true;
            // Declared after the services, so both threads are joined before the services are
            // destroyed.
            std::jthread tcp([this, port] { sendOverTcp(port); });
            std::jthread messagePort([this, socketPath] { sendOverThePort(socketPath); });
            // The main thread runs what the messages queue for it: the refreshes of the show starts.
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return m_selectionChanges >= kSelectionChangesBeforeTheStop; }, 20000));

            // Both peers are still sending at this point; the stop has to cope with messages on
            // their way.
            services.stop();
            EXPECT_FALSE(QFileInfo::exists(socketPath)) << "the message port's socket is left behind";
            // Read after stop() has returned. If the count rises in the next 20 ms, a channel's
            // thread was still delivering.
            const int heardAtTheStop = m_selectionChanges;
            QTest::qWait(20);
            EXPECT_EQ(m_selectionChanges, heardAtTheStop) << "a message was heard after the stop";
            // Cleared before the block ends: the jthread destructors wait for their threads, and
            // the TCP loop would otherwise run on for good.
            m_sending = false;
        }
        // What the messages queued on the main thread finds the services gone.
        QCoreApplication::processEvents();
        // Runs the event loop a little longer, for work that falls due just after the first pass.
        QTest::qWait(10);
    }
}

TEST_F(CompanionServicesTests,
       TheProgressWindowIsMadeOnceAtStartUpOnTheMainThreadAndServesBetaConversionsReportedElsewhere)
{
    ASSERT_TRUE(m_powerPoint.isValid());
    CompanionServices::Platform platform = m_platform.platform(&m_runner);
    // Holds the thread of each call, so one comparison checks both how often the display was made
    // and where.
    QList<std::thread::id> madeOn;
    // Only watches the display; ownership leaves with the returned pointer, so this is usable only
    // while the new owner keeps it.
    FakeProgressDisplay* made = nullptr;
    platform.makeProgressDisplay = [&] {
        madeOn << std::this_thread::get_id();
        auto display = std::make_unique<FakeProgressDisplay>();
        made = display.get();
        return display;
    };
    // The factory has to be in place before this line, since the window is expected as soon as the
    // constructor returns.
    CompanionServices services(std::move(platform));
    EXPECT_EQ(madeOn, QList<std::thread::id>{std::this_thread::get_id()});

    // A presentation of the beta web add-in, reported on a thread of a channel.
    ZRPresentationInfoWrapper beta;
    beta.action = QStringLiteral("StartSlideShowRefresh");
    beta.presentationInfo = ZRPresentationInfo{};
    // The main thread is blocked in join() while these observers run, so none of them may wait for
    // it. Work they queue for it runs in the qWaitFor below.
    std::thread([&] {
        m_platform.center.post(kNotificationPresentationInfo, beta);
        m_platform.center.post(kNotificationBetaAddInSlideDataFinished);
    }).join();

    ASSERT_NE(services.proxy().qmxBetaConverter(), nullptr);
    // Still one: the conversion has used the start-up window and not asked for another.
    EXPECT_EQ(madeOn.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return made->hides() == 1; }, 5000))
        << "the conversion did not end on the start-up window";
}

// The model of every selection is made on the run's own services, and its result-slide button
// opens the add-result-slide window.
TEST_F(CompanionServicesTests, SelectedQuestionsWorkWithTheRunsServices)
{
    CompanionServices services(m_platform.platform(&m_runner));
    const ZRSelectedQuestions::Services made = services.selectedQuestionsServices();
    EXPECT_EQ(made.powerPointProxy, &services.proxy());
    EXPECT_EQ(made.session, &services.session());
    EXPECT_EQ(made.center, &m_platform.center);
    // Checks that the function is set before calling it, so an unset one fails the test instead of
    // throwing.
    EXPECT_TRUE(made.bundleImage && made.bundleImage(QStringLiteral("animal1")).has_value());
    ASSERT_TRUE(made.makeAddResultSlideWindow);
    const std::unique_ptr<ZRAddResultSlideWindowProtocol> window = made.makeAddResultSlideWindow();
    // The factory returns the interface; the cast gives null if a different class stands behind
    // it.
    EXPECT_NE(dynamic_cast<ZRAddResultSlideWindowController*>(window.get()), nullptr);
}

// Each part gets the platform's instances of the services it names, shared or the companion's own.
TEST_F(CompanionServicesTests, EachPartIsHandedThePlatformsInstances)
{
    CompanionServices services(m_platform.platform(&m_runner));
    // The platform as the services hold it, which is what the parts are given.
    const CompanionServices::Platform& platform = services.platform();
    const ZRToolbarViewController::Services toolbar = services.toolbarServices();
    // std::tie compares the members pair by pair, so both lists must keep the same order. Where a
    // member is a pointer, another instance with equal contents does not pass.
    EXPECT_EQ(std::tie(toolbar.logger, toolbar.center, toolbar.settings, toolbar.fileSystem, toolbar.accountInfo,
                       toolbar.gateway, toolbar.accountServer, toolbar.analyticsReporter, toolbar.crashReporter,
                       toolbar.remotePollController, toolbar.simulatedPolling, toolbar.webService, toolbar.avatars,
                       toolbar.avatarFolder),
              std::tie(platform.logger, platform.center, platform.settings, platform.fileSystem, platform.accountInfo,
                       platform.gateway, platform.accountServer, platform.analyticsReporter, platform.crashReporter,
                       platform.remotePollController, platform.simulatedPolling, platform.webService, platform.avatars,
                       platform.avatarFolder));
    // Callables cannot be compared with each other, so these are only checked for being set.
    EXPECT_TRUE(toolbar.openURL && toolbar.handleLostConnection && toolbar.activateApplication
                && toolbar.chooseImageFile);

    const ZRLecternViewController::Services lectern =
        CompanionServices::lecternServices(platform, services.proxy(), services.session());
    EXPECT_EQ(std::tie(lectern.logger, lectern.mobileResponses, lectern.imageDownloader, lectern.hotSpotImagesFolder,
                       lectern.hotSpotImportImagesFolder, lectern.joinInfoFolder),
              std::tie(platform.logger, platform.mobileResponses, platform.imageDownloader,
                       platform.hotSpotImagesFolder, platform.hotSpotImportImagesFolder, platform.joinInfoFolder));
    EXPECT_TRUE(lectern.signedIn);

    const ZRPowerPointProxy::Services proxy = CompanionServices::proxyServices(platform, services.progressDisplay());
    EXPECT_EQ(std::tie(proxy.runner, proxy.utility, proxy.workspace, proxy.chartGenerator, proxy.wordCloudFolder),
              std::tie(platform.runner, platform.utility, platform.workspace, platform.chartGenerator,
                       platform.wordCloudFolder));
    EXPECT_TRUE(proxy.screenCount);
}

TEST(CompanionProcessWideServices, AreBuiltOnTheSharedPlatformServices)
{
    // The process-wide settings and folders live in this home.
    const QTemporaryDir home;
    // Set before processWide() is first called in this test, since the services it returns take
    // their paths from the home.
    qputenv("HOME", home.path().toUtf8());
    expectSharedInstances(CompanionServices::processWide(), ZRSharedPlatformServices::processWide());
}

} // namespace
