/*
 * Drives a real AppDelegate through start-up, its notifications and its quit, while the outside
 * world is replaced by functions that append a word to m_events, so one list comparison proves
 * both which calls were made and their order. A test may install a fake PowerPoint, builds the
 * delegate from services(), starts it and then presses, posts or closes something. The delegate's
 * modal windows return at once, so the answer to a window is queued before the action that opens
 * it, and the outcome is awaited from the event loop. The delegate is local to each test and
 * therefore goes before the fixture members its services point to.
 */
#include "AppDelegate.h"
#include "AppKit/ZRMainWindowController.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Foundation/NotificationCenter.h"
#include "Other Window Controllers/ZRSystemRequirementsWindowController.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "Task Pane/ZRTaskPaneWindowController.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKMobileResponses/ZREndMobileResponsesAction.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKRemotePoll/ZRRemotePollControllerDelegate.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRSignInInfo.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"
#include "ZRMainStoryboard.h"
#include "support/FakeApplicationBundle.h"
#include "support/ModalOwnerTeardown.h"
#include "support/RecordingLogger.h"
#include "support/WindowCheck.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

namespace {

// Replaces both polling calls with entries in the list the services write to, so their order among
// messenger, launch and quit can be compared. The rest of the base class stays real, such as the
// delegate() that a test reads back.
class RecordingRemotePollController final : public ZRRemotePollController
{
public:
    explicit RecordingRemotePollController(QStringList& events, ZRLoggerProtocol& logger)
        : ZRRemotePollController(logger)
        , m_events(events)
    {
    }

