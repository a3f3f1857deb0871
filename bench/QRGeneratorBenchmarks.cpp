#include "BenchmarkRatioReporter.h"
#include "ZKPollingWindows/QRGenerator.h"

#include <QByteArray>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <qrencode.h>

#include <iostream>

// The join QR code of a session as the windows make it, beside libqrencode's encode of the same
// address alone. The ratio printed after the table is the encode's time over the image's: 0.5
// when drawing the image costs as much as the encode (goal at least 0.5).
namespace {

const QString kJoinAddress = QStringLiteral("https://go.halcyra.example/c/demo/DEMO24");

void BM_EncodeJoinAddress(benchmark::State& state)
{
    const QByteArray bytes = kJoinAddress.toUtf8();
    for (auto _ : state) {
        QRcode* code = QRcode_encodeData(static_cast<int>(bytes.size()),
                                         reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M);
        benchmark::DoNotOptimize(code);
        QRcode_free(code);
    }
}

void BM_JoinAddressImage400(benchmark::State& state)
{
    const QRCode::Color blackOnWhite{Qt::black, std::nullopt, Qt::white, std::nullopt};
    for (auto _ : state) {
        std::optional<QImage> image = QRGenerator::create(kJoinAddress, blackOnWhite, 400, QRCode::Quality::medium);
        benchmark::DoNotOptimize(image);
    }
}

// The white square alone: allocating and filling the image the code is drawn into.
void BM_BackgroundImage400(benchmark::State& state)
{
    const QRCode::Color blackOnWhite{Qt::black, std::nullopt, Qt::white, std::nullopt};
    for (auto _ : state) {
        std::optional<QImage> image = QRGenerator::createBackgroundImage(blackOnWhite, 400);
        benchmark::DoNotOptimize(image);
    }
}

void BM_GradientJoinAddressImage400(benchmark::State& state)
{
    const QRCode::Color shaded{Qt::black, QColor(Qt::blue), Qt::white, QColor(Qt::yellow)};
    for (auto _ : state) {
        std::optional<QImage> image = QRGenerator::create(kJoinAddress, shaded, 400, QRCode::Quality::medium);
        benchmark::DoNotOptimize(image);
    }
}

} // namespace

BENCHMARK(BM_EncodeJoinAddress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JoinAddressImage400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackgroundImage400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GradientJoinAddressImage400)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchmarkRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio(std::cout, "QR image", "BM_JoinAddressImage400", "BM_EncodeJoinAddress", 0.5);
    return 0;
}
