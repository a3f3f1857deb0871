/*
 * Drives the result-slide window from the model's button to the macros that reach the fake
 * PowerPoint. The fixture gives the model a factory for the real window, opens it through the
 * model and lets a callback make the choices and close it. The tests then compare what was sent,
 * what the session recorded, what changed in the question and which defaults were stored. A last
 * test, without the fixture, checks that the chart codes of the window and the session agree.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSessionSupport.h"
#include "Other Window Controllers/ZRAddResultSlideWindowController.h"
#include "SelectedQuestionsFixture.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "support/WindowCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QTest>

#include <functional>

namespace {

using namespace TestQuestions;

// The same identifier in two spellings: the session is asked with kGuid, while the macro receives
// kSlideId, without hyphens and in upper case.
const QString kGuid = QStringLiteral("1a2b3c4d-0000-4e5f-8a9b-0c1d2e3f4a5b");
const QString kSlideId = QStringLiteral("1A2B3C4D00004E5F8A9B0C1D2E3F4A5B");

// QJsonValue::toString gives an empty string for a value that is not a string, so a number among
// the parameters would show up as empty here.
QStringList parameters(const QJsonObject& call)
{
    QStringList list;
    for (const auto& value : call.value(QStringLiteral("parameters")).toArray())
        list << value.toString();
    return list;
}

// The model's result-slide button with the real window, against the fake PowerPoint; the
// presenter's choices are made once the window runs.
class AddResultSlideWindowTest : public SelectedQuestionsFixture
{
protected:
    // The factory has to be in the services before the model is built from them. The model
    // receives the window's unique_ptr, so window only observes it. The question starts with
    // duringPolling, which lets a test tell whether the hide choice was applied.
    void SetUp() override
    {
        ASSERT_TRUE(fake.isValid());
        question->setQuestionText(QStringLiteral("Which \"one\"?"));
        question->setShowResults(ZRShowResultsType::duringPolling);
        ZRSelectedQuestions::Services services = modelServices();
        services.makeAddResultSlideWindow = [this]() -> std::unique_ptr<ZRAddResultSlideWindowProtocol> {
            auto made = std::make_unique<ZRAddResultSlideWindowController>(windowServices());
            window = made.get();
            return made;
        };
        session->addQuestion(question);
        model = std::make_unique<ZRSelectedQuestions>(services);
        model->addQuestion(question);
    }

    // The window gets plain pointers to objects of the base fixture. model belongs to the derived
    // class and is therefore destroyed before them.
    ZRAddResultSlideWindowController::Services windowServices()
    {
        return {proxy.get(), session.get(), &settings, &center, &logger};
    }

    // Opens the window through the model; act runs while it is modal and must close it.
    void openWindow(const std::function<void(ZRAddResultSlideWindowController&)>& act)
    {
        // The call returns while the window is still modal, which is why act can work on it
        // afterwards. A failed ASSERT leaves only this helper, and the calling test goes on.
        model->updateResultSlide();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isRunningModal());
        act(*window);
        EXPECT_FALSE(window->isRunningModal());
    }

    // The item is found by its text, so the order of the pop-up does not matter. An unknown text
    // gives index -1 and clears the selection.
    static void choose(ZRAddResultSlideWindowController& window, const QString& item, bool hide)
    {
        window.chartTypePopUpButton()->setCurrentIndex(window.chartTypePopUpButton()->findText(item));
        window.hideResultsCheckBox()->setChecked(hide);
    }

    int updates() const { return m_updates; }

    std::shared_ptr<ZRMultipleChoiceQuestion> question = choice(kGuid);
    std::unique_ptr<ZRSelectedQuestions> model;
    ZRAddResultSlideWindowController* window = nullptr;

private:
    // Counts from the construction of the fixture on, so clearCalls does not reset it and a
    // notification posted during SetUp would count too.
    ObserverToken m_token =
        center.addObserver(kUpdateTaskPaneNotification, [this](const Notification&) { ++m_updates; });
    int m_updates = 0;
};

TEST_F(AddResultSlideWindowTest, InsertRecordsTheResultSlideAfterPowerPointInsertedIt)
{
    // The stored default is the opposite of what the test chooses, so both the initial state of
    // the check box and the later write can be seen.
    settings.softwareSettings().setHideResultSlideResults(false);
    clearCalls();
    openWindow([](ZRAddResultSlideWindowController& w) {
        EXPECT_FALSE(w.hideResultsCheckBox()->isChecked());
        choose(w, QStringLiteral("Pie chart"), true);
        checkShownWindow(w.window());
        QTest::mouseClick(w.insertButton(), Qt::LeftButton);
    });

    // The slide has to be inserted before its chart can be updated. UpdateQuestionXML comes last
    // and is there because hiding was chosen; the next test expects none.
    EXPECT_EQ(macroNames(),
              (QStringList{QStringLiteral("InsertResultSlide"), QStringLiteral("UpdateResultSlideChart"),
                           QStringLiteral("UpdateQuestionXML")}));
    const QStringList inserted = parameters(macroCalls().first());
    EXPECT_EQ(inserted, (QStringList{kSlideId, powerPointEncodedString(QStringLiteral("Which \"one\"?"))}));
    EXPECT_EQ(parameters(macroCalls()[1]).value(1), QStringLiteral("3")) << "a pie chart";

    const std::optional<ZRResultSlideData> record = session->resultSlide(kGuid);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, (ZRResultSlideData{kGuid, ZRResultsChartTypeTag::pie, ZRResultsChartType::pie}));
    EXPECT_EQ(updates(), 1);
    EXPECT_TRUE(model->selectedQuestionHasResultSlide());

    EXPECT_EQ(question->showResults(), ZRShowResultsType::hide);
    EXPECT_FALSE(question->showsResults());
    // The tick is also kept as the default for later openings.
    EXPECT_TRUE(settings.softwareSettings().hideResultSlideResults());
    EXPECT_FALSE(window->window()->isVisible());
}

TEST_F(AddResultSlideWindowTest, InsertWithoutHidingLeavesTheQuestionAndTheNextOpeningShowsTheDefault)
{
    settings.softwareSettings().setHideResultSlideResults(true);
    openWindow([](ZRAddResultSlideWindowController& w) {
        EXPECT_TRUE(w.hideResultsCheckBox()->isChecked());
        choose(w, QStringLiteral("Doughnut chart"), false);
        QTest::mouseClick(w.insertButton(), Qt::LeftButton);
    });
    EXPECT_EQ(question->showResults(), ZRShowResultsType::duringPolling);
    EXPECT_FALSE(macroNames().contains(QStringLiteral("UpdateQuestionXML")));
    EXPECT_FALSE(settings.softwareSettings().hideResultSlideResults());
    EXPECT_EQ(session->resultSlide(kGuid)->chartType, ZRResultsChartType::doughnut);

    // The second opening starts from a question without a result slide, as the first one did.
    session->removeResultSlide(kGuid);
    openWindow([](ZRAddResultSlideWindowController& w) {
        EXPECT_FALSE(w.hideResultsCheckBox()->isChecked()) << "the stored default";
        EXPECT_EQ(w.chartTypePopUpButton()->currentText(), QStringLiteral("Doughnut chart")) << "the last choice";
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
    });
}

TEST_F(AddResultSlideWindowTest, FailedInsertRecordsNothing)
{
    failMacro(QStringLiteral("InsertResultSlide"));
    clearCalls();
    openWindow([](ZRAddResultSlideWindowController& w) {
        choose(w, QStringLiteral("Pie chart"), true);
        QTest::mouseClick(w.insertButton(), Qt::LeftButton);
    });
    // After the failed insert no chart or question macro may follow, and the ticked box must not
    // change the question: it keeps duringPolling.
    EXPECT_EQ(macroNames(), QStringList{QStringLiteral("InsertResultSlide")});
    EXPECT_EQ(session->resultSlide(kGuid), std::nullopt);
    EXPECT_EQ(updates(), 0);
    EXPECT_EQ(question->showResults(), ZRShowResultsType::duringPolling);
    EXPECT_TRUE(logger.contains(QStringLiteral("Unable to insert the result slide of question ") + kGuid, {},
                                ZRLogLevel::error));
}

TEST_F(AddResultSlideWindowTest, CancelChangesNothing)
{
    clearCalls();
    // Choices are made before cancelling so that the test shows they are dropped.
    openWindow([](ZRAddResultSlideWindowController& w) {
        choose(w, QStringLiteral("Pie chart"), true);
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(macroCalls().isEmpty());
    EXPECT_EQ(session->resultSlide(kGuid), std::nullopt);
    EXPECT_EQ(updates(), 0);
}

// The window's own tags differ from the codes sent to PowerPoint: pie has tag 2 here, but the
// chart macro above receives 3. A tag other than 1 or 2 falls back to the vertical chart.
TEST(AddResultSlideWindowChartTypes, TagsGiveTheChartAndTheRecordReadsBackAsThatChart)
{
    EXPECT_EQ(ZRAddResultSlideWindowController::chartType(2), ZRResultsChartType::pie);
    EXPECT_EQ(ZRAddResultSlideWindowController::chartType(1), ZRResultsChartType::doughnut);
    for (const int other : {0, 3, -1, 9})
        EXPECT_EQ(ZRAddResultSlideWindowController::chartType(other), ZRResultsChartType::vertical) << other;

    // Empty services are enough, since only the contents of the pop-up are read and nothing is
    // inserted.
    ZRAddResultSlideWindowController window({});
    QComboBox* popUp = window.chartTypePopUpButton();
    ASSERT_EQ(popUp->count(), 3);
    // Each item goes from its tag to a chart type, on to the add-in's code and back, and must end
    // as the same type.
    for (int i = 0; i < popUp->count(); ++i) {
        SCOPED_TRACE(popUp->itemText(i).toStdString());
        const ZRResultsChartType type = ZRAddResultSlideWindowController::chartType(popUp->itemData(i).toInt());
        // What the session makes of the add-in's code when it rebuilds its table.
        EXPECT_EQ(
            ZRPowerPointPollingSessionSupport::chartTypeForTag(ZRAddResultSlideWindowController::chartTypeTag(type)),
            type);
    }
    EXPECT_EQ(ZRAddResultSlideWindowController::kWindowNibName, QStringLiteral("AddResultSlideWindow"));
}

} // namespace
