/*
 * Runs a copy of the built program as a child process and judges it from outside: by its log, its
 * exit status, the calls that a fake PowerPoint records and the socket files in its runtime
 * folder. The fixture lays out one temporary folder holding the program, its resources and its
 * settings, and start() points the child's environment at that folder. Settings are therefore
 * changed before start(), and what happens afterwards is polled for with a time limit. Each test
 * ends by sending SIGTERM and expecting an ordinary exit.
 */
#include "Foundation/NotificationCenter.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/FakePowerPoint.h"
#include "support/LoopbackClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Runs a copy of the program in a folder of its own, with its own home, settings and data.
class CompanionProgramTests : public ::testing::Test
{
protected:
    CompanionProgramTests()
        : m_settings(m_center)
    {
        // QFile::copy makes no folders, so the program's folder has to exist before the copy.
        QDir().mkpath(m_folder.filePath(QStringLiteral("app/Resources")));
        QFile::copy(QStringLiteral(CORVINA_COMPANION_PROGRAM), program());
        // This path lies under the folder that start() passes as XDG_CONFIG_HOME, so the test and
        // the child work on the same settings location.
        m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("config/Halcyra/Corvina.json")));
        // Opening for writing is enough to create the add-in as an empty file; it is closed when
        // the constructor ends.
        QFile addIn(m_folder.filePath(QStringLiteral("app/Resources/VelamaxAddIn.ppam")));
        addIn.open(QIODevice::WriteOnly);
        QDir().mkpath(runtimeFolder());
        // The XDG rules ask for a runtime folder that only its owner can enter, so the default
        // permissions are narrowed here.
        QFile::setPermissions(runtimeFolder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A failed ASSERT leaves a test early with the child still running. It is killed and waited
    // for here, before the temporary folder under it is removed.
    ~CompanionProgramTests() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString program() const { return m_folder.filePath(QStringLiteral("app/Corvina for PowerPoint")); }
    // The program's own runtime folder, so its message port meets no other test's.
    QString runtimeFolder() const { return m_folder.filePath(QStringLiteral("runtime")); }
    // Qt counts sockets among the system files, so without QDir::System the list would stay empty
    // even while the port is open. A folder that does not exist also gives an empty list.
    QStringList messagePortSockets() const
    {
        return QDir(runtimeFolder() + QStringLiteral("/Halcyra"))
            .entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    }
    // Gives an empty string while the log does not exist yet, so a test can poll it from the
    // moment the child starts.
    QString logText() const
    {
        QFile file(m_folder.filePath(QStringLiteral("data/Halcyra/Corvina for PowerPoint/VelamaxAddIn.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void start()
    {
        // The rest of the caller's environment is kept; only the folders and the display platform
        // are replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_folder.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        // The platform of the test run: offscreen, or xcb under Xvfb.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")));
        m_process.setProcessEnvironment(environment);
        // The child's error output appears in the test's own, which helps when a start-up fails.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program(), {});
        ASSERT_TRUE(m_process.waitForStarted());
    }

    // A process killed by the signal's default action would count as a crash exit. NormalExit with
    // code 0 therefore shows that the program took the signal and left in its own way.
    void askToQuitAndWait()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
        ASSERT_TRUE(m_process.waitForFinished(20000));
        EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_process.exitCode(), 0);
    }

    // Declared first and so destroyed last, after the process and the settings that use paths
    // inside it.
    QTemporaryDir m_folder;
    NotificationCenter m_center;
    ZRSettingsController m_settings;
    QProcess m_process;
};

TEST_F(CompanionProgramTests, WithoutPowerPointItLogsAndWaitsOnTheRequirementsWindow)
{
    m_settings.systemSettings().setPowerPointApplicationPath(m_folder.filePath(QStringLiteral("missing.app")));
    start();

    EXPECT_TRUE(QTest::qWaitFor([this] { return logText().contains(QStringLiteral("PowerPoint not found")); }, 20000));
    // Finding no PowerPoint must not end the program: it has to be still running before it is
    // asked to quit.
    EXPECT_EQ(m_process.state(), QProcess::Running);
    askToQuitAndWait();
}

TEST_F(CompanionProgramTests, WithTheFakePowerPointItStartsUpFullyAndQuitsWhenAsked)
{
    FakePowerPoint powerPoint(m_settings);
    ASSERT_TRUE(powerPoint.isValid());
    QTcpServer probe;
    // Listening without naming a port lets the system pick a free one. The probe is closed again
    // so that the child can listen there.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int port = probe.serverPort();
    probe.close();
    m_settings.systemSettings().setPowerPointSocketPort(port);
    start();

    const QStringList startUpMacros{QStringLiteral("SetUseSocket"), QStringLiteral("SetPaths"),
                                    QStringLiteral("SetShapeDescriptionText"), QStringLiteral("SetPresentationInfo"),
                                    QStringLiteral("SendThemeColors")};
    // While fewer than five macros have arrived, mid(0, 5) is shorter than the expected list and
    // the wait goes on. Macros after the fifth do not matter, but a different order among the
    // first five fails.
    EXPECT_TRUE(QTest::qWaitFor([&] { return powerPoint.macroNames().mid(0, 5) == startUpMacros; }, 20000))
        << powerPoint.macroNames().join(u',').toStdString();
    const auto scripts = [&] {
        QStringList names;
        for (const QJsonObject& call : powerPoint.calls(QStringLiteral("script")))
            names << call.value(QStringLiteral("script")).toString();
        return names;
    };
    EXPECT_TRUE(scripts().contains(QStringLiteral("register")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scripts().contains(QStringLiteral("windowBounds")); }, 20000));
    EXPECT_TRUE(logText().contains(QStringLiteral("Unable to find ZRSharedLib")));
    // SetUseSocket comes first in the order checked above, so the first macro call holds the port.
    // Both parameters travel as strings: port 50123 would give "true" and "50123".
    const QJsonObject useSocket = powerPoint.calls(QStringLiteral("macro")).first();
    EXPECT_EQ(useSocket.value(QStringLiteral("parameters")).toArray(),
              (QJsonArray{QStringLiteral("true"), QString::number(port)}));
    EXPECT_FALSE(logText().contains(QStringLiteral("PowerPoint not found")));
    EXPECT_EQ(messagePortSockets().size(), 1);

    askToQuitAndWait();
    EXPECT_TRUE(messagePortSockets().isEmpty()) << "the message port's socket is left behind";
}

// The strip's failed-open alert is up while the add-in starts the show again and ends it; the
// program still quits at once when asked, and takes its message port's socket with it.
TEST_F(CompanionProgramTests, ATerminationWhileTheStripsAlertIsUpEndsTheProgramCleanly)
{
    FakePowerPoint powerPoint(m_settings);
    ASSERT_TRUE(powerPoint.isValid());
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int port = probe.serverPort();
    probe.close();
    m_settings.systemSettings().setPowerPointSocketPort(port);
    start();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return powerPoint.macroNames().contains(QStringLiteral("SendThemeColors")); }, 20000));
    ASSERT_EQ(messagePortSockets().size(), 1);

    // The add-in sends each message on a connection of its own.
    const auto send = [port](const QByteArray& message) {
        LoopbackClient addIn;
        ASSERT_TRUE(addIn.connectTo(port));
        // A message is framed by the bytes 2 and 3. The start byte is a literal of its own because
        // a hex escape takes in the digits after it: "\x0216_" would not be byte 2 followed by 16.
        ASSERT_TRUE(addIn.send(QByteArray("\x02") + message + QByteArray("\x03")));
    };
    const auto refreshes = [&] { return powerPoint.macroNames().count(QStringLiteral("GetPresentationInfo")); };
    send("16_");
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshes() >= 1; }, 10000)) << "the show's start was not refreshed";
    // From here the steps are spaced by fixed waits, as no recorded call is waited for between
    // them.
    QTest::qWait(1500);
    // The add-in asks to open polling on a slide the session has no question for.
    send("1_ZRSlideActionOpenPolling|*#*|1|*#*|0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D|*#*|MultiChoiceSlide|*#*|0");
    QTest::qWait(1000);
    send("16_");
    QTest::qWait(2000);
    send("5_");
    QTest::qWait(1000);
    // Without this check, a program that had already ended by itself would pass for one that quit
    // on the signal.
    ASSERT_EQ(m_process.state(), QProcess::Running);

    QElapsedTimer quitting;
    quitting.start();
    ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
    // The limit is 5 s, not the 20 s of askToQuitAndWait(), so that an alert holding up the quit
    // makes the test fail.
    ASSERT_TRUE(m_process.waitForFinished(5000)) << "the program did not quit within 5 s";
    EXPECT_LT(quitting.elapsed(), 5000);
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(messagePortSockets().isEmpty()) << "the message port's socket is left behind";
}

} // namespace
