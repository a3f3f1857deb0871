/*
 * Measures how long a posted question update takes to become a new picture in the chart view.
 * ChartArea holds a real content container in a window together with the services it needs, and
 * its update() posts from a second thread while the main thread runs events until the shown image
 * changes. The benchmarks change the question's results under the session's lock, call update(),
 * and report its time as their own, so preparing the data is not counted. After them, a separate
 * run of twenty seconds checks the pace of one update a second.
 */
#include "BenchmarkRatioReporter.h"
#include "AppKit/ImageView.h"
#include "Charts/ZRChartScenes.h"
#include "Charts/ZRLecternContentContainerViewController.h"
#include "Charts/ZRSharedChartImageSource.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <mutex>

// From a "ZRUpdateLiveChart" posted on another thread, as the polling engine posts it, through
// the strip's hop to the main queue and the content container, to the new picture shown in the
// chart view at the size of the strip's chart area.
namespace {

const NotificationName<std::shared_ptr<ZRQuestion>> kUpdateLiveChart{QStringLiteral("ZRUpdateLiveChart")};

// The services are handed over as plain pointers to members, so the members have to outlive the
// container. They are declared before it and are therefore destroyed after it.
class ChartArea
{
public:
    ChartArea()
    {
        settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
        ZRChartViewController::Services services;
        services.pollingSession = &session;
        services.center = &center;
        services.settings = &settings;
        services.analytics = &analytics;
        services.imageSource =
            std::make_shared<ZRSharedChartImageSource>(chartGenerator, wordCloudGenerator, plotGenerator);
        services.sessionRunning = [] { return false; };
        container = ZRChartScenes::makeContentContainer(services);
        window.resize(720, 460);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout makes the window the container's parent, although the unique_ptr owns it. The
        // container has to be deleted before the window, or the window would delete it as well.
        layout->addWidget(container.get());
        window.show();
        // The strip's observer: hands the question to the container on the main queue.
        token = center.addObserver(kUpdateLiveChart, [this](const Notification& notification) {
            // The question is copied into the queued call, since the notification is only borrowed
            // and may be gone when the main queue gets to it.
            if (const auto* question = notification.object(kUpdateLiveChart))
                Dispatch::main().async([this, question = *question] { container->showQuestion(question); });
        });
    }
    ~ChartArea()
    {
        // The observer goes first, so no further update is queued for a container that is being
        // taken down.
        token.reset();
        container.reset();
    }