    void startRemotePolling() override { m_events << QStringLiteral("startRemotePolling"); }
    void stopRemotePolling() override { m_events << QStringLiteral("stopRemotePolling"); }

private:
    // Held by reference, so the list must outlive this object; the fixture declares m_events
    // before m_remotePoll for that reason.
    QStringList& m_events;
};

// Ignores what it is told. The tests need only its address, to see that start-up handed this very
// object to the remote poll controller.
class SilentDelegate final : public ZRRemotePollControllerDelegate
{
public:
    void remotePollExited() override {}
    void mobileResponsesConnectionError() override {}
    void displayError(const QString&) override {}
};

// Presses OK on the system-requirements window once its modal run has started, after handing
// over the window.
void pressOkWhenShown(std::function<void(QWidget*)> inspect)
{
    // Each try that finds no active modal window with an okButton queues another one 10 ms later.
    // The retry has no limit of its own; the time limit is that of the test's wait.
    QTimer::singleShot(10, [inspect = std::move(inspect)] {
        auto* window = QApplication::activeModalWidget();
        auto* ok = window ? window->findChild<QPushButton*>(QStringLiteral("okButton")) : nullptr;
        if (!ok)
            return pressOkWhenShown(inspect);
        // The window is inspected before the click, while its labels are certain to exist; after
        // OK it may be gone.
        inspect(window);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

class AppDelegateTests : public ::testing::Test
{
protected:
    // The initialisers follow the order of the declarations: the center before the settings that
    // use it, the settings before the utility that takes their system part, the list and the
    // logger before the remote poll controller. Reordering the members would hand out references
    // to objects not yet built.
    AppDelegateTests()
        : m_settings(m_center)
        , m_utility(m_settings.systemSettings())
        , m_remotePoll(m_events, m_logger)
    {
        // Set before a test changes any setting, so that the settings file lies in the temporary
        // folder of this test.
        m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("config/Corvina.json")));
        ZRTaskPaneViewController::Services host;
        // The services point to this test's own center and find no question for any identifier,
        // hence the registration is repeated for each test.
        host.center = &m_center;
        host.questionForGUID = [](const QString&) { return nullptr; };
        host.makeSelectedQuestions = [] {
            return std::make_shared<ZRSelectedQuestions>(ZRSelectedQuestions::Services{});
        };
        host.optionsPane.center = &m_center;
        registerMainStoryboard({[] { return false; }, [](const ZRPowerPointMacro&) { return true; }}, host);
        registerSettingsStoryboard();
        // The same folder as softwareUpdateFolder in services(), so the update window and the
        // delegate agree on it.
        registerSoftwareUpdateStoryboard(m_folder.filePath(QStringLiteral("updates")));
    }

    // To be called before the delegate starts. A failed assertion leaves only this helper: the
    // path is then not set, and the test goes on.
    void installPowerPoint()
    {
        const QString bundle = m_folder.filePath(QStringLiteral("Microsoft PowerPoint.app"));
        ASSERT_TRUE(writeFakeApplicationBundle(bundle, QStringLiteral("com.microsoft.Powerpoint"),
                                               QStringLiteral("Microsoft PowerPoint"), QStringLiteral("16.80")));
        m_settings.systemSettings().setPowerPointApplicationPath(bundle);
    }

    // The pointers and the captured this refer to the fixture, so the delegate must not outlive
    // it. The flags for the launch and the running session are read when the function is called,
    // which lets a test change them after the delegate has been built.
    AppDelegate::Services services()
    {
        AppDelegate::Services services;
        services.logger = &m_logger;
        services.settings = &m_settings;
        services.powerPointUtility = &m_utility;
        services.remotePollController = &m_remotePoll;
        services.remotePollDelegate = &m_remotePollDelegate;
        services.analyticsReporter = &m_analytics;
        services.crashReporter = &m_crashReporter;
        services.center = &m_center;
        services.loadPollingSession = [this] { m_events << QStringLiteral("loadPollingSession"); };
        services.startMessenger = [this] { m_events << QStringLiteral("startMessenger"); };
        services.stopMessenger = [this] { m_events << QStringLiteral("stopMessenger"); };
        // While held, this blocks its thread, yet the test goes on running the event loop, so the
        // launch has to happen off the main thread. The entry is appended before the atomic flag
        // is set: a test that has seen m_launchStarted also finds launchPowerPoint in m_events.
        services.launchPowerPoint = [this] {
            m_events << QStringLiteral("launchPowerPoint");
            m_launchStarted = true;
            if (m_holdLaunch)
                m_launchReleased.wait();
            return m_launchSucceeds;
        };
        services.setPresentationWindowBounds = [this](const QRectF&) {
            m_events << QStringLiteral("setPresentationWindowBounds");
        };
        services.setCurrentRegion = [this](const QString& region) { m_events << QStringLiteral("region ") + region; };
        services.sessionRunning = [this] { return m_sessionRunning; };
        services.quit = [this] { m_events << QStringLiteral("quit"); };
        services.applicationSupportFolder = m_folder.filePath(QStringLiteral("support"));
        services.softwareUpdateFolder = m_folder.filePath(QStringLiteral("updates"));
        services.resourceFolder = m_folder.filePath(QStringLiteral("Resources"));
        services.sharedLibraryFolder = m_folder.filePath(QStringLiteral("Halcyra"));
        return services;
    }

    // Starts the delegate and waits until its start-up has run to the end.
    static void finishLaunching(AppDelegate& delegate)
    {
        // The spy is connected before the start, since a signal sent earlier than that would not
        // be counted and the wait would run its full 10 s.
        QSignalSpy finished(&delegate, &AppDelegate::startUpFinished);
        delegate.applicationDidFinishLaunching();
        ASSERT_TRUE(finished.wait(10000));
    }

    // Reads the names from the report file, whose lines are fields parted by tabs: from "a, tab,
    // start, tab, b" the section with index 1 is "start". A file that cannot be opened gives an
    // empty list, which a test takes as nothing reported.
    QStringList analyticsEvents() const
    {
        QFile file(m_analytics.reportFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList events;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // The line break at the end of the file leaves an empty last piece after the split; it
            // is not an event.
            if (!line.isEmpty())
                events << QString::fromUtf8(line).section(u'\t', 1, 1);
        }
        return events;
    }

    // Declared first and so destroyed last: the folder is there as long as any other member might
    // still write to it.
    QTemporaryDir m_folder;
    NotificationCenter m_center;
    ZRSettingsController m_settings;
    ZRPowerPointUtility m_utility;
    RecordingLogger m_logger;
    QStringList m_events;
    RecordingRemotePollController m_remotePoll;
    SilentDelegate m_remotePollDelegate;
    ZRAnalyticsReporter m_analytics;
    ZRCrashReporter m_crashReporter;
    bool m_launchSucceeds = true;
    // The launch waits for m_releaseLaunch.
    bool m_holdLaunch = false;
    // Can be fulfilled once only; a second set_value() throws.
    std::promise<void> m_releaseLaunch;
    // Made from the promise above, so it must stay below it. A shared future may be waited on
    // repeatedly and returns at once after the release.
    std::shared_future<void> m_launchReleased = m_releaseLaunch.get_future().share();
    // Atomic because the launch sets it on its own thread while the test polls it on the main
    // thread.
    std::atomic<bool> m_launchStarted = false;
    bool m_sessionRunning = false;
};

// Without installPowerPoint() the start-up stops at the requirements window, and its OK leads to
// the quit.
TEST_F(AppDelegateTests, WithoutPowerPointShowsTheRequirementsWindowThenQuits)
{
    AppDelegate delegate(services());
    QString title;
    QString details;
    // Queued before the start-up, and copying the texts out, because the window is gone by the
    // time they are compared.
    pressOkWhenShown([&](QWidget* window) {
        title = window->windowTitle();
        details = window->findChild<QLabel*>(QStringLiteral("lblDetails"))->text();
        checkShownWindow(window);
        expectCentred(window);
    });

    delegate.applicationDidFinishLaunching();
    // The window returns at once; quitting follows from its OK.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_events.contains(QStringLiteral("quit")); }, 5000));

    EXPECT_TRUE(
        m_logger.contains(QStringLiteral("PowerPoint not found"), QStringLiteral("AppDelegate"), ZRLogLevel::notice));
    // The messenger was not started on this path, so neither startMessenger nor stopMessenger may
    // appear, while the remote polling is stopped all the same.
    EXPECT_EQ(m_events,
              (QStringList{QStringLiteral("loadPollingSession"), QStringLiteral("stopRemotePolling"),
                           QStringLiteral("quit")}));
    // The delegate is wired up even though the start-up ends early.
    EXPECT_EQ(m_remotePoll.delegate(), &m_remotePollDelegate);
    EXPECT_EQ(title, QStringLiteral("Corvina"));
    EXPECT_TRUE(details.contains(QStringLiteral("Corvina for PowerPoint")));
    EXPECT_FALSE(details.contains(QStringLiteral("Velamax")));
    EXPECT_FALSE(m_analytics.isStarted());
    EXPECT_FALSE(delegate.mainWindowController());
    EXPECT_EQ(delegate.menu().quitItem()->text(), QStringLiteral("Quit Corvina"));
}

// The delegate goes while the requirements window is up: the window goes with it and quits nothing.
TEST_F(AppDelegateTests, DelegateDestroyedWhileTheRequirementsWindowIsUpQuitsNothing)
{
    // On the heap, so that the teardown can destroy the delegate in the middle of the window's
    // run.
    auto delegate = std::make_unique<AppDelegate>(services());
    const ModalOwnerTeardown teardown([&] { delegate.reset(); });

    delegate->applicationDidFinishLaunching();

    ASSERT_TRUE(teardown.waitForTeardown());
    EXPECT_TRUE(teardown.windowWasShown());
    EXPECT_FALSE(teardown.window()) << "the requirements window outlived the delegate";
    // Leaves the event loop 20 ms to deliver a quit that the closing window might have queued;
    // checking at once would not notice it.
    QTest::qWait(20);
    EXPECT_FALSE(m_events.contains(QStringLiteral("quit")));
}

TEST_F(AppDelegateTests, WithPowerPointStartsInOrderAndShowsTheToolbarInFront)
{
    installPowerPoint();
    m_settings.systemSettings().setRegion(QStringLiteral("eu"));
    AppDelegate delegate(services());

    finishLaunching(delegate);

    // The window bounds come last because they are set only after the launch has returned true.
    // The region entry is "region " followed by the setting, here "eu".
    EXPECT_EQ(m_events,
              (QStringList{QStringLiteral("loadPollingSession"), QStringLiteral("startMessenger"),
                           QStringLiteral("region eu"), QStringLiteral("launchPowerPoint"),
                           QStringLiteral("setPresentationWindowBounds")}));
    EXPECT_EQ(m_crashReporter.tag(kCrashReportingTagPowerPointVersion), QStringLiteral("16.80"));
    EXPECT_EQ(analyticsEvents(), (QStringList{QStringLiteral("start"), QStringLiteral("powerPointVersion")}));
    ASSERT_TRUE(delegate.taskPaneWindowController());
    ASSERT_TRUE(delegate.mainWindowController());
    EXPECT_TRUE(delegate.taskPaneWindowController()->window()->isVisible());
    QWidget* toolbar = delegate.mainWindowController()->window();
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_EQ(toolbar->windowTitle(), QStringLiteral("Corvina"));
    // The window system activates a window asynchronously, so this is awaited and not checked
    // directly.
    EXPECT_TRUE(QTest::qWaitFor([toolbar] { return QApplication::activeWindow() == toolbar; }, 2000));
    checkShownWindow(delegate.taskPaneWindowController()->window(), QStringLiteral("taskPane"));
    checkShownWindow(toolbar, QStringLiteral("toolbar"));
    EXPECT_EQ(toolbar->frameGeometry().topLeft(), toolbar->screen()->availableGeometry().topLeft());
    EXPECT_EQ(delegate.menu().aboutItem()->text(), QStringLiteral("About Corvina"));
    EXPECT_EQ(delegate.menu().helpItem()->text(), QStringLiteral("Corvina Help"));
    EXPECT_EQ(delegate.menu().hideItem()->text(), QStringLiteral("Hide Corvina"));
    // The fixture puts nothing into the shared library folder. The error is logged, and the
    // start-up still runs to its end.
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Unable to find ZRSharedLib"), QStringLiteral("AppDelegate"),
                                  ZRLogLevel::error));
}

