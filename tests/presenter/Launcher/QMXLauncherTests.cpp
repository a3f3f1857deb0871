/*
 * Runs the launcher against real child processes, made from small shell scripts written to a
 * temporary folder. A launch stops clicker polling, starts the companion, hides the presenter, and
 * ends the presenter when the child exits; a failed start shows an alert and restores polling if
 * it was on. The fixture counts the hide and terminate callbacks and records polling calls, and
 * the tests wait with the event loop running because the child reports back asynchronously. The
 * script must be written before launch is called.
 */
#include "Launcher/QMXLauncher.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "support/RecordingLogger.h"
#include "support/ScriptedAlertResponder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Notes each call and then passes it to the real controller, so tests can check both the order of
// calls and the resulting state.
class RecordingRemotePollController final : public ZRRemotePollController
{
public:
    explicit RecordingRemotePollController(ZRLoggerProtocol& logger)
        : ZRRemotePollController(logger)
    {
    }

    void startRemotePolling() override
    {
        events << QStringLiteral("start");
        ZRRemotePollController::startRemotePolling();
    }
    void stopRemotePolling() override
    {
        events << QStringLiteral("stop");
        ZRRemotePollController::stopRemotePolling();
    }

    QStringList events;
};

// The launcher against a stand-in companion: a small script in a folder of its own.
class QMXLauncherTests : public ::testing::Test
{
protected:
    QMXLauncherTests()
        : m_clicker(m_logger)
    {
    }

    QString companion() const { return m_folder.filePath(QMXLauncher::kCompanionExecutableName); }
    void writeCompanion(const QByteArray& script, bool executable = true)
    {
        QFile file(companion());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The shell sets $0 to the script's own path, so a script can leave or look for files next
        // to itself, such as the companion's path with ".ran" added.
        file.write("#!/bin/sh\n" + script + "\n");
        file.close();
        QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // Without the execute bit the file exists but cannot be started, which separates a failed
        // start from a missing companion.
        if (executable)
            permissions |= QFileDevice::ExeOwner;
        // Set on every write, because rewriting an existing file keeps its old permissions.
        file.setPermissions(permissions);
    }
    std::unique_ptr<QMXLauncher> makeLauncher(const QString& location)
    {
        QMXLauncher::Services services;
        services.logger = &m_logger;
        services.remotePollController = &m_clicker;
        // Counted rather than carried out, so the test process neither hides nor quits.
        services.hideApplication = [this] { ++m_hidden; };
        services.terminateApplication = [this] { ++m_terminations; };
        return std::make_unique<QMXLauncher>(location, std::move(services));
    }

    QTemporaryDir m_folder;
    RecordingLogger m_logger;
    RecordingRemotePollController m_clicker;
    // Not handed to the launcher; the tests read the alerts shown from it.
    ScriptedAlertResponder m_alerts;
    int m_hidden = 0;
    int m_terminations = 0;
};

TEST_F(QMXLauncherTests, TheCompanionRunsWithThePresenterHiddenAndItsExitEndsThePresenter)
{
    // The child gets no arguments and the presenter's own environment.
    qputenv("CORVINA_LAUNCHER_TEST", "inherited");
    // Writes the argument count and the variable, so a child started as expected leaves
    // "0:inherited".
    writeCompanion("echo \"$#:$CORVINA_LAUNCHER_TEST\" > \"$0.ran\"");
    const auto launcher = makeLauncher(m_folder.path());
    launcher->launch();

    EXPECT_TRUE(launcher->isRunning());
    EXPECT_EQ(m_clicker.events, QStringList{QStringLiteral("stop")});
    // The terminate callback marks the child's exit. The long limit allows for a slow process
    // start.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_terminations == 1; }, 20000));
    EXPECT_EQ(m_hidden, 1);
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Corvina for PowerPoint exited"), QStringLiteral("QMXLauncher"),
                                  ZRLogLevel::progress));
    // Waited for separately, since the launcher may still count as running when the terminate
    // callback is made.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !launcher->isRunning(); }, 5000));
    QFile ran(companion() + QStringLiteral(".ran"));
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(ran.readAll().trimmed(), QByteArray("0:inherited"));
    EXPECT_TRUE(m_alerts.alerts().isEmpty());
}

