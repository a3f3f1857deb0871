#include "NotificationCenter.h"
#include "RecordingLogger.h"
#include "ZRScriptRunner.h"
#include "ZRSettingsController.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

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
esac
exit 0
)";

class ZRScriptRunnerTests : public ::testing::Test {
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

TEST_F(ZRScriptRunnerTests, DefaultProgramIsTheSystemRunner)
{
    m_settings.systemSettings().setScriptRunnerPath(QString());
    EXPECT_EQ(m_settings.systemSettings().scriptRunnerPath(), QStringLiteral("/usr/bin/osascript"));
}

class ZRScriptRunnerTextTests : public ZRScriptRunnerTests, public ::testing::WithParamInterface<const char*> {
};

// The script reaches the program as one argument, byte for byte, with no shell in between.
TEST_P(ZRScriptRunnerTextTests, ScriptArrivesUnchanged)
{
    const QString script = QString::fromUtf8(GetParam());
    const ZRScriptRunResult result = m_runner.runScript(script);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), script);
}

INSTANTIATE_TEST_SUITE_P(Texts, ZRScriptRunnerTextTests,
                         ::testing::Values("tell application \"Microsoft PowerPoint\"\nactivate\nend tell",
                                           "", "$(touch /tmp/corvina-never) `id` ; rm -rf x | cat &",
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
    EXPECT_TRUE(m_logger.entries().first().message.startsWith(QStringLiteral("Unable to start the script runner ") + missing));
    EXPECT_EQ(m_logger.entries().first().level, ZRLogLevel::error);
}

// A run that waits for another run's file finishes only if the two run at the same time.
TEST_F(ZRScriptRunnerTests, RunsFromDifferentThreadsProceedAtOnce)
{
    const QString marker = m_folder.filePath(QStringLiteral("marker"));
    auto waiting = std::async(std::launch::async, [&] { return m_runner.runScript(QStringLiteral("wait:") + marker); });
    auto touching = std::async(std::launch::async, [&] { return m_runner.runScript(QStringLiteral("touch:") + marker); });

    EXPECT_TRUE(touching.get().succeeded());
    EXPECT_TRUE(waiting.get().succeeded());
}

} // namespace
