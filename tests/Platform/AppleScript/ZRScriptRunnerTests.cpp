#include "AppleScript/ZRScriptRunner.h"
#include "Foundation/NotificationCenter.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/RecordingLogger.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <csignal>

namespace {

// A stand-in runner program: checks that it got exactly "-e" and one script, prints the script
// back and obeys a few commands in it.
const char kEchoProgram[] = R"(#!/bin/sh
[ "$#" -eq 2 ] && [ "$1" = "-e" ] || exit 64
printf '%s' "$2"
case "$2" in
  exit:*) exit "${2#exit:}" ;;
  wait:*) i=0; while [ ! -e "${2#wait:}" ]; do i=$((i+1)); [ $i -gt 500 ] && exit 1; sleep 0.01; done ;;
  touch:*) : > "${2#touch:}" ;;
  hang:*) sleep 30 & echo $! > "${2#hang:}"; wait ;;
  leave:*) sleep 30 & echo $! > "${2#leave:}" ;;
esac
exit 0
)";

class ZRScriptRunnerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json")));
        const QString program = m_folder.filePath(QStringLiteral("runner"));
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kEchoProgram);
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_settings.systemSettings().setScriptRunnerPath(program);
    }

    QTemporaryDir m_folder;
    NotificationCenter m_center;
    ZRSettingsController m_settings{m_center};
    RecordingLogger m_logger;
    ZRScriptRunner m_runner{m_settings.systemSettings(), m_logger};
};

using namespace std::chrono_literals;

// The process id a runner script wrote to the file.
qint64 processIdIn(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// Gone, or a zombie waiting to be reaped by whoever inherited it.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

TEST_F(ZRScriptRunnerTests, DefaultProgramIsTheSystemRunner)
{
    m_settings.systemSettings().setScriptRunnerPath(QString());
    EXPECT_EQ(m_settings.systemSettings().scriptRunnerPath(), QStringLiteral("/usr/bin/osascript"));
}

TEST_F(ZRScriptRunnerTests, TimeOutIsTwoMinutesUnlessAPositiveTimeIsSet)
{
    ZRSystemSettings& settings = m_settings.systemSettings();
    EXPECT_EQ(settings.scriptRunnerTimeout(), 120s);
    settings.setScriptRunnerTimeout(250ms);
    EXPECT_EQ(settings.scriptRunnerTimeout(), 250ms);
    for (const auto unusable : {0ms, -5000ms}) {
        settings.setScriptRunnerTimeout(unusable);
        EXPECT_EQ(settings.scriptRunnerTimeout(), 120s) << unusable.count();
    }
}

// A runner that never ends (a dialog waiting for a person) is killed with what it started, and
// the run fails with a log line and the output read so far.
TEST_F(ZRScriptRunnerTests, RunnerStillRunningAtTheTimeOutIsEndedAsAFailure)
{
    m_settings.systemSettings().setScriptRunnerTimeout(200ms);
    const QString script = QStringLiteral("hang:") + m_folder.filePath(QStringLiteral("sleeper"));
    QElapsedTimer clock;
    clock.start();

    const ZRScriptRunResult result = m_runner.runScript(script);

    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(result.launched);
    EXPECT_EQ(result.exitStatus, -1);
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), script);
    EXPECT_TRUE(m_logger.contains(QStringLiteral("The script runner did not finish within 0.2 seconds and was ended"),
                                  QStringLiteral("ZRScriptRunner"), ZRLogLevel::error));
    const qint64 sleeper = processIdIn(m_folder.filePath(QStringLiteral("sleeper")));
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasEnded(sleeper); }, 5000));
}

// A process the runner leaves behind keeps the output pipe open; the run still ends with the
// runner, not with that process.
TEST_F(ZRScriptRunnerTests, RunEndsWithTheRunnerWhileALeftoverProcessHoldsTheOutput)
{
    const QString script = QStringLiteral("leave:") + m_folder.filePath(QStringLiteral("leftover"));
    QElapsedTimer clock;
    clock.start();

    const ZRScriptRunResult result = m_runner.runScript(script);

    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), script);
    EXPECT_TRUE(m_logger.entries().isEmpty());
    if (const qint64 leftover = processIdIn(m_folder.filePath(QStringLiteral("leftover"))); leftover > 0)
        ::kill(static_cast<pid_t>(leftover), SIGKILL);
}

class ZRScriptRunnerTextTests : public ZRScriptRunnerTests, public ::testing::WithParamInterface<const char*>
{};

// The script reaches the program as one argument, byte for byte, with no shell in between.
TEST_P(ZRScriptRunnerTextTests, ScriptArrivesUnchanged)
{
    const QString script = QString::fromUtf8(GetParam());
    const ZRScriptRunResult result = m_runner.runScript(script);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), script);
}

INSTANTIATE_TEST_SUITE_P(Texts, ZRScriptRunnerTextTests,
                         ::testing::Values("tell application \"Microsoft PowerPoint\"\nactivate\nend tell", "",
                                           "$(touch /tmp/corvina-never) `id` ; rm -rf x | cat &",
                                           "back\\slash \\\" 'single' *?[]", "Прывітанне 你好 🎉",
                                           "  leading and trailing blanks  \n\n"));

TEST_F(ZRScriptRunnerTests, ExitStatusIsReported)
{
    const ZRScriptRunResult failed = m_runner.runScript(QStringLiteral("exit:3"));
    EXPECT_TRUE(failed.launched);
    EXPECT_EQ(failed.exitStatus, 3);
    EXPECT_FALSE(failed.succeeded());

    const ZRScriptRunResult succeeded = m_runner.runScript(QStringLiteral("exit:0"));
    EXPECT_TRUE(succeeded.succeeded());
}

TEST_F(ZRScriptRunnerTests, MissingProgramIsAFailedStartWithALog)
{
    const QString missing = m_folder.filePath(QStringLiteral("no-such-runner"));
    m_settings.systemSettings().setScriptRunnerPath(missing);

    const ZRScriptRunResult result = m_runner.runScript(QStringLiteral("anything"));

    EXPECT_FALSE(result.launched);
    EXPECT_FALSE(result.succeeded());
    ASSERT_EQ(m_logger.entries().size(), 1);
    EXPECT_TRUE(
        m_logger.entries().first().message.startsWith(QStringLiteral("Unable to start the script runner ") + missing));
    EXPECT_EQ(m_logger.entries().first().level, ZRLogLevel::error);
}

// A run that waits for another run's file finishes only if the two run at the same time.
TEST_F(ZRScriptRunnerTests, RunsFromDifferentThreadsProceedAtOnce)
{
    const QString marker = m_folder.filePath(QStringLiteral("marker"));
    auto waiting = std::async(std::launch::async, [&] { return m_runner.runScript(QStringLiteral("wait:") + marker); });
    auto touching =
        std::async(std::launch::async, [&] { return m_runner.runScript(QStringLiteral("touch:") + marker); });

    EXPECT_TRUE(touching.get().succeeded());
    EXPECT_TRUE(waiting.get().succeeded());
}

} // namespace