    // Posts the update from another thread and waits until its picture is shown; the
    // milliseconds it took.
    double update(const std::shared_ptr<ZRQuestion>& question)
    {
        // Has to be read before posting: the loop below ends only when the key differs from this
        // one.
        const qint64 before = shownPicture();
        QElapsedTimer timer;
        timer.start();
        QThread* poster = QThread::create([this, question] { center.post(kUpdateLiveChart, question); });
        poster->start();
        // The hop and the drawing need this thread's event loop, so waiting for the poster without
        // running events would never show a picture.
        while (shownPicture() == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Read before the poster is joined, so the thread's clean-up is not counted, though its
        // creation is.
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        poster->wait();
        delete poster;
        return elapsed;
    }

    ZRVelaPollingSession session;

private:
    qint64 shownPicture() const
    {
        // There may be no chart controller before the first question is shown; 0 then stands for
        // no picture. The cache key tells image data apart, not looks, so a redrawn picture counts
        // as new even when it is identical.
        ZRChartViewController* chart = container->chartViewController();
        return chart ? chart->chartImageView()->image().cacheKey() : 0;
    }

    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings{center};
    ZRAnalyticsReporter analytics;
    ZRChartGenerator chartGenerator;
    ZRWordCloudGenerator wordCloudGenerator;
    ZRHotSpotPlotGenerator plotGenerator;
    QWidget window;
    std::unique_ptr<ZRLecternContentContainerViewController> container;
    ObserverToken token;
};

std::shared_ptr<ZRMultipleChoiceQuestion> choiceQuestion(int answers)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setQuestionText(QStringLiteral("Which one?"));
    for (int i = 0; i < answers; ++i)
        question->addAnswer(ZRAnswer(QStringLiteral("Answer %1").arg(i + 1)));
    return question;
}

// The engine's write of one live tick: responses so far and their tally, under the lock.
void answer(ZRVelaPollingSession& session, const std::shared_ptr<ZRQuestion>& question, int responses, int answers)
{
    const std::scoped_lock lock(session.threadLock());
    // Starts at the number already stored, so the call tops the question up to the wanted total:
    // asked for 200 when 100 are there, it adds 100.
    for (int index = static_cast<int>(question->responses().size()); index < responses; ++index) {
        ZRResponse response;
        response.participantId = QStringLiteral("p%1").arg(index);
        // With ten answers the indexes run 0, 7, 4, 1, 8, 5, 2, 9, 6, 3, so each ten responses in
        // a row choose every answer once.
        response.answerIndexes = {(index * 7) % answers};
        question->addResponse(response);
    }
    // Done under the same lock as the new responses, so whoever takes the lock sees a tally that
    // matches them.
    question->setResults(question->resultsFromResponses());
}

void BM_LiveMultipleChoice(benchmark::State& state)
{
    ChartArea area;
    const int answers = 10;
    auto question = choiceQuestion(answers);
    int responses = 0;
    for (auto _ : state) {
        // One more response for each iteration, so the question grows as the benchmark runs. The
        // time spent here is not reported.
        answer(area.session, question, ++responses, answers);
        // update() gives milliseconds, while SetIterationTime expects seconds.
        state.SetIterationTime(area.update(question) / 1000);
    }
}
BENCHMARK(BM_LiveMultipleChoice)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Apply(BenchmarkRatioReporter::withSpread);

void BM_LiveWordCloud(benchmark::State& state)
{
    ChartArea area;
    auto question = std::make_shared<ZRShortAnswerQuestion>();
    question->setIsWordCloud(true);
    int tick = 0;
    for (auto _ : state) {
        QList<ZRResult> rows;
        int total = 0;
        for (int word = 0; word < 120; ++word) {
            // Each tick moves each count on by one within 1 to 40: word 3 goes from 40 at tick 0
            // to 1 at tick 1. The cloud's weights therefore change with every update, while the
            // total stays the same.
            const int count = 1 + (word * 13 + tick) % 40;
            rows.append(ZRResult(QStringLiteral("word%1").arg(word), count, false));
            total += count;
        }
        ++tick;
        {
            // The block ends before update() is called, so the lock is free while the picture is
            // being made.
            const std::scoped_lock lock(area.session.threadLock());
            question->setResults(ZRResults(rows, total));
        }
        state.SetIterationTime(area.update(question) / 1000);
    }
}
BENCHMARK(BM_LiveWordCloud)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Apply(BenchmarkRatioReporter::withSpread);

// Every update of a poll that has 2,000 responses copies them with the question.
void BM_LivePollOf2000Responses(benchmark::State& state)
{
    ChartArea area;
    const int answers = 10;
    auto question = choiceQuestion(answers);
    // All 2,000 responses are added before the loop; the iterations replace only the results.
    answer(area.session, question, 2000, answers);
    for (auto _ : state) {
        {
            const std::scoped_lock lock(area.session.threadLock());
            ZRResults results = question->resultsFromResponses();
            QList<ZRResult> rows = results.results();
            rows[0].count += static_cast<int>(state.iterations() % 7);
            question->setResults(ZRResults(rows, results.totalResponses()));
        }
        state.SetIterationTime(area.update(question) / 1000);
    }
}
BENCHMARK(BM_LivePollOf2000Responses)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// A live poll of 2,000 responses arriving over twenty seconds, one update a second as the
// engine sends them: every update's picture is shown before the next update is due.
void measureLivePollCadence()
{
    ChartArea area;
    const int answers = 10;
    auto question = choiceQuestion(answers);
    QList<double> latencies;
    for (int second = 1; second <= 20; ++second) {
        QElapsedTimer tick;
        tick.start();
        // The argument is the running total, 100 after the first second and 2,000 after the
        // twentieth, so each call adds 100 responses.
        answer(area.session, question, second * 100, answers);
        latencies.append(area.update(question));
        // The tick began before the answers were added, so this fills up what is left of the
        // second and keeps events running. After an update slower than a second it does nothing.
        while (tick.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    // Sorting puts the slowest update last and the median at index 10, the eleventh of the twenty.
    std::sort(latencies.begin(), latencies.end());
    std::printf("Live poll of 2000 responses, one update a second for 20 s: median %.1f ms, slowest %.1f ms per "
                "update (aim: under 50 ms; each picture shown before the next update is due: %s)\n",
                latencies.at(latencies.size() / 2), latencies.back(), latencies.back() < 1000 ? "yes" : "no");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchmarkRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The same hops and showing with a cheap picture: what the word cloud's layout and drawing add.
    reporter.printRatio(std::cout, "Live word cloud", "BM_LiveWordCloud", "BM_LiveMultipleChoice");
    // Runs whichever benchmarks were selected on the command line, and adds at least twenty
    // seconds.
    measureLivePollCadence();
    return 0;
}
