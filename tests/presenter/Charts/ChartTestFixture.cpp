/*
 * Supplies the chart tests with a live polling session, an image source that records its requests,
 * and the fixture that joins them to the services a chart view needs. Live updates and draws can
 * come from other threads, so the handler, the call list and the gate flags are guarded by
 * mutexes, and tests wait on conditions through waitFor(). Teardown has a fixed order: callbacks
 * stop first, then the window goes, then a held draw is let go, and the session and simulated
 * polling end last.
 */
#include "ChartTestFixture.h"

#include "AppKit/WindowPlacement.h"
#include "ZKPolling/ZKPollingNotifications.h"

#include <QFile>
#include <QTest>
#include <QVBoxLayout>

#include <atomic>

void LiveChartSession::updateLiveChartHandler(const QuestionPointer& chartQuestion)
{
    std::function<void(const QuestionPointer&)> onLiveChart;
    {
        const std::lock_guard lock(m_mutex);
        // The handler is copied under the lock and called outside it, so it may call
        // setOnLiveChart() itself without a deadlock. A call that has already taken its copy can
        // still run after the handler is replaced.
        onLiveChart = m_onLiveChart;
    }
    if (onLiveChart)
        onLiveChart(chartQuestion);
}

void LiveChartSession::setOnLiveChart(std::function<void(const QuestionPointer&)> onLiveChart)
{
    const std::lock_guard lock(m_mutex);
    m_onLiveChart = std::move(onLiveChart);
}

RecordingImageSource::RecordingImageSource() = default;

ZRChartPicture RecordingImageSource::freestandChartImage(const ChartSetup& setup, const ZRResults& results,
                                                         const ZRQuestion& question, bool chartOption,
                                                         ZRChartValueFormatType valueFormat, bool showCorrectAnswers,
                                                         double maxValue, double width, double height)
{
    {
        std::unique_lock lock(m_mutex);
        if (m_gateArmed) {
            // Disarming before the wait means one request is held and later ones pass.
            m_gateArmed = false;
            m_heldAtGate = true;
            // The wait gives up the mutex, so the test can still call heldAtGate() and
            // releaseGate(). If the gate was opened before the request came, the condition already
            // holds and the draw goes straight on.
            m_changed.wait(lock, [this] { return m_gateOpen; });
            m_heldAtGate = false;
        }
    }
    ZRChartPicture picture = m_source.freestandChartImage(setup, results, question, chartOption, valueFormat,
                                                          showCorrectAnswers, maxValue, width, height);
    // Recording comes after the drawing, so a test that sees callCount() rise knows that the
    // picture is finished.
    record({QStringLiteral("chart"), setup.layout, valueFormat, chartOption, showCorrectAnswers, {width, height}});
    return picture;
}

QImage RecordingImageSource::wordCloudImage(const ZRResults& results, const ZRQuestion& question, double width,
                                            double height)
{
    QImage image = m_source.wordCloudImage(results, question, width, height);
    // Layout -1, percent and the two false flags are fillers, since a word cloud request carries
    // none of these.
    record({QStringLiteral("wordCloud"), -1, ZRChartValueFormatType::percent, false, false, {width, height}});
    return image;
}

QImage RecordingImageSource::displayPlotImage(const ZRHotSpotQuestion& question, const QList<ZRResponse>& responses,
                                              bool showCorrectAreas)
{
    QImage image = m_source.displayPlotImage(question, responses, showCorrectAreas);
    record({QStringLiteral("plot"), -1, ZRChartValueFormatType::percent, false, showCorrectAreas, {}});
    return image;
}

void RecordingImageSource::record(const Call& call)
{
    const std::lock_guard lock(m_mutex);
    m_calls.append(call);
}

QList<RecordingImageSource::Call> RecordingImageSource::calls() const
{
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

int RecordingImageSource::callCount() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_calls.size());
}

void RecordingImageSource::closeGateForNextChart()
{
    // Call this before causing the draw that should be held, as a request that has passed the
    // check is not stopped.
    const std::lock_guard lock(m_mutex);
    m_gateArmed = true;
    m_gateOpen = false;
}

bool RecordingImageSource::heldAtGate() const
{
    const std::lock_guard lock(m_mutex);
    return m_heldAtGate;
}

void RecordingImageSource::releaseGate()
{
    const std::lock_guard lock(m_mutex);
    m_gateOpen = true;
    m_changed.notify_all();
}

ChartTestFixture::ChartTestFixture()
{
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    analytics.setStorageDirectory(folder.filePath(QStringLiteral("Analytics")));
    // Reporting starts after its folder is set, so the reports land in the temporary folder where
    // reports() reads them.
    analytics.start();
}

ChartTestFixture::~ChartTestFixture()
{
    // The window goes while the services its views point to still exist. A draw held at the gate
    // would wait for ever, so the gate is opened before the session is shut down.
    session.setOnLiveChart({});
    window.reset();
    imageSource->releaseGate();
    session.shutdown();
    simulated.stop();
}

ZRChartViewController::Services ChartTestFixture::services()
{
    ZRChartViewController::Services services;
    services.pollingSession = &session;
    services.center = &center;
    services.settings = &settings;
    services.analytics = &analytics;
    services.imageSource = imageSource;
    // The flag is read at each call, so a test can change sessionRunning after the view is made.
    services.sessionRunning = [this] { return sessionRunning; };
    return services;
}

QWidget* ChartTestFixture::showInWindow(QWidget* controller)
{
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Results"));
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the window the parent of the controller, so resetting the window deletes
    // the controller too.
    layout->addWidget(controller);
    // The strip's chart area, inside the offscreen platform's 800 x 600 screen.
    window->resize(720, 460);
    WindowPlacement::center(window.get());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window.get();
}

bool ChartTestFixture::waitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

QList<QStringList> ChartTestFixture::reports(const QString& event) const
{
    QFile file(analytics.reportFilePath());
    QList<QStringList> found;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    for (const QByteArray& line : file.readAll().split('\n')) {
        QStringList fields = QString::fromUtf8(line).split(u'\t');
        // Fields are split at tabs: a time stamp, the event name, then "a" and "b" give {"a",
        // "b"}. The empty piece after the last line break has one field and is skipped.
        if (fields.size() >= 2 && fields.at(1) == event)
            found.append(fields.mid(2));
    }
    return found;
}

bool ChartTestFixture::openPolling(const ZRVelaPollingSession::QuestionPointer& question)
{
    session.addQuestion(question);
    session.setAllowSimulated(true);
    // The completion shares this value, so it can still write to it after a wait that timed out. 0
    // means no answer yet, 1 success and 2 failure.
    auto done = std::make_shared<std::atomic_int>(0);
    session.openPolling(question->guid(),
                        [done](bool success, const std::optional<ZRServiceError>&) { *done = success ? 1 : 2; });
    // A time-out and a refused opening both return false.
    return waitFor([&] { return done->load() != 0; }) && done->load() == 1;
}

void ChartTestFixture::closePolling()
{
    session.closePolling();
    EXPECT_TRUE(waitFor([&] { return !session.polling() && !session.isAnyTaskInProgress(); }));
}
