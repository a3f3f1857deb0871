#include "AppleScript/ZRScriptRunnerProtocol.h"
#include "CompanionServices.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Task Pane/ZRQuestionTaskPaneViewController.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <atomic>

// One redraw of the question options pane for 50 selected multiple-choice slides, through the
// companion's own services, with a script runner that counts what would reach PowerPoint: a
// redraw must take less than a frame (16 ms) and run no macro.
namespace {

class CountingRunner final : public ZRScriptRunnerProtocol
{
public:
    ZRScriptRunResult runScript(const QString&) override
    {
        ++runs;
        return {true, 0, {}};
    }

    std::atomic<int> runs = 0;
};

// range(1): 0 times updateUI alone, 1 also lays out and paints the shown pane, as a frame would.
void BM_RedrawFiftySelectedSlides(benchmark::State& state)
{
    CountingRunner runner;
    CompanionServices::Platform platform = CompanionServices::processWide();
    platform.runner = &runner;
    CompanionServices services(platform);
    auto model = std::make_shared<ZRSelectedQuestions>(services.selectedQuestionsServices());
    for (int slide = 0; slide < state.range(0); ++slide) {
        auto question = std::make_shared<ZRMultipleChoiceQuestion>();
        question->setGuid(QUuid::createUuid().toString(QUuid::WithoutBraces));
        question->setChartType(ZRResultsChartType::vertical);
        question->setShowAdvancedScoring(true);
        for (const char* answer : {"Red", "Green", "Blue", "Yellow"})
            question->addAnswer(ZRAnswer(QString::fromLatin1(answer)));
        services.session().addQuestion(question);
        model->addQuestion(question);
    }
    ZRQuestionTaskPaneViewController pane({platform.center, platform.settings, {}});
    pane.view();
    pane.setSelectedQuestions(model);
    const bool paint = state.range(1) != 0;
    if (paint) {
        pane.resize(ZRQuestionTaskPaneViewController::kDefaultWidth, 800);
        pane.show();
        QCoreApplication::processEvents();
    }
    const int before = runner.runs;
    for (auto _ : state) {
        pane.updateUI();
        if (paint)
            pane.repaint();
    }
    state.counters["slides"] = double(model->count());
    state.counters["macro_runs"] = runner.runs - before;
}
BENCHMARK(BM_RedrawFiftySelectedSlides)->Args({50, 0})->Args({50, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The companion's services write their settings and logs under a home of their own.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
