#include "AppKit/Storyboard.h"
#include "AppleScript/ZRScriptRunner.h"
#include "CompanionServices.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "Task Pane/ZRQuestionTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneWindowController.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kFirst = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
const QString kSecond = QStringLiteral("1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E");

QJsonObject choiceSlide(const QString& guid)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setHasCountdownTimer(true);
    return {{QStringLiteral("guid"), guid},
            {QStringLiteral("slideType"), QStringLiteral("MultiChoiceSlide")},
            {QStringLiteral("questionText"), QStringLiteral("Which colour?")},
            {QStringLiteral("answerText"), QStringLiteral("Red\rGreen\rBlue")},
            {QStringLiteral("questionXML"), ZRQuestionList({question}).xmlString()}};
}

// The companion's services with the fake PowerPoint answering over the message port: the
// presentation's questions come from a refresh, the selection from the fake when the task
// pane's window becomes active.
class TaskPaneEndToEndTest : public ::testing::Test, protected CompanionTestPlatform
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.isValid());
        ZRPowerPointMessenger& messenger = services.messenger();
        ASSERT_NE(messenger.messagePort(), nullptr);
        QJsonObject presentation = fake.state().value(QStringLiteral("presentation")).toObject();
        presentation.insert(
            QStringLiteral("slides"),
            QJsonArray{QJsonObject{{QStringLiteral("guid"), QStringLiteral("7C4A8D09CA3762AF61E59520943DC264")},
                                   {QStringLiteral("slideType"), QStringLiteral("PowerPoint")}},
                       choiceSlide(kFirst), choiceSlide(kSecond)});
        fake.updateState({{QStringLiteral("running"), true},
                          {QStringLiteral("useSocket"), false},
                          {QStringLiteral("messagePortPath"), messenger.messagePort()->socketPath()},
                          {QStringLiteral("presentation"), presentation},
                          {QStringLiteral("selectedSlides"), QJsonArray{2, 3}}});
        ASSERT_TRUE(services.proxy().runScript(ZRPowerPointMacros::refreshSlides(QStringLiteral("ZRToolbarRefresh"))));
        ASSERT_TRUE(QTest::qWaitFor([this] { return services.session().questions().size() == 2; }, 10000));
    }

    // The countdown the fake's presentation file holds for each slide.
    QList<int> countdowns() const
    {
        QList<int> times;
        const QJsonArray slides =
            fake.state().value(QStringLiteral("presentation")).toObject().value(QStringLiteral("slides")).toArray();
        for (const QJsonValue& slide : slides)
            times << slide.toObject().value(QStringLiteral("countdownTime")).toInt();
        return times;
    }

    FakePowerPoint fake{settings};
    ZRScriptRunner runner{settings.systemSettings(), logger};
    CompanionServices services{platform(&runner)};
};

TEST_F(TaskPaneEndToEndTest, TwoSlidesSelectedInPowerPointShowInThePaneAndTakeItsCountdown)
{
    auto window = controllerCast<ZRTaskPaneWindowController>(
        Storyboard::named(QStringLiteral("Main")).instantiateController(QStringLiteral("taskPaneWindow")));
    ASSERT_TRUE(window);
    auto* host = qobject_cast<ZRTaskPaneViewController*>(window->contentViewController());
    ASSERT_TRUE(host);
    window->showWindow();

    // Becoming active asks the fake for the selection, which it sends over the message port.
    const auto shown = [host] {
        const ZRQuestionTaskPaneViewController* pane = host->questionOptionsController();
        return pane && pane->isVisible() && pane->selectedQuestions() && pane->selectedQuestions()->count() == 2;
    };
    ASSERT_TRUE(QTest::qWaitFor(shown, 10000)) << fake.macroNames().join(u' ').toStdString();
    ZRQuestionTaskPaneViewController* pane = host->questionOptionsController();
    EXPECT_EQ(pane->findChild<QWidget*>(QStringLiteral("headerLabel"))->property("text").toString(),
              QStringLiteral("Multiple Slide Settings"));

    auto* timer = pane->findChild<QCheckBox*>(QStringLiteral("countdownTimerCheckbox"));
    ASSERT_TRUE(timer);
    QTest::mouseClick(timer, Qt::LeftButton);
    EXPECT_EQ(countdowns(), (QList<int>{0, 30, 30})) << "the timer was not added to both slides";
    auto* countdown = pane->findChild<QLineEdit*>(QStringLiteral("countdownTimeTextField"));
    ASSERT_TRUE(countdown);
    ASSERT_TRUE(countdown->isEnabled());
    ASSERT_TRUE(countdown->isVisible());
    countdown->setFocus();
    countdown->selectAll();
    QTest::keyClicks(countdown, QStringLiteral("45"));
    QTest::keyClick(countdown, Qt::Key_Return);

    EXPECT_EQ(countdowns(), (QList<int>{0, 45, 45}));
    for (const QString& guid : {kFirst, kSecond})
        EXPECT_EQ(services.session().question(hyphenatedUUIDRepresentation(guid))->countdownTime(), 45);
}

TEST_F(TaskPaneEndToEndTest, ARefreshAfterAChartEditKeepsTheEdit)
{
    auto window = controllerCast<ZRTaskPaneWindowController>(
        Storyboard::named(QStringLiteral("Main")).instantiateController(QStringLiteral("taskPaneWindow")));
    ASSERT_TRUE(window);
    auto* host = qobject_cast<ZRTaskPaneViewController*>(window->contentViewController());
    ASSERT_TRUE(host);
    window->showWindow();
    const auto shown = [host] {
        const ZRQuestionTaskPaneViewController* pane = host->questionOptionsController();
        return pane && pane->isVisible() && pane->selectedQuestions() && pane->selectedQuestions()->count() == 2;
    };
    ASSERT_TRUE(QTest::qWaitFor(shown, 10000)) << fake.macroNames().join(u' ').toStdString();
    ZRQuestionTaskPaneViewController* pane = host->questionOptionsController();
    const auto choose = [pane](const QString& name, int tag) {
        auto* box = pane->findChild<QComboBox*>(name);
        ASSERT_TRUE(box) << name.toStdString();
        box->setCurrentIndex(box->findData(tag));
        Q_EMIT box->activated(box->currentIndex());
    };
    choose(QStringLiteral("chartTypePopUpButton"), 2);
    choose(QStringLiteral("chartColorPopUpButton"), 2);
    const auto question = [this](const QString& guid) {
        return services.session().question(hyphenatedUUIDRepresentation(guid));
    };
    ASSERT_EQ(question(kFirst)->chartType(), ZRResultsChartType::pie);
    ASSERT_EQ(question(kFirst)->chartSettings().chartColorType(), ZRChartColorType::correctIncorrect);

    const qsizetype refreshes = fake.calls(QStringLiteral("sent")).size();
    ASSERT_TRUE(services.proxy().runScript(ZRPowerPointMacros::refreshSlides(QStringLiteral("ZRToolbarRefresh"))));
    // The refresh's slide data and its end have gone out; the companion has read them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls(QStringLiteral("sent")).size() >= refreshes + 3; }, 10000));
    QTest::qWait(500);
    for (const QString& guid : {kFirst, kSecond}) {
        EXPECT_EQ(question(guid)->chartType(), ZRResultsChartType::pie) << guid.toStdString();
        EXPECT_EQ(question(guid)->chartSettings().chartColorType(), ZRChartColorType::correctIncorrect)
            << guid.toStdString();
    }
}

} // namespace
