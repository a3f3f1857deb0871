// One edit of the options pane over 50 selected slides: the countdown time, which runs two
// macros per slide ("AddCountdownTimer" and "UpdateQuestionXML"), each one run of the real
// script runner against the fake PowerPoint. The counters give the macro runs per edit and the
// share of the edit's time spent in those runs; the rest is the model's own work (locking,
// snapshots, building the macro texts).
#include "AppleScript/ZRScriptRunner.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>

namespace {

constexpr int kSlides = 50;

// The real runner, timed.
class TimedRunner final : public ZRScriptRunnerProtocol
{
public:
    explicit TimedRunner(ZRScriptRunnerProtocol& runner)
        : m_runner(runner)
    {
    }

    ZRScriptRunResult runScript(const QString& script) override
    {
        const auto start = std::chrono::steady_clock::now();
        ZRScriptRunResult result = m_runner.runScript(script);
        m_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++m_runs;
        return result;
    }

    double seconds() const { return m_seconds; }
    long runs() const { return m_runs; }

private:
    ZRScriptRunnerProtocol& m_runner;
    double m_seconds = 0;
    long m_runs = 0;
};

void BM_CountdownTimeOnFiftySlides(benchmark::State& state)
{
    CompanionTestPlatform platform;
    FakePowerPoint fake(platform.settings);
    fake.updateState({{QStringLiteral("running"), true}});
    ZRScriptRunner scriptRunner(platform.settings.systemSettings(), platform.logger);
    TimedRunner runner(scriptRunner);
    ZRPowerPointProxy proxy(platform.proxyServices(runner));
    ZRPowerPointPollingSession session(platform.sessionServices(proxy), platform.simulated, platform.clock);

    ZRSelectedQuestions::Services services;
    services.powerPointProxy = &proxy;
    services.session = &session;
    services.settings = &platform.settings;
    services.fileSystem = platform.fileSystem.get();
    services.center = &platform.center;
    services.logger = &platform.logger;
    ZRSelectedQuestions model(services);
    for (int i = 0; i < kSlides; ++i) {
        auto question = std::make_shared<ZRMultipleChoiceQuestion>();
        question->setAnswers({ZRAnswer(QStringLiteral("Yes")), ZRAnswer(QStringLiteral("No"))});
        question->setHasCountdownTimer(true);
        session.addQuestion(question);
        model.addQuestion(question);
    }

    double total = 0;
    int seconds = 10;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        model.setCountdownTime(++seconds);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto edits = static_cast<double>(state.iterations());
    state.counters["macro_runs"] = static_cast<double>(runner.runs()) / edits;
    state.counters["ms_per_macro"] = 1000 * runner.seconds() / static_cast<double>(runner.runs());
    state.counters["runner_share"] = runner.seconds() / total;
}

} // namespace

BENCHMARK(BM_CountdownTimeOnFiftySlides)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
