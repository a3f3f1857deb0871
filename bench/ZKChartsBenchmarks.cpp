// Drawing times of the pictures at the presenter's size, 1592 x 972; each must stay under 50 ms.
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRChartPainter.h"
#include "ZKCharts/ZRHotSpotPlotPainter.h"
#include "ZKCharts/ZRWordCloudLayout.h"
#include "ZKCharts/ZRWordCloudPainter.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

const QSize presenterSize(1592, 972);

ZRChartModel tenAnswers()
{
    ZRChartModel model;
    for (int index = 0; index < 10; ++index)
        model.entries.append({QStringLiteral("Answer number %1 with a longer text").arg(index + 1),
                              static_cast<double>(3 + index * 7 % 11), QColor::fromHsv(index * 36, 200, 200),
                              index == 3});
    model.markCorrect = true;
    return model;
}

void chartBenchmark(benchmark::State& state, ZRChartLayout layout)
{
    const ZRChartModel model = tenAnswers();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZRChartPainter::paintChart(model, layout, 0, presenterSize));
}

void BM_VerticalBars(benchmark::State& state)
{
    chartBenchmark(state, ZRChartLayout::verticalBars);
}
void BM_HorizontalBars(benchmark::State& state)
{
    chartBenchmark(state, ZRChartLayout::horizontalBars);
}
void BM_PresenterPie(benchmark::State& state)
{
    chartBenchmark(state, ZRChartLayout::presenterPie);
}
void BM_Doughnut(benchmark::State& state)
{
    chartBenchmark(state, ZRChartLayout::doughnut);
}

void BM_FreestandChartImage(benchmark::State& state)
{
    ZRChartGenerator& generator = ZRChartGenerator::sharedGenerator();
    ZRMultipleChoiceQuestion question;
    QList<ZRResult> rows;
    for (int index = 0; index < 10; ++index) {
        question.addAnswer(ZRAnswer(QStringLiteral("Answer %1").arg(index + 1)));
        rows.append(ZRResult(QStringLiteral("Answer %1").arg(index + 1), 2 + index * 5 % 9, index == 4));
    }
    question.setUseBulletsOnChart(true);
    const ZRResults results(rows, 40);
    for (auto _ : state) {
        const auto held = generator.lock();
        generator.setChartLayout(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(generator.freestandChartImage(results, question, true, ZRChartValueFormatType::percent,
                                                               true, 0, 1592, 972));
    }
}

void BM_WordCloud(benchmark::State& state)
{
    QList<ZRWordCloudWord> words;
    for (int index = 0; index < state.range(0); ++index)
        words.append({QStringLiteral("response%1").arg(index), static_cast<double>(1 + (index * 7919) % 40)});
    for (auto _ : state)
        benchmark::DoNotOptimize(ZRWordCloudPainter::paint(words, {}, presenterSize));
}

void BM_WordCloudLayout(benchmark::State& state)
{
    QList<ZRWordCloudWord> words;
    for (int index = 0; index < state.range(0); ++index)
        words.append({QStringLiteral("response%1").arg(index), static_cast<double>(1 + (index * 7919) % 40)});
    for (auto _ : state)
        benchmark::DoNotOptimize(ZRWordCloudLayout::place(words, presenterSize));
}

void BM_HotSpotPlot(benchmark::State& state)
{
    QImage image(presenterSize, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    QList<QPointF> points;
    for (int index = 0; index < 300; ++index)
        points.append(QPointF(index * 37 % 1592, index * 53 % 972));
    const QList<QRectF> areas = {QRectF(100, 100, 300, 200), QRectF(900, 500, 250, 250)};
    for (auto _ : state)
        benchmark::DoNotOptimize(ZRHotSpotPlotPainter::paint(image, points, areas, true));
}

} // namespace

BENCHMARK(BM_VerticalBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorizontalBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresenterPie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Doughnut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreestandChartImage)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordCloud)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordCloudLayout)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotSpotPlot)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