TEST_F(QMXLauncherTests, ASecondStartWhileTheCompanionRunsIsRefused)
{
    // Keeps the child alive until the test creates the ".stop" file, so the timing does not depend
    // on a fixed sleep.
    writeCompanion("while [ ! -e \"$0.stop\" ]; do sleep 0.05; done");
    const auto launcher = makeLauncher(m_folder.path());
    launcher->launch();
    // This call comes before the event loop has run, the third one after the presenter was hidden;
    // both must be refused, which makes two log entries.
    launcher->launch();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_hidden == 1; }, 20000));
    launcher->launch();

    int refusals = 0;
    for (const RecordingLogger::Entry& entry : m_logger.entries())
        refusals += entry.message == QStringLiteral("Corvina for PowerPoint already running");
    EXPECT_EQ(refusals, 2);
    // A refused launch must not touch polling again, so there is one stop for three calls.
    EXPECT_EQ(m_clicker.events, QStringList{QStringLiteral("stop")});

    QFile stop(companion() + QStringLiteral(".stop"));
    ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
    stop.close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_terminations == 1; }, 20000));
    EXPECT_EQ(m_hidden, 1);
}

TEST_F(QMXLauncherTests, ACompanionThatCannotStartIsReportedAndThePresenterStays)
{
    writeCompanion("exit 0", false);
    const auto launcher = makeLauncher(m_folder.path());
    launcher->launch();

    // The failure also arrives asynchronously, and the launcher must stop counting as running so
    // that a later launch is possible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !launcher->isRunning(); }, 20000));
    ASSERT_EQ(m_alerts.alerts().size(), 1);
    EXPECT_EQ(m_alerts.alerts().first().message, QStringLiteral("Unable to launch Corvina for PowerPoint"));
    // Hiding has to wait until the child has really started, or a failure would leave the user
    // without a window.
    EXPECT_EQ(m_hidden, 0);
    EXPECT_EQ(m_terminations, 0);
    bool logged = false;
    for (const RecordingLogger::Entry& entry : m_logger.entries())
        logged = logged
            || (entry.message.startsWith(QStringLiteral("Unable to start Corvina for PowerPoint"))
                && entry.level == ZRLogLevel::error);
    EXPECT_TRUE(logged);

    EXPECT_EQ(m_clicker.events, QStringList{QStringLiteral("stop")})
        << "clicker polling was not running, so it stays off";

    // A later attempt may try again.
    writeCompanion("exit 0");
    // The same launcher is used again, now with an executable script, to show that a failed start
    // leaves nothing blocking.
    launcher->launch();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_terminations == 1; }, 20000));
}

TEST_F(QMXLauncherTests, AFailedStartTurnsClickerPollingBackOn)
{
    m_clicker.attachReceiver(ZRRPReceiver{QStringLiteral("r1"), 41});
    m_clicker.startRemotePolling();
    // Confirms that polling is really on beforehand; otherwise the restart below would prove
    // nothing.
    ASSERT_EQ(m_clicker.state(), ZRRemotePollState::polling);
    writeCompanion("exit 0", false);
    const auto launcher = makeLauncher(m_folder.path());
    launcher->launch();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !launcher->isRunning(); }, 20000));
    // The first start is the test's own; the stop and the second start come from the launcher.
    EXPECT_EQ(m_clicker.events,
              (QStringList{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("start")}));
    EXPECT_EQ(m_clicker.state(), ZRRemotePollState::polling);
}

TEST_F(QMXLauncherTests, AMissingCompanionTakesTheNotFoundPath)
{
    // Tries no location at all and a folder that does not exist; each pass must log and alert
    // once, giving two of each.
    for (const QString& location : {QString(), m_folder.filePath(QStringLiteral("elsewhere"))}) {
        const auto launcher = makeLauncher(location);
        launcher->launch();
        // Holds right after launch, with no wait, because no process is started.
        EXPECT_FALSE(launcher->isRunning());
    }
    int notFound = 0;
    for (const RecordingLogger::Entry& entry : m_logger.entries())
        notFound += entry.message == QStringLiteral("Corvina for PowerPoint not found");
    EXPECT_EQ(notFound, 2);
    EXPECT_EQ(m_alerts.alerts().size(), 2);
    // The companion is looked for before polling is stopped, so there is nothing to restore.
    EXPECT_TRUE(m_clicker.events.isEmpty());
    EXPECT_EQ(m_hidden, 0);
}

} // namespace
