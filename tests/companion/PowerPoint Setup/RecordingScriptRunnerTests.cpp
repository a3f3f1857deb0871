#include "support/RecordingScriptRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The proxy runs scripts on its own threads while the test reads the macro names.
TEST(RecordingScriptRunnerTest, ReadsMacroNamesWhileAnotherThreadRuns)
{
    constexpr int kScripts = 2000;
    RecordingScriptRunner runner;
    std::atomic<bool> done = false;
    std::thread caller([&] {
        for (int i = 0; i < kScripts; ++i)
            runner.runScript(QStringLiteral("tell application\n run VB macro macro name \"AddChart\"\nend tell"));
        done = true;
    });
    while (!done)
        EXPECT_LE(runner.macroNames().size(), kScripts);
    caller.join();
    EXPECT_EQ(runner.macroNames().size(), kScripts);
}

} // namespace
