/*
 * Runs the proxy and messenger through whole slide show starts, once from the companion without
 * earlier events, once from PowerPoint, and once from the companion with PowerPoint reporting the
 * start afterwards. Scripts and macros go out to the fake, its answers return through the
 * messenger's socket server, and the proxy's notifications reach observers that count or collect
 * them. Tests then compare those counts with the fake's record of macros, scripts and state.
 * Answers arrive asynchronously, so a test waits for a condition before it checks results.
 */
#include "AppleScript/ZRScriptRunner.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"
#include "support/FakeWorkspace.h"
#include "support/RecordingLogger.h"

#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

// The companion's proxy and messenger against the fake PowerPoint, which answers over TCP. The
// fake's presentation carries no older-product tags, so every refresh converts first.
class ZRPowerPointProxyEndToEndTests : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs, so it has to cope with a
    // proxy that was never created.
    void SetUp() override
    {
        ASSERT_TRUE(m_fake.isValid());
        // Port 0 lets the system pick a free port. The chosen one is known only once the server
        // listens, so it goes into the settings afterwards and before PowerPoint is launched.
        ASSERT_TRUE(m_messenger->socketServer().startServer(0));
        m_settings.systemSettings().setPowerPointSocketPort(m_messenger->socketServer().listeningPort());

        ZRPowerPointProxy::Services services = m_platform.proxyServices(m_runner);
        services.wordCloudFolder = m_folder.filePath(QStringLiteral("WordCloudImages"));
        m_proxy = std::make_unique<ZRPowerPointProxy>(services);
        // The deleter does nothing because m_proxy owns the object; a normal shared_ptr would
        // delete it a second time.
        m_messenger->setProxy(
            std::shared_ptr<ZRPowerPointProxyProtocol>(m_proxy.get(), [](ZRPowerPointProxyProtocol*) {}));

        m_tokens.push_back(
            m_center.addObserver(kNotificationSlideData, [this](const Notification&) { ++m_slideData; }));
        m_tokens.push_back(
            m_center.addObserver(kNotificationRefreshStarted, [this](const Notification&) { ++m_refreshStarts; }));
        m_tokens.push_back(
            m_center.addObserver(kNotificationSlideShowStarted, [this](const Notification&) { ++m_slideShowStarts; }));
        // Keeps only slide info with the PowerPoint event action, so answers to a test's own
        // questions under another action don't count as reposts. The list is locked because the
        // handler may run on a different thread from the test.
        m_tokens.push_back(m_center.addObserver(kNotificationSlideInfo, [this](const Notification& notification) {
            if (const auto* info = notification.object<ZRSlideInfo>(); info && info->action == kActionPowerPointEvent) {
                std::lock_guard lock(m_mutex);
                m_reposted << *info;
            }
        }));

        ASSERT_TRUE(m_proxy->launchPowerPoint());
        // Waits for the answer with the ten chart colours, so that a test begins after launch. The
        // launch's own five macros and one script stay in the fake's record and are skipped by
        // position.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_proxy->chartColors().size() == 10; }, 10000));
    }

    void TearDown() override
    {
        // Detaches the messenger before the proxy goes, as its shared_ptr doesn't keep the object
        // alive. The observers, which capture the fixture, are dropped before the proxy too.
        m_messenger->setProxy(nullptr);
        m_tokens.clear();
        m_proxy.reset();
    }

    // The macros the fake ran after launch.
    QStringList macrosAfterLaunch() const { return m_fake.macroNames().mid(5); }
    // Lists script names in call order, with the launch script first. Tests drop it with mid(1) or
    // expect a size of 1 when nothing else ran.
    QStringList scripts() const
    {
        QStringList scripts;
        for (const QJsonObject& call : m_fake.calls(QStringLiteral("script")))
            scripts << call.value(QStringLiteral("script")).toString();
        return scripts;
    }
    // Returns a copy made under the lock, so the caller can read it while the observer goes on
    // appending.
    QList<ZRSlideInfo> reposted() const
    {
        std::lock_guard lock(m_mutex);
        return m_reposted;
    }

    // Has to be the first member: the references below bind to parts of it, and the runner, fake
    // and messenger are built from it.
    CompanionTestPlatform m_platform;
    QTemporaryDir& m_folder = m_platform.folder;
    NotificationCenter& m_center = m_platform.center;
    ZRSettingsController& m_settings = m_platform.settings;
    FakePowerPoint m_fake{m_settings};
    RecordingLogger& m_logger = m_platform.logger;
    ZRScriptRunner m_runner{m_settings.systemSettings(), m_logger};
    FakeProgressDisplay& m_progress = m_platform.progress;
    std::unique_ptr<ZRPowerPointMessenger> m_messenger = m_platform.makeMessenger();
    std::unique_ptr<ZRPowerPointProxy> m_proxy;
    std::atomic<int> m_slideData = 0;
    std::atomic<int> m_refreshStarts = 0;
    std::atomic<int> m_slideShowStarts = 0;
    // Mutable so that the const reposted() can lock it.
    mutable std::mutex m_mutex;
    QList<ZRSlideInfo> m_reposted;
    std::vector<ObserverToken> m_tokens;
};

