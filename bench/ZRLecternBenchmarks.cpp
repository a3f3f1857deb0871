/*
 * Times two paths of the lectern strip against a script runner that records what it is given. The
 * first updates the live results of the question and reports how many macros one update runs. The
 * second hands the messenger a slide-information message, spins until an observer has seen the
 * polling-opened notification, then closes the poll so that the next iteration opens it anew. Both
 * build their own StripBench before the timed loop, so wiring up proxy, session, messenger and
 * strip is not measured.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Lectern/ZRLecternViewController.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "support/CompanionTestPlatform.h"
#include "support/RecordingScriptRunner.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// The message in slideInformationToPollingOpened carries the same 32 hex digits without dashes;
// change both together, or it no longer names the question added here.
const QString kGuid = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");

// The companion's proxy, session and strip over a recording runner, with one live-charted
// multiple-choice question.
struct StripBench : CompanionTestPlatform {
    StripBench()
    {
        analytics.setStorageDirectory(folder.filePath(QStringLiteral("Analytics")));
        // The order matters: the session is built from *proxy, and the strip from both *proxy and
        // *session.
        proxy = std::make_unique<ZRPowerPointProxy>(proxyServices(runner));
        session = std::make_unique<ZRPowerPointPollingSession>(sessionServices(*proxy), simulated, clock);
        messenger = makeMessenger();
        question = std::make_shared<ZRMultipleChoiceQuestion>();
        question->setAnswers(
            {ZRAnswer(QStringLiteral("Red")), ZRAnswer(QStringLiteral("Green")), ZRAnswer(QStringLiteral("Blue"))});
        question->setGuid(kGuid);
        question->setQuestionText(QStringLiteral("Which colour?"));
        question->setShowResults(ZRShowResultsType::duringPolling);
        session->addQuestion(question);
        session->setAllowSimulated(true);
        strip = std::make_unique<ZRLecternViewController>(lecternServices(*proxy, *session));
    }

    // Takes the objects down against the order of construction, so the strip goes before the
    // session and proxy it was given, and the session before the proxy.
    ~StripBench()
    {
        strip.reset();
        messenger.reset();
        session.reset();
        proxy.reset();
    }

    // Declared before the proxy that is built over it, so it is destroyed after it.
    RecordingScriptRunner runner;
    std::unique_ptr<ZRPowerPointProxy> proxy;
    std::unique_ptr<ZRPowerPointPollingSession> session;
    std::unique_ptr<ZRPowerPointMessenger> messenger;
    std::shared_ptr<ZRMultipleChoiceQuestion> question;
    std::unique_ptr<ZRLecternViewController> strip;
};

// Macro runs of one live-results update of the open poll.
void liveResultsUpdate(benchmark::State& state)
{
    StripBench bench;
    qsizetype macros = 0;
    for (auto _ : state) {
        // Taken anew in each iteration, so scripts recorded during setup do not count as part of
        // the first update.
        const qsizetype before = bench.runner.scripts().size();
        bench.session->updateLiveChartHandler(bench.question);
        macros += bench.runner.scripts().size() - before;
        // Emptying the record keeps it from growing over the run, and the pause keeps that work
        // out of the measured time.
        state.PauseTiming();
        bench.runner.clear();
        state.ResumeTiming();
    }
    // An average over all iterations: 6 scripts in 3 updates would show as 2.
    state.counters["macros/update"] =
        benchmark::Counter(static_cast<double>(macros) / static_cast<double>(state.iterations()));
}
BENCHMARK(liveResultsUpdate)->Unit(benchmark::kMillisecond);

// From the add-in's slide information (the answer to the strip's request) through the real
// messenger to the polling-opened notification.
void slideInformationToPollingOpened(benchmark::State& state)
{
    StripBench bench;
    // Atomic because the observers may run on another thread than the loop that reads the flags.
    std::atomic_bool opened = false;
    std::atomic_bool closed = false;
    const ObserverToken openedToken =
        bench.center.addObserver(kNotificationPollingOpened, [&](const Notification&) { opened = true; });
    const ObserverToken closedToken =
        bench.center.addObserver(kNotificationPollingClosed, [&](const Notification&) { closed = true; });
    const QString message = QStringList{QStringLiteral("ZRSlideActionOpenPolling"), QStringLiteral("2"),
                                        QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9"),
                                        QStringLiteral("MultiChoiceSlide"), QStringLiteral("0")}
                                .join(QStringLiteral("|*#*|"));
    for (auto _ : state) {
        opened = false;
        const auto start = std::chrono::steady_clock::now();
        bench.messenger->handleMessageFromPort(1, message);
        // Yields without running the Qt event loop, so the notification has to arrive inside
        // handleMessageFromPort or from another thread.
        while (!opened)
            std::this_thread::yield();
        // Only the stretch from message to notification is reported, which needs UseManualTime
        // below; closing the poll stays outside it.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Cleared before closePolling, since clearing it afterwards could wipe out a notification
        // that had already come.
        closed = false;
        bench.session->closePolling();
        // Unlike the wait above, this one runs the event loop, for at most 10 seconds. It also
        // waits for the session's tasks, so that they do not overlap the next opening.
        if (!QTest::qWaitFor([&] { return closed.load() && !bench.session->isAnyTaskInProgress(); }, 10000)) {
            state.SkipWithError("polling did not close");
            break;
        }
    }
}
BENCHMARK(slideInformationToPollingOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Test mode and the offscreen platform must be set before the application object exists,
    // because Qt picks its platform plugin while constructing it.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
