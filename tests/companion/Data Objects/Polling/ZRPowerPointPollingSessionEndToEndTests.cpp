#include "FakePowerPoint.h"
#include "FakeWorkspace.h"
#include "NotificationCenter.h"
#include "RecordingLogger.h"
#include "ManualClock.h"
#include "WorkerDispatchQueue.h"
#include "ZRAnalyticsReporter.h"
#include "ZRChartGenerator.h"
#include "ZRHotSpotPlotGenerator.h"
#include "ZRMultipleChoiceQuestion.h"
#include "ZRPowerPointMacros.h"
#include "ZRPowerPointMessenger.h"
#include "ZRPowerPointPollingSession.h"
#include "ZRPowerPointProxy.h"
#include "ZRPowerPointUtility.h"
#include "ZRQuestionList.h"
#include "ZRScriptRunner.h"
#include "ZRSettingsController.h"
#include "ZRShortAnswerQuestion.h"
#include "ZRSimulatedPolling.h"
#include "ZRStringFunctions.h"
#include "ZRVelaWebService.h"
#include "ZRWordCloudGenerator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kChoiceGuid = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
const QString kTextGuid = QStringLiteral("1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E");

QString xmlOf(ZRQuestionType type)
{
    return ZRQuestionList({ZRQuestion::makeQuestion(type)}).xmlString();
}

// The session, proxy and messenger against the fake PowerPoint, which answers over the message
// port: its one thread keeps the messages of a refresh in order.
class SessionEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
        ASSERT_TRUE(fake.isValid());
        ASSERT_NE(messenger.messagePort(), nullptr);
        chartGenerator.setChartImagesDirectory(folder.filePath(QStringLiteral("Charts")));
        const QJsonArray slides{
            QJsonObject{{QStringLiteral("guid"), QStringLiteral("7C4A8D09CA3762AF61E59520943DC264")},
                        {QStringLiteral("slideType"), QStringLiteral("PowerPoint")}},
            QJsonObject{{QStringLiteral("guid"), kChoiceGuid},
                        {QStringLiteral("slideType"), QStringLiteral("MultiChoiceSlide")},
                        {QStringLiteral("questionText"), QStringLiteral("Which colour?")},
                        {QStringLiteral("answerText"), QStringLiteral("Red\rGreen\rBlue")},
                        {QStringLiteral("questionXML"), xmlOf(ZRQuestionType::multipleChoice)}},
            QJsonObject{{QStringLiteral("guid"), kTextGuid},
                        {QStringLiteral("slideType"), QStringLiteral("ShortAnswerSlide")},
                        {QStringLiteral("questionText"), QStringLiteral("One word?")},
                        {QStringLiteral("questionXML"), xmlOf(ZRQuestionType::shortAnswer)}}};
        QJsonObject presentation = fake.state().value(QStringLiteral("presentation")).toObject();
        presentation.insert(QStringLiteral("slides"), slides);
        fake.updateState({{QStringLiteral("running"), true},
                          {QStringLiteral("useSocket"), false},
                          {QStringLiteral("messagePortPath"), messenger.messagePort()->socketPath()},
                          {QStringLiteral("presentation"), presentation}});

        ZRPowerPointProxy::Services proxyServices;
        proxyServices.runner = &runner;
        proxyServices.utility = &utility;
        proxyServices.settings = &settings;
        proxyServices.workspace = &workspace;
        proxyServices.center = &center;
        proxyServices.logger = &logger;
        proxyServices.startSocketServer = [](int) { return true; };
        proxyServices.chartGenerator = &chartGenerator;
        proxyServices.wordCloudGenerator = &wordCloudGenerator;
        proxyServices.wordCloudFolder = folder.filePath(QStringLiteral("WordCloudImages"));
        proxy = std::make_unique<ZRPowerPointProxy>(proxyServices);

        ZRPowerPointPollingSession::Services services;
        services.proxy = proxy.get();
        services.settings = &settings;
        services.analyticsReporter = &analytics;
        services.hotSpotPlotGenerator = &hotSpotPlotGenerator;
        services.center = &center;
        services.logger = &logger;
        session = std::make_unique<ZRPowerPointPollingSession>(services, simulated, clock);
    }

    void TearDown() override
    {
        session.reset();
        proxy.reset();
    }

    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings{center};
    FakePowerPoint fake{settings};
    ZRPowerPointUtility utility{settings.systemSettings()};
    RecordingLogger logger;
    ZRScriptRunner runner{settings.systemSettings(), logger};
    FakeWorkspace workspace;
    ZRChartGenerator chartGenerator{logger};
    ZRWordCloudGenerator wordCloudGenerator;
    ZRHotSpotPlotGenerator hotSpotPlotGenerator{logger};
    ZRAnalyticsReporter analytics;
    QTemporaryDir portFolder;
    ZRPowerPointMessenger messenger{portFolder.path(), center, settings, analytics, logger};
    ManualClock clock;
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRSimulatedPolling simulated{center, webService, clock, 7};
    std::unique_ptr<ZRPowerPointProxy> proxy;
    std::unique_ptr<ZRPowerPointPollingSession> session;
};

TEST_F(SessionEndToEndTest, RefreshTurnsQuestionSlidesIntoQuestionsAndWritesThemBack)
{
    ASSERT_TRUE(proxy->runScript(ZRPowerPointMacros::refreshSlides(QStringLiteral("ZRToolbarRefresh"))));
    const auto written = [this] { return fake.macroNames().contains(QStringLiteral("AddChart")); };
    ASSERT_TRUE(QTest::qWaitFor(written, 10000)) << [this] {
        std::string text = "questions " + std::to_string(session->questions().size()) + "\n";
        for (const auto entries = logger.entries(); const auto& entry : entries)
            text += (entry.source + QStringLiteral(": ") + entry.message).toStdString() + "\n";
        for (const QJsonObject& call : fake.calls())
            text += QJsonDocument(call).toJson(QJsonDocument::Compact).toStdString() + "\n";
        return text;
    }();

    const auto choice = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(session->question(hyphenatedUUIDRepresentation(kChoiceGuid)));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->questionText(), QStringLiteral("Which colour?"));
    EXPECT_EQ(choice->answerCount(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<ZRShortAnswerQuestion>(session->question(hyphenatedUUIDRepresentation(kTextGuid))));
    EXPECT_EQ(session->questions().size(), 2);

    // The answers came with the slide, so the choice question's chart is drawn after the data.
    const QStringList names = fake.macroNames();
    const qsizetype refresh = names.indexOf(QStringLiteral("RefreshSlides"));
    EXPECT_EQ(names.mid(refresh), (QStringList{QStringLiteral("RefreshSlides"), QStringLiteral("UpdateQuestionXML"),
                                               QStringLiteral("UpdateQuestionXML"), QStringLiteral("AddChart")}));
    EXPECT_TRUE(session->questionsToUpdate().isEmpty());
}

} // namespace
