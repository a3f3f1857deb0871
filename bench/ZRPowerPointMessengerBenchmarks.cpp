/*
 * Measures how long one slide-data message takes from handleMessageFromPort to a single observer
 * on the notification center. The message text is built once before the loop, and the messenger
 * works with a silent logger, silent analytics and files in a temporary folder, so little besides
 * its own work is timed. The observer counts the notifications that carry a ZRSlideData, and a
 * count that differs from the iterations turns the run into an error.
 */
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRSlideData.h"
#include "ZKAnalytics/ZRAnalyticsReporting.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

class SilentAnalytics final : public ZRAnalyticsReporting
{
public:
    void setReportingEnabled(bool) override {}
};

// Reports a successful setup and drops each text, so writing a log adds nothing to the measured
// time.
class SilentLogger final : public ZRLoggerProtocol
{
public:
    bool setup(const QString&, const QString&, const QString&) override { return true; }
    void log(const QString&, const QString&, ZRLogLevel) override {}
};

// A multiple-choice slide as the add-in reports it: all 24 fields, encoded free text.
QString slideDataMessage()
{
    // The joined text holds no field names, only positions, so an empty field must keep its place:
    // the QString() after the colours leaves two separators side by side before "left=40".
    QStringList fields = {
        QStringLiteral("MultiChoiceSlide"),
        QStringLiteral("0123456789ABCDEF0123456789ABCDEF"),
        powerPointEncodedString(QStringLiteral("Which of these planets has the most moons?")),
        powerPointEncodedString(QStringLiteral("Jupiter\rSaturn\rUranus\rNeptune")),
        powerPointEncodedString(QStringLiteral("<question><answers count=\"4\"/></question>")),
        powerPointEncodedString(QStringLiteral("{\"showResults\":\"AUTO\",\"correct\":[1]}")),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("True"),
        QStringLiteral("30"),
        QStringLiteral("0"),
        QStringLiteral("False"),
        QStringLiteral("False"),
        QStringLiteral("True"),
        QStringLiteral("False"),
        QStringLiteral("False"),
        QStringLiteral("False"),
        QStringLiteral("SCHEME"),
        QStringLiteral("255,65280,16711680"),
        QString(),
        QStringLiteral("left=40&top=150&width=600&height=300"),
        QString(),
        QString(),
    };
    return fields.join(QStringLiteral("|*#*|"));
}

void slideDataIntoOneObserver(benchmark::State& state)
{
    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings(center);
    // Set before the identifier is changed, so that a save caused by the change goes to the
    // temporary folder.
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    settings.systemSettings().setWebAddInIdentifier(QStringLiteral("org.example.messenger.bench"));
    SilentAnalytics analytics;
    SilentLogger logger;
    // Declared after the center, settings, analytics and logger it is given, so it is destroyed
    // before them.
    ZRPowerPointMessenger messenger(folder.filePath(QStringLiteral("port")), center, settings, analytics, logger);

    std::atomic<long long> received = 0;
    // A notification without a ZRSlideData is left out of the count and so makes the check below
    // fail.
    auto token = center.addObserver(kNotificationSlideData, [&](const Notification& notification) {
        if (notification.object<ZRSlideData>())
            received.fetch_add(1, std::memory_order_relaxed);
    });
    const QString message = slideDataMessage();
    for (auto _ : state)
        messenger.handleMessageFromPort(2, message);
    // Read straight after the loop with no wait, so it relies on the observer having run by the
    // time handleMessageFromPort returns. With 1000 iterations and 999 counted, the result is an
    // error instead of a time.
    if (received.load() != static_cast<long long>(state.iterations()))
        state.SkipWithError("a message did not reach the observer");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(slideDataIntoOneObserver);

} // namespace

int main(int argc, char** argv)
{
    // Must come before anything asks for a standard path, so that Qt answers with its test
    // locations and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
