#pragma once

#include "Charts/ZRChartImageSource.h"
#include "Charts/ZRChartViewController.h"
#include "Charts/ZRSharedChartImageSource.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class ZRLecternContentContainerViewController;

// A session that always runs live results and hands every live update to onLiveChart, on the
// engine's thread, as the Freestand session announces them.
class LiveChartSession final : public ZRVelaPollingSession
{
public:
    using ZRVelaPollingSession::ZRVelaPollingSession;
    ~LiveChartSession() override { shutdown(); }

    bool shouldStartLiveResults(const QuestionPointer& /*withQuestion*/) override { return true; }
    void updateLiveChartHandler(const QuestionPointer& chartQuestion) override;
    void setOnLiveChart(std::function<void(const QuestionPointer&)> onLiveChart);

private:
    std::mutex m_mutex;
    std::function<void(const QuestionPointer&)> m_onLiveChart;
};

// Pictures of generators of its own (so a draw still in flight when a test ends finds them),
// with every request recorded once its picture is drawn; a gate can hold the next chart request until the test lets it
// go.
class RecordingImageSource final : public ZRChartImageSource
{
public:
    struct Call {
        QString kind;
        int layout = -1;
        ZRChartValueFormatType valueFormat = ZRChartValueFormatType::percent;
        bool chartOption = false;
        bool showCorrect = false;
        QSizeF size;
    };

    RecordingImageSource();

    ZRChartPicture freestandChartImage(const ChartSetup& setup, const ZRResults& results, const ZRQuestion& question,
                                       bool chartOption, ZRChartValueFormatType valueFormat, bool showCorrectAnswers,
                                       double maxValue, double width, double height) override;
    QImage wordCloudImage(const ZRResults& results, const ZRQuestion& question, double width, double height) override;
    QImage displayPlotImage(const ZRHotSpotQuestion& question, const QList<ZRResponse>& responses,
                            bool showCorrectAreas) override;

    QList<Call> calls() const;
    int callCount() const;
    // The next chart request waits, once it has begun, until releaseGate().
    void closeGateForNextChart();
    bool heldAtGate() const;
    void releaseGate();

private:
    void record(const Call& call);

    RecordingLogger m_logger;
    ZRChartGenerator m_chartGenerator{m_logger};
    ZRWordCloudGenerator m_wordCloudGenerator;
    ZRHotSpotPlotGenerator m_plotGenerator{m_logger};
    ZRSharedChartImageSource m_source{m_chartGenerator, m_wordCloudGenerator, m_plotGenerator};
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<Call> m_calls;
    bool m_gateArmed = false;
    bool m_heldAtGate = false;
    bool m_gateOpen = true;
};

// A chart view, its container and table over a live session on a hand-moved clock, settings
// in a temporary file, usage reports read back from their file, and the real generators.
class ChartTestFixture : public ::testing::Test
{
protected:
    ChartTestFixture();
    ~ChartTestFixture() override;

    ZRChartViewController::Services services();
    // A window of the strip's chart-area size holding the controller; shown.
    QWidget* showInWindow(QWidget* controller);
    bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000);
    // Usage report lines of the event, their fields after the time stamp.
    QList<QStringList> reports(const QString& event) const;
    bool openPolling(const ZRVelaPollingSession::QuestionPointer& question);
    void closePolling();

    QTemporaryDir folder;
    ManualClock clock;
    NotificationCenter center;
    RecordingLogger logger;
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRSimulatedPolling simulated{center, webService, clock, 7};
    LiveChartSession session{center, simulated, clock, logger};
    ZRSettingsController settings{center};
    ZRAnalyticsReporter analytics;
    std::shared_ptr<RecordingImageSource> imageSource = std::make_shared<RecordingImageSource>();
    bool sessionRunning = false;
    std::unique_ptr<QWidget> window;
};