// A launch that returns false costs only the placing of the window: the start-up still finishes
// and the analytics start.
TEST_F(AppDelegateTests, FailedLaunchLeavesThePowerPointWindowWhereItIs)
{
    installPowerPoint();
    m_launchSucceeds = false;
    AppDelegate delegate(services());

    finishLaunching(delegate);

    EXPECT_TRUE(m_events.contains(QStringLiteral("launchPowerPoint")));
    EXPECT_FALSE(m_events.contains(QStringLiteral("setPresentationWindowBounds")));
    EXPECT_TRUE(m_analytics.isStarted());
}

TEST_F(AppDelegateTests, QuittingWhilePowerPointLaunchesEndsTheLaunchBeforeTheMessengerAndSkipsTheRest)
{
    installPowerPoint();
    // Set before the start, because the launch reads it as soon as it begins. finishLaunching()
    // cannot be used here: it would wait for an end that the held launch prevents.
    m_holdLaunch = true;
    AppDelegate delegate(services());
    delegate.applicationDidFinishLaunching();
    QWidget* toolbar = delegate.mainWindowController()->window();

    ASSERT_TRUE(QTest::qWaitFor([this] { return m_launchStarted.load(); }, 10000));
    EXPECT_TRUE(toolbar->windowHandle()->isExposed()) << "PowerPoint was launched before the toolbar was painted";
    // Released before the close, so a quit that waits for the launch to end cannot block the main
    // thread for good.
    m_releaseLaunch.set_value();
    toolbar->close();
    // Delivers what the finished launch may have queued for the main thread. Had it still been
    // acted on, setPresentationWindowBounds would show up in the list below.
    QCoreApplication::processEvents();

    // Skips the first three entries, those for the session, the messenger and the region. Of the
    // rest, the launch must come before stopMessenger.
    EXPECT_EQ(m_events.mid(3),
              (QStringList{QStringLiteral("launchPowerPoint"), QStringLiteral("stopRemotePolling"),
                           QStringLiteral("stopMessenger"), QStringLiteral("quit")}));
    EXPECT_TRUE(analyticsEvents().isEmpty());
}

