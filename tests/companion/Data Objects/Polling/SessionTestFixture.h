#pragma once

#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "PowerPoint Setup/ZRSlideData.h"
#include "RecordedMacros.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRFileSystem.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakeApplicationBundle.h"
#include "support/FakeWorkspace.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"
#include "support/RecordingScriptRunner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// What the add-in reports for one slide, with the fields a test sets by name.
struct SlideMessage {
    QString slideType = QStringLiteral("MultiChoiceSlide");
    QString guid = QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    QString questionText = QStringLiteral("Which one?");
    QStringList answers{QStringLiteral("Red"), QStringLiteral("Blue")};
    QString questionXML;
    QString optionsJson = QStringLiteral("{}");
    int chartCode = 0;
    int numberFormat = 0;
    int labelFormat = 0;
    bool liveCharting = false;
    int countdownTime = 0;
    int caiCount = 0;
    bool pictureSlide = false;
    bool readOnly = false;
    bool hasResponseCounter = false;
    bool hasPrompt = false;
    bool hasStats = false;
    bool hasCountdownSound = false;
    QString chartColorType = QStringLiteral("SCHEME");
    QString rgbColors;
    QString horizontalChartData;
    QString answerShapePosition;

    // The message text of the add-in's slide-data message.
    QString text() const;
    ZRSlideData record() const;
};

// Question XML holding one new question of the type.
QString questionXMLOfType(ZRQuestionType type);
// The hyphenated form of a bare identifier.
QString hyphenated(const QString& guid);

// A session on a recording runner over the companion's test platform, with usage reports started.
class SessionTestFixture : public ::testing::Test, protected CompanionTestPlatform
{
protected:
    SessionTestFixture();
    ~SessionTestFixture() override;

    // Through the messenger, as the add-in's slide-data message.
    void post(const SlideMessage& message);
    template <typename T, typename... Object>
    void post(const NotificationName<T>& name, Object&&... object)
    {
        center.post(name, std::forward<Object>(object)...);
    }
    QList<ZRPowerPointMacro> macros() const { return recordedMacros(runner.scripts()); }
    QStringList macroNames() const { return runner.macroNames(); }
    QStringList analyticsLines() const;
    bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);

    RecordingScriptRunner runner;
    std::unique_ptr<ZRPowerPointProxy> proxy;
    std::unique_ptr<ZRPowerPointPollingSession> session;
    std::unique_ptr<ZRPowerPointMessenger> messenger;
};
