// Drawing times of the pictures at the presenter's size, 1592 x 972; each must stay under 50 ms.
// Then a bar chart and a 120-word cloud from drawing to the PNG file a slide shows, beside the
// PNG encode alone of the same picture, and the encode at the PNG writer's default quality with
// the file sizes of both.
#include "BenchmarkRatioReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRChartPainter.h"
#include "ZKCharts/ZRHotSpotPlotPainter.h"
#include "ZKCharts/ZRImageFileWriter.h"
#include "ZKCharts/ZRWordCloudLayout.h"
#include "ZKCharts/ZRWordCloudPainter.h"
#include "ZKDataObjects/ZRImageSaving.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <functional>
#include <iostream>

namespace {

const QSize presenterSize(1592, 972);

// The values follow 3 + (index * 7) % 11, which gives 3, 10, 6, 13 and so on: ten different values
// from 3 to 13 in mixed order. The entry at index 3 is the correct one and also the largest. Hues
// are 36 degrees apart, so no two entries share a colour.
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
    // Built once outside the loop, so only the painting is timed. DoNotOptimize keeps the compiler
    // from dropping a picture nobody looks at.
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
    // This is the shared generator, so the layout set here is state that other users of it would
    // see.
    ZRChartGenerator& generator = ZRChartGenerator::sharedGenerator();
    ZRMultipleChoiceQuestion question;
    QList<ZRResult> rows;
    for (int index = 0; index < 10; ++index) {
        // The result rows below use the same texts as these answers, in the same order.
        question.addAnswer(ZRAnswer(QStringLiteral("Answer %1").arg(index + 1)));
        rows.append(ZRResult(QStringLiteral("Answer %1").arg(index + 1), 2 + index * 5 % 9, index == 4));
    }
    question.setUseBulletsOnChart(true);
    const ZRResults results(rows, 40);
    for (auto _ : state) {
        // Held from setting the layout until the picture is drawn, so nobody else who takes the
        // lock can change the layout in between. It is taken anew in each iteration, so its cost
        // is part of the time.
        const auto held = generator.lock();
        generator.setChartLayout(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(generator.freestandChartImage(results, question, true, ZRChartValueFormatType::percent,
                                                               true, 0, 1592, 972));
    }
}

// Since 7919 % 40 is 39, the weights run 1, 40, 39, 38 and so on, and go through all 40 values
// before repeating. 120 words therefore hold each weight three times, and every run gets the same
// words.
QList<ZRWordCloudWord> cloudWords(qsizetype count)
{
    QList<ZRWordCloudWord> words;
    for (int index = 0; index < count; ++index)
        words.append({QStringLiteral("response%1").arg(index), static_cast<double>(1 + (index * 7919) % 40)});
    return words;
}

void BM_WordCloud(benchmark::State& state)
{
    const QList<ZRWordCloudWord> words = cloudWords(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ZRWordCloudPainter::paint(words, {}, presenterSize));
}

// Times the placing alone, with the same words and size as BM_WordCloud at 120 words, so the two
// can be set side by side.
void BM_WordCloudLayout(benchmark::State& state)
{
    const QList<ZRWordCloudWord> words = cloudWords(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ZRWordCloudLayout::place(words, presenterSize));
}

void BM_HotSpotPlot(benchmark::State& state)
{
    QImage image(presenterSize, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    QList<QPointF> points;
    // The remainders keep each point inside the 1592 x 972 picture while spreading the points over
    // it: index 50 lands at 258, 706.
    for (int index = 0; index < 300; ++index)
        points.append(QPointF(index * 37 % 1592, index * 53 % 972));
    const QList<QRectF> areas = {QRectF(100, 100, 300, 200), QRectF(900, 500, 250, 250)};
    for (auto _ : state)
        benchmark::DoNotOptimize(ZRHotSpotPlotPainter::paint(image, points, areas, true));
}

QImage barChart()
{
    return ZRChartPainter::paintChart(tenAnswers(), ZRChartLayout::verticalBars, 0, presenterSize).image;
}

QImage wordCloud()
{
    return ZRWordCloudPainter::paint(cloudWords(120), {}, presenterSize);
}

// Takes a function rather than a picture, because the drawing belongs to the measured time: each
// iteration draws, encodes and writes a file.
void toSlide(benchmark::State& state, const std::function<QImage()>& draw)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        const auto path = ZRImageFileWriter::writePng(draw(), folder.path());
        if (!path)
            state.SkipWithError("nothing written");
        // Deleting the file is left out of the time, yet it has to happen in each iteration or the
        // folder would fill with pictures.
        state.PauseTiming();
        QFile::remove(*path);
        state.ResumeTiming();
    }
}