TEST_F(AppDelegateTests, ClosingTheToolbarWhileASessionRunsPromptsInsteadOfQuitting)
{
    installPowerPoint();
    AppDelegate delegate(services());
    finishLaunching(delegate);
    QList<ZREndMobileResponsesAction> prompts;
    auto token = m_center.addObserver(kNotificationEndSessionPrompt, [&](const Notification& notification) {
        // A notification that carries another type of object, or none, adds no prompt and so fails
        // the comparison below.
        if (const auto* action = notification.object<ZREndMobileResponsesAction>())
            prompts << *action;
    });
    m_sessionRunning = true;
    // Emptied after the start-up, so that an empty list afterwards proves that the close ran none
    // of the termination steps.
    m_events.clear();

    delegate.mainWindowController()->window()->close();

    EXPECT_EQ(prompts, QList<ZREndMobileResponsesAction>{ZREndMobileResponsesAction::quit});
    EXPECT_TRUE(m_events.isEmpty());
    EXPECT_TRUE(delegate.mainWindowController()->window()->isVisible());
}

TEST_F(AppDelegateTests, ClosingTheToolbarQuitsAfterTheTerminationSteps)
{
    installPowerPoint();
    AppDelegate delegate(services());
    finishLaunching(delegate);
    m_events.clear();

    delegate.mainWindowController()->window()->close();

    EXPECT_EQ(
        m_events,
        (QStringList{QStringLiteral("stopRemotePolling"), QStringLiteral("stopMessenger"), QStringLiteral("quit")}));
    EXPECT_FALSE(m_analytics.isStarted());
    EXPECT_FALSE(delegate.mainWindowController()->window()->isVisible());
    // The delegate still exists but has terminated. A sign-in must no longer reach the receiver,
    // so the list stays at its three entries.
    m_center.post(kNotificationUserSignedIn, ZRSignInInfo{});
    EXPECT_EQ(m_events.size(), 3);
}

