/*
 * Runs the conversion of beta add-in slides from end to end, from a fake presentation to questions
 * in a polling session. The test starts a macro through the proxy, the fake PowerPoint supplies
 * its slide data, and the converter turns the supported slides into questions and writes them back
 * through the slide content object. That object records drawing operations by name but passes
 * macros on to the fake, so the two kinds of output are checked separately. The message port, the
 * fake's state and the converter must all be in place before the first macro runs. The conversion
 * is finished when the progress display has been hidden.
 */
#include "Alerts/ZRProgressDisplayProtocol.h"
#include "AppleScript/ZRScriptRunner.h"
#include "Data Objects/Tessaron Conversion/ZRPowerPointSlideContentProtocol.h"
#include "Data Objects/Tessaron Conversion/ZRWebAddinBetaConverter.h"
#include "Foundation/MessagePort.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"
#include "support/RecordingLogger.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

// Runs the macros in the fake PowerPoint through the proxy and records the drawing operations.
class ProxySlideContent final : public ZRPowerPointSlideContentProtocol
{
public:
    explicit ProxySlideContent(ZRPowerPointProxy& proxy)
        : m_proxy(proxy)
    {
    }

    void updateQuestionData(const std::shared_ptr<ZRQuestion>&) override
    {
        record(QStringLiteral("updateQuestionData"));
    }
    void updateCountdownTimer(const std::shared_ptr<ZRQuestion>&) override
    {
        record(QStringLiteral("updateCountdownTimer"));
    }
    void updateCorrectAnswerIndicators(const std::shared_ptr<ZRQuestion>&) override
    {
        record(QStringLiteral("updateCorrectAnswerIndicators"));
    }
    // Nothing is drawn, so the returned number is a fixed 0.
    int updateWordCloud(const std::shared_ptr<ZRQuestion>&, bool, bool) override
    {
        record(QStringLiteral("updateWordCloud"));
        return 0;
    }
    void addInitialChart(const std::shared_ptr<ZRQuestion>&, bool) override
    {
        record(QStringLiteral("addInitialChart"));
    }
    void addResponsesOnly(const std::shared_ptr<ZRQuestion>&, const std::optional<ZRResults>&) override
    {
        record(QStringLiteral("addResponsesOnly"));
    }
    // The one operation that goes through to PowerPoint. It is not recorded here: macros show up
    // in the fake's own list.
    bool runScript(const ZRPowerPointMacro& macro) override { return m_proxy.runScript(macro); }

    // Returns a copy made under the lock, so the caller can compare it while another thread is
    // still recording.
    QStringList calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    void record(const QString& call)
    {
        std::lock_guard lock(m_mutex);
        m_calls << call;
    }

    // Held by reference, so the proxy has to outlive this object. The test declares the proxy
    // first for that reason.
    ZRPowerPointProxy& m_proxy;
    // Mutable so that the const reader can lock it too.
    mutable std::mutex m_mutex;
    QStringList m_calls;
};

class CountingProgressDisplay final : public ZRProgressDisplayProtocol
{
public:
    // Runs the work at once on the calling thread, with no window. The check matters because
    // calling an empty std::function throws.
    void showModalProgress(const QString&, std::function<void()> block) override
    {
        if (block)
            block();
    }
    void hideModalProgress() override { ++hides; }

    // Atomic because the waiting test reads it while the conversion may be raising it from another
    // thread.
    std::atomic<int> hides = 0;
};

// Builds one slide as the presentation reports it: common fields outside, and the add-in's own
// data nested under beta.
QJsonObject betaSlide(const QString& guid, const QString& text, const QJsonObject& beta)
{
    return {{QStringLiteral("guid"), guid},
            {QStringLiteral("slideType"), QStringLiteral("PowerPoint")},
            {QStringLiteral("questionText"), text},
            {QStringLiteral("beta"), beta}};
}