// atQtDefault: Qt's PNG writer as it comes (zlib level 6, a filter chosen per row), as pictures were written before.
void encode(benchmark::State& state, const QImage& image, bool atQtDefault)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        // A fresh buffer for each iteration, so its size is that of one picture and not of all
        // written so far.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const bool written = atQtDefault ? QImageWriter(&buffer, "PNG").write(image) : writePNG(image, buffer);
        if (!written)
            state.SkipWithError("not encoded");
        bytes = buffer.size();
    }
    // Appears as an extra column beside the times, which lets the two encoders be compared by size
    // as well as by speed.
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_BarChartToSlide(benchmark::State& state)
{
    toSlide(state, barChart);
}
void BM_BarChartEncode(benchmark::State& state)
{
    // The chart is drawn once, as the argument, before the loop begins. Only the encoding is
    // timed, unlike in BM_BarChartToSlide, which passes the function itself.
    encode(state, barChart(), false);
}
void BM_BarChartEncodeAtDefault(benchmark::State& state)
{
    encode(state, barChart(), true);
}
void BM_WordCloudToSlide(benchmark::State& state)
{
    toSlide(state, wordCloud);
}
void BM_WordCloudEncode(benchmark::State& state)
{
    encode(state, wordCloud(), false);
}
void BM_WordCloudEncodeAtDefault(benchmark::State& state)
{
    encode(state, wordCloud(), true);
}

} // namespace

BENCHMARK(BM_VerticalBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorizontalBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresenterPie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Doughnut)->Unit(benchmark::kMillisecond);
// Each Arg registers a separate run whose value arrives as state.range(0), here the layout number.
BENCHMARK(BM_FreestandChartImage)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordCloud)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordCloudLayout)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotSpotPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarChartToSlide)->Unit(benchmark::kMillisecond)->Apply(BenchmarkRatioReporter::withSpread);
BENCHMARK(BM_BarChartEncode)->Unit(benchmark::kMillisecond)->Apply(BenchmarkRatioReporter::withSpread);
BENCHMARK(BM_BarChartEncodeAtDefault)->Unit(benchmark::kMillisecond)->Apply(BenchmarkRatioReporter::withSpread);
BENCHMARK(BM_WordCloudToSlide)->Unit(benchmark::kMillisecond)->Apply(BenchmarkRatioReporter::withSpread);
BENCHMARK(BM_WordCloudEncode)->Unit(benchmark::kMillisecond)->Apply(BenchmarkRatioReporter::withSpread);
BENCHMARK(BM_WordCloudEncodeAtDefault)->Unit(benchmark::kMillisecond)->Apply(BenchmarkRatioReporter::withSpread);

int main(int argc, char** argv)
{
    // A platform chosen by the caller is kept; offscreen is only the fallback. This has to come
    // before the application object, which reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text into an image needs Qt's fonts, which need a QGuiApplication even though no
    // window is shown.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchmarkRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The first two ratios set the whole way to a file against the encoding alone; the last two
    // set the project's encoder against Qt's default. The strings have to match the registered
    // function names.
    reporter.printRatio(std::cout, "Bar chart to slide", "BM_BarChartToSlide", "BM_BarChartEncode", 1 / 1.2);
    reporter.printRatio(std::cout, "Word cloud to slide", "BM_WordCloudToSlide", "BM_WordCloudEncode", 1 / 1.2);
    reporter.printRatio(std::cout, "Bar chart encode", "BM_BarChartEncode", "BM_BarChartEncodeAtDefault");
    reporter.printRatio(std::cout, "Word cloud encode", "BM_WordCloudEncode", "BM_WordCloudEncodeAtDefault");
    return 0;
}