TEST_F(AppDelegateTests, TaskPaneFollowsTheVisibilityNotificationWhenItCarriesABool)
{
    installPowerPoint();
    AppDelegate delegate(services());
    finishLaunching(delegate);
    QWidget* taskPane = delegate.taskPaneWindowController()->window();

    // Posts under the same name but with text as its payload. Were the text converted to a bool,
    // "false" would hide the pane; only a real bool counts.
    m_center.post(NotificationName<QString>(kNotificationTaskPaneVisibilityChanged), QStringLiteral("false"));
    EXPECT_TRUE(taskPane->isVisible());
    m_center.post(kNotificationTaskPaneVisibilityChanged, false);
    EXPECT_FALSE(taskPane->isVisible());
    m_center.post(kNotificationTaskPaneVisibilityChanged, true);
    EXPECT_TRUE(taskPane->isVisible());
}

// Closes the modal window once it is shown and hands over what it showed.
void closeModalWhenShown(std::function<void(QWidget*)> inspect)
{
    // Tries again every 10 ms until a modal window is active. It closes the window itself and
    // needs no button, so it serves windows of different kinds.
    QTimer::singleShot(10, [inspect = std::move(inspect)] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            return closeModalWhenShown(inspect);
        inspect(window);
        window->close();
    });
}

TEST_F(AppDelegateTests, AboutShowsTheSettingsWindowOnItsAboutTab)
{
    installPowerPoint();
    AppDelegate delegate(services());
    finishLaunching(delegate);
    QString product;
    bool closed = false;
    closeModalWhenShown([&](QWidget* window) {
        if (auto* label = window->findChild<QLabel*>(QStringLiteral("productLabel")))
            product = label->text();
        checkShownWindow(window);
        expectCentred(window);
        // Set just before the helper closes the window in the same callback, so once the wait
        // below sees the flag, the close has been carried out too.
        closed = true;
    });

    delegate.menu().aboutItem()->trigger();
    // The window returns at once; it closes from the queue.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));

    EXPECT_EQ(product, QStringLiteral("Corvina"));
}

TEST_F(AppDelegateTests, ManualUpdateCheckForgetsTheStoredVersionAndShowsTheOutcome)
{
    installPowerPoint();
    // A stored version to be forgotten; without it the check that none is left would prove
    // nothing.
    m_settings.softwareSettings().setStoredUpdateVersion(QStringLiteral("1.0.0"));
    AppDelegate delegate(services());
    finishLaunching(delegate);
    QString status;
    bool closed = false;
    closeModalWhenShown([&](QWidget* window) {
        if (auto* label = window->findChild<QLabel*>(QStringLiteral("statusLabel")))
            status = label->text();
        checkShownWindow(window);
        expectCentred(window);
        closed = true;
    });

    m_center.post(kNotificationCheckForUpdates);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));

    EXPECT_FALSE(m_settings.softwareSettings().storedUpdateVersion());
    EXPECT_EQ(status, QStringLiteral("Unable to check for updates: the update server cannot be reached."));
}

struct SignInCase {
    const char* name;
    bool clickerSupport;
    bool checkForUpdates;
    QString expectedReceiverCall;
    bool updaterCreated;
};

// Lets a failing case be reported by its name; GoogleTest finds the function through the namespace
// of the type.
void PrintTo(const SignInCase& signIn, std::ostream* out)
{
    *out << signIn.name;
}

// Takes only the parameter interface, since AppDelegateTests already brings the Test base;
// TestWithParam would bring a second one.
class AppDelegateSignInTests : public AppDelegateTests, public ::testing::WithParamInterface<SignInCase>
{};

TEST_P(AppDelegateSignInTests, SignInSetsTheReceiverAndChecksForUpdatesAsSet)
{
    installPowerPoint();
    m_settings.softwareSettings().setClickerSupportEnabled(GetParam().clickerSupport);
    m_settings.softwareSettings().setCheckForUpdatesOnSignIn(GetParam().checkForUpdates);
    AppDelegate delegate(services());
    finishLaunching(delegate);
    m_events.clear();

    m_center.post(kNotificationUserAutoSignedIn, ZRSignInInfo{});

    // Compares the whole list, so the sign-in must lead to exactly one receiver call, either start
    // or stop, and to nothing else.
    EXPECT_EQ(m_events, QStringList{GetParam().expectedReceiverCall});
    EXPECT_EQ(delegate.softwareUpdater() != nullptr, GetParam().updaterCreated);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AppDelegateSignInTests,
    ::testing::Values(SignInCase{"clickersOnUpdatesOn", true, true, QStringLiteral("startRemotePolling"), true},
                      SignInCase{"clickersOffUpdatesOff", false, false, QStringLiteral("stopRemotePolling"), false}),
    [](const ::testing::TestParamInfo<SignInCase>& info) { return std::string(info.param.name); });

} // namespace
