/*
 * Starts the built program as a child process in a temporary home, follows it through its log file
 * and data folder, and ends it with SIGTERM. The environment set in start() points home, settings,
 * data and runtime folders into that home, so the test and the program share nothing but files and
 * the signal. Files the program should find must be written before start(), since it may read them
 * as soon as it runs.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Runs the built program with a home, settings and data of its own.
class PresenterProgramTests : public ::testing::Test
{
protected:
    ~PresenterProgramTests() override
    {
        // A failed assertion can leave the test with the program still running. Killing it and
        // waiting here ends it before the temporary home is removed.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString dataFolder() const { return m_home.filePath(QStringLiteral("data/Halcyra/Corvina")); }
    QString logText() const
    {
        // A log that cannot be opened yet reads as empty text, so a caller can poll this before
        // the program has created the file.
        QFile file(dataFolder() + QStringLiteral("/Velamax.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void start()
    {
        const QString runtime = m_home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // The XDG rules want a runtime folder that only its owner can use, which is mode 0700.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // A platform already set by the caller is kept; without one the program runs without a
        // screen.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(CORVINA_PRESENTER_PROGRAM), {});
        ASSERT_TRUE(m_process.waitForStarted());
    }

    QTemporaryDir m_home;
    QProcess m_process;
};

TEST_F(PresenterProgramTests, ItStartsShowsTheDashboardAndQuitsCleanlyWhenAsked)
{
    QDir().mkpath(dataFolder() + QStringLiteral("/HotspotImages"));
    QFile stale(dataFolder() + QStringLiteral("/HotspotImages/earlier.png"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    start();

    EXPECT_TRUE(QTest::qWaitFor([this] { return logText().contains(QStringLiteral("Dashboard shown")); }, 30000))
        << logText().toStdString();
    EXPECT_FALSE(QFile::exists(stale.fileName()));
    EXPECT_TRUE(QFileInfo(dataFolder() + QStringLiteral("/Analytics")).isDir());
    // Still running at this point, so the exit checked below follows from the signal and not from
    // an earlier end.
    EXPECT_EQ(m_process.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
    ASSERT_TRUE(m_process.waitForFinished(20000));
    // A process ended by the default action of SIGTERM would count as CrashExit, so this shows
    // that the program handled the signal itself.
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
    EXPECT_TRUE(QFileInfo(dataFolder() + QStringLiteral("/HotspotImages")).isDir());
}

} // namespace