TEST_F(ZRPowerPointProxyEndToEndTests, CompanionStartRefreshesEverySlideThenRunsTheShowAtTheCurrentSlide)
{
    m_fake.updateState({{QStringLiteral("currentSlideIndex"), 2}});

    m_proxy->startSlideShow(false);

    // The start notification comes last, after the flag and the macros.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_slideShowStarts == 1; }, 15000));
    EXPECT_TRUE(m_proxy->slideShowRunning());
    // The selection is asked for on the refresh's thread while the answer about the current slide
    // runs the show on another, so it may come anywhere after that question.
    QStringList macros = macrosAfterLaunch();
    // Checks the selection macro's place on its own and removes it, which leaves a fixed order for
    // the exact comparison. If the macro is missing, indexOf gives -1 and the assertion stops the
    // test before removeAt.
    const qsizetype selection = macros.indexOf(QStringLiteral("SendSelectedSlides"));
    ASSERT_GT(selection, macros.indexOf(QStringLiteral("SendCurrentSlideInfo")));
    macros.removeAt(selection);
    EXPECT_EQ(macros,
              (QStringList{QStringLiteral("SendThemeColors"), QStringLiteral("GetPresentationInfo"),
                           QStringLiteral("ConvertPCSlides"), QStringLiteral("RefreshSlides"),
                           QStringLiteral("SendCurrentSlideInfo"), QStringLiteral("GoToSlide"),
                           QStringLiteral("SlideShowStarted")}));
    EXPECT_EQ(scripts().mid(1), (QStringList{QStringLiteral("runSlideShow"), QStringLiteral("activate")}));
    EXPECT_EQ(m_slideData, 4);
    EXPECT_EQ(m_refreshStarts, 1);
    EXPECT_EQ(m_slideShowStarts, 1);
    EXPECT_FALSE(m_proxy->slideShowStarting());
    EXPECT_TRUE(m_fake.state().value(QStringLiteral("slideShowRunning")).toBool());
    EXPECT_EQ(m_fake.state().value(QStringLiteral("currentSlideIndex")).toInt(), 2);
    // Waited for separately, since the progress display may be hidden after the start notification
    // has arrived.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_progress.hides() == 1; }, 5000));
    EXPECT_EQ(m_progress.texts(), QStringList{QStringLiteral("Refreshing Slides")});
}

TEST_F(ZRPowerPointProxyEndToEndTests, StartInPowerPointRefreshesAndRepostsTheCurrentSlide)
{
    m_fake.updateState({{QStringLiteral("currentSlideIndex"), 3}});
    m_messenger->handleMessageFromPort(15, QString());
    // Asks for the current slide and waits until the proxy holds it, because the later repost is
    // made from this information. The action is not the PowerPoint event one, so the answer itself
    // stays out of m_reposted.
    m_proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionRefreshTaskPane));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_proxy->currentSlideInfo().has_value(); }, 10000));

    // The add-in's report that PowerPoint starts a slide show.
    m_messenger->handleMessageFromPort(16, QString());

    ASSERT_TRUE(QTest::qWaitFor([this] { return reposted().size() == 1; }, 15000));
    EXPECT_TRUE(m_proxy->slideShowRunning());
    EXPECT_EQ(m_slideShowStarts, 1);
    EXPECT_EQ(m_slideData, 4);
    // The index set as the number 3 in the fake's state comes back as text in the slide info.
    EXPECT_EQ(reposted().first().slideIndex, QStringLiteral("3"));
    EXPECT_EQ(reposted().first().guid, QStringLiteral("1B2C3D4E-5F6A-7B8C-9D0E-1F2A3B4C5D6E"));
    EXPECT_EQ(macrosAfterLaunch(),
              (QStringList{QStringLiteral("SendCurrentSlideInfo"), QStringLiteral("SendThemeColors"),
                           QStringLiteral("GetPresentationInfo"), QStringLiteral("ConvertPCSlides"),
                           QStringLiteral("RefreshSlides")}));
    // Only the launch script: PowerPoint has already started the show, so the proxy must not run
    // it again.
    EXPECT_EQ(scripts().size(), 1);
}

TEST_F(ZRPowerPointProxyEndToEndTests, CompanionStartWithEventsRunsTheShowAndTheReportedStartRepostsNothing)
{
    m_fake.updateState({{QStringLiteral("currentSlideIndex"), 4}});
    m_messenger->handleMessageFromPort(15, QString());
    m_proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionRefreshTaskPane));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_proxy->currentSlideInfo().has_value(); }, 10000));

    m_proxy->startSlideShow(false);
    // Checked without waiting: the current slide is already known, so the show is running by the
    // time startSlideShow returns. That is also why GoToSlide precedes the refresh macros below,
    // while in the first test it follows them.
    EXPECT_TRUE(m_fake.state().value(QStringLiteral("slideShowRunning")).toBool());
    m_messenger->handleMessageFromPort(16, QString());

    ASSERT_TRUE(QTest::qWaitFor([this] { return m_proxy->slideShowRunning(); }, 15000));
    // A repost that should not happen can't be waited for, so this pause gives a late one time to
    // arrive before the list is checked.
    QTest::qWait(800);
    EXPECT_TRUE(reposted().isEmpty());
    EXPECT_EQ(macrosAfterLaunch(),
              (QStringList{QStringLiteral("SendCurrentSlideInfo"), QStringLiteral("GoToSlide"),
                           QStringLiteral("SendThemeColors"), QStringLiteral("GetPresentationInfo"),
                           QStringLiteral("ConvertPCSlides"), QStringLiteral("RefreshSlides")}));
    EXPECT_EQ(m_fake.state().value(QStringLiteral("currentSlideIndex")).toInt(), 4);
}

} // namespace