TEST(BetaConversionFromPowerPointTests, BetaSlidesOfThePresentationBecomeQuestionsWrittenBackByMacros)
{
    CompanionTestPlatform platform;
    NotificationCenter& center = platform.center;
    FakePowerPoint powerPoint(platform.settings);
    ASSERT_TRUE(powerPoint.isValid());
    const std::unique_ptr<ZRPowerPointMessenger> messenger = platform.makeMessenger();
    // Fatal because the port is dereferenced below to get its socket path.
    ASSERT_TRUE(messenger->messagePort());

    // Slides carry their GUID as 32 hex digits without hyphens. The session is asked for the
    // hyphenated form, so 0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D is looked up as
    // 0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D.
    const QString multipleChoice = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
    const QString shortAnswer = QStringLiteral("1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E");
    // Two convertible slides and one with a polling type that yields no question, so three slides
    // in give two questions out. The quotation marks in the first text check that escaping
    // survives the trip.
    const QJsonArray slides{
        betaSlide(multipleChoice, QStringLiteral("Which \"colour\"?"),
                  {{QStringLiteral("question"), QJsonObject{{QStringLiteral("chartType"), QStringLiteral("VERTICAL")}}},
                   {QStringLiteral("answers"),
                    QJsonArray{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")}},
                   {QStringLiteral("pollingType"), QStringLiteral("MULTIPLE_CHOICE")},
                   {QStringLiteral("chartType"), QStringLiteral("VERTICAL")}}),
        betaSlide(shortAnswer, QStringLiteral("One word?"),
                  {{QStringLiteral("pollingType"), QStringLiteral("SHORT_ANSWER")},
                   {QStringLiteral("chartType"), QStringLiteral("PIE")}}),
        betaSlide(QStringLiteral("2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E7F"), QStringLiteral("Where?"),
                  {{QStringLiteral("pollingType"), QStringLiteral("HOTSPOT")}}),
    };
    powerPoint.updateState({{QStringLiteral("running"), true},
                            {QStringLiteral("useSocket"), false},
                            {QStringLiteral("messagePortPath"), messenger->messagePort()->socketPath()},
                            {QStringLiteral("presentation"), QJsonObject{{QStringLiteral("slides"), slides}}}});

    ZRScriptRunner runner(platform.settings.systemSettings(), platform.logger);
    ZRPowerPointProxy proxy(platform.proxyServices(runner));
    ProxySlideContent content(proxy);
    CountingProgressDisplay progress;
    ZRVelaPollingSession session;
    ZRWebAddinBetaConverter converter(content, progress, session, center);

    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::sendBetaAddInSlideData()));
    // The conversion may still be under way when runScript returns, so the test keeps the event
    // loop turning until progress is hidden, for at most 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.hides == 1; }, 20000));

    // The cast gives null both for a missing question and for one of another type, so a single
    // check covers both.
    const auto question = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(
        session.question(QStringLiteral("0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D")));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->questionText(), QStringLiteral("Which \"colour\"?"));
    ASSERT_EQ(question->answerCount(), 3);
    EXPECT_EQ(question->answer(2)->text, QStringLiteral("Blue"));
    EXPECT_TRUE(session.question(QStringLiteral("1B2C3D4E-5F6A-7B8C-9D0E-1F2A3B4C5D6E")));
    EXPECT_EQ(session.questions().size(), 2);
    // Each question has its data written before anything is drawn. The multiple choice question
    // then gets a chart and the short answer question its responses.
    EXPECT_EQ(content.calls(),
              (QStringList{QStringLiteral("updateQuestionData"), QStringLiteral("addInitialChart"),
                           QStringLiteral("updateQuestionData"), QStringLiteral("addResponsesOnly")}));
    // The first macro is the test's own. AddTables belongs to the short answer question, as its
    // first parameter shows below, and the two requests for slide information come once the slides
    // have been changed.
    EXPECT_EQ(powerPoint.macroNames(),
              (QStringList{QStringLiteral("SendBetaAddInSlideData"), QStringLiteral("AddTables"),
                           QStringLiteral("SendCurrentSlideInfo"), QStringLiteral("SendSelectedSlides")}));
    EXPECT_EQ(
        powerPoint.calls(QStringLiteral("macro"))[1].value(QStringLiteral("parameters")).toArray().first().toString(),
        shortAnswer);
}

} // namespace
