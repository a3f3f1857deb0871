// Cost of one script run through the runner, beside a bare posix_spawn and wait of the same
// trivial program with the same arguments; the ratio of the two, printed after the table, is
// the runner's overhead.
#include "AppleScript/ZRScriptRunner.h"
#include "BenchmarkRatioReporter.h"
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKSettings/ZRSettingsController.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <iostream>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

const char kProgram[] = "/bin/true";
const QString kScript =
    QStringLiteral("tell application \"Microsoft PowerPoint\"\nif it is running then\n"
                   " run VB macro macro name \"GoToSlide\"  list of parameters {\"3\"}\n end if\n end tell");

void BM_ScriptRunner(benchmark::State& state)
{
    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings(center);
    // The settings file goes into the temporary folder before any setting is changed, so the run
    // stays away from the user's own settings.
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    // The runner starts kProgram too, so both benchmarks launch the same do-nothing program and
    // the script text is never interpreted.
    settings.systemSettings().setScriptRunnerPath(QString::fromLatin1(kProgram));
    ZRScriptRunner runner(settings.systemSettings(), ZRLogger::sharedLogger());
    for (auto _ : state) {
        if (!runner.runScript(kScript).succeeded())
            state.SkipWithError("run failed");
    }
}

void BM_BarePosixSpawn(benchmark::State& state)
{
    // posix_spawn takes an array of non-const char pointers, so the arguments live in byte arrays
    // that own writable memory and outlast the loop.
    QByteArray program(kProgram);
    QByteArray option("-e");
    QByteArray script = kScript.toUtf8();
    char* arguments[] = {program.data(), option.data(), script.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        // posix_spawn returns its error number directly, and the short circuit matters: after a
        // failed spawn pid could still be 0, and waitpid(0) would wait for any child in the
        // process group.
        if (posix_spawn(&pid, kProgram, nullptr, nullptr, arguments, environ) != 0 || waitpid(pid, &status, 0) != pid)
            state.SkipWithError("spawn failed");
    }
}

} // namespace

BENCHMARK(BM_ScriptRunner)->Unit(benchmark::kMicrosecond)->Apply(BenchmarkRatioReporter::withSpread);
BENCHMARK(BM_BarePosixSpawn)->Unit(benchmark::kMicrosecond)->Apply(BenchmarkRatioReporter::withSpread);

int main(int argc, char** argv)
{
    // Initialize takes the flags it knows out of argv, so the check after it sees only the
    // leftovers.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchmarkRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The two names repeat the registered functions, so a rename there has to be made here as
    // well.
    reporter.printRatio(std::cout, "Script runner", "BM_ScriptRunner", "BM_BarePosixSpawn");
    return 0;
}
