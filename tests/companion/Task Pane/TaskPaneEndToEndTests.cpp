/*
 * Runs the task pane against a fake PowerPoint that talks to the companion services over the
 * message port. SetUp() loads a presentation of one plain slide and two question slides, and a
 * refresh fills the session from it. The tests then show the pane, wait until a selection has
 * travelled from the fake to the pane's model, edit through the controls and read the result back
 * from the fake's slides, the session or both. Selections and refreshes arrive asynchronously, so
 * the tests poll with qWaitFor() rather than assume the data is there when a call returns.
 */
#include "AppKit/ColorWell.h"
#include "AppKit/Storyboard.h"
#include "AppleScript/ZRScriptRunner.h"
#include "CompanionServices.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Other Window Controllers/ZRDefinedColorsWindowController.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "Task Pane/ZRQuestionTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneWindowController.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Slide identifiers as the fake stores them, 32 hexadecimal digits without hyphens. The session is
// asked with the hyphenated form, so lookups there go through hyphenatedUUIDRepresentation().
const QString kFirst = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
const QString kSecond = QStringLiteral("1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E");

// Builds one question slide as the fake keeps it. countdownTime is left out, which countdowns()
// reads as 0, and the ten defined colours are all black so that a single edited colour stands out.
QJsonObject choiceSlide(const QString& guid)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setHasCountdownTimer(true);
    question->chartSettings().setDefinedColors(QList<QColor>(10, Qt::black));
    return {{QStringLiteral("guid"), guid},
            {QStringLiteral("slideType"), QStringLiteral("MultiChoiceSlide")},
            {QStringLiteral("questionText"), QStringLiteral("Which colour?")},
            {QStringLiteral("answerText"), QStringLiteral("Red\rGreen\rBlue")},
            {QStringLiteral("questionXML"), ZRQuestionList({question}).xmlString()}};
}

// Runs action once a modal window is up: from the queue, whether the window runs a loop of its
// own or has returned at once.
void whenModalShown(const std::function<void(QWidget*)>& action)
{
    // Looks again every 10 ms until a modal window is up. Each shot schedules the next, so it must
    // be started before the click that opens the window, which may not return until that window
    // closes.
    QTimer::singleShot(10, [action] {
        if (QWidget* window = QApplication::activeModalWidget())
            action(window);
        else
            whenModalShown(action);
    });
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
        // The first slide carries no question: it puts the questions at slide numbers 2 and 3 and
        // lets the tests see that edits leave it alone.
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
        // Brings the presentation's questions into the session. Three slides go in but only two
        // are questions, hence the count of 2.
        ASSERT_TRUE(services.proxy().runScript(ZRPowerPointMacros::refreshSlides(QStringLiteral("ZRToolbarRefresh"))));
        ASSERT_TRUE(QTest::qWaitFor([this] { return services.session().questions().size() == 2; }, 10000));
    }

    // The countdown the fake's presentation file holds for each slide.
    QList<int> countdowns() const
    {
        // One number per slide in presentation order; a slide without the key counts as 0, so the
        // plain slide still takes the first place.
        QList<int> times;
        const QJsonArray slides =
            fake.state().value(QStringLiteral("presentation")).toObject().value(QStringLiteral("slides")).toArray();
        for (const QJsonValue& slide : slides)
            times << slide.toObject().value(QStringLiteral("countdownTime")).toInt();
        return times;
    }

    // The fake's slide with this identifier, as the add-in keeps it.
    QJsonObject slide(const QString& guid) const
    {
        const QJsonArray slides =
            fake.state().value(QStringLiteral("presentation")).toObject().value(QStringLiteral("slides")).toArray();
        for (const QJsonValue& value : slides)
            if (value.toObject().value(QStringLiteral("guid")).toString() == guid)
                return value.toObject();
        return {};
    }

    // Reads the colours out of the slide's questionXML, so it shows what reached PowerPoint and
    // not what the session holds. A slide that yields no question gives an empty list, which is
    // why the test checks for ten colours before it indexes them.
    QList<QColor> definedColorsInPowerPoint(const QString& guid)
    {
        const ZRQuestionList list(slide(guid).value(QStringLiteral("questionXML")).toString(), logger);
        return list.questions().isEmpty() ? QList<QColor>{} : list.questions().first()->chartSettings().definedColors();
    }

    // Shows the task pane with PowerPoint's selection of the slide guid; the options pane, or null.
    ZRQuestionTaskPaneViewController* showPaneFor(int slideNumber, const QString& guid)
    {
        // The selection is set before the window is shown, because becoming active is what makes
        // the pane ask for it.
        fake.updateState({{QStringLiteral("selectedSlides"), QJsonArray{slideNumber}}});
        taskPane = controllerCast<ZRTaskPaneWindowController>(
            Storyboard::named(QStringLiteral("Main")).instantiateController(QStringLiteral("taskPaneWindow")));
        if (!taskPane)
            return nullptr;
        host = qobject_cast<ZRTaskPaneViewController*>(taskPane->contentViewController());
        taskPane->showWindow();
        return waitForSelection(guid) ? host->questionOptionsController() : nullptr;
    }

    // PowerPoint sends a new selection, as when the presenter clicks another slide.
    bool selectInPowerPoint(int slideNumber, const QString& guid)
    {
        // The state change only decides what the macro will report; the result is true once the
        // pane has taken the new selection over.
        fake.updateState({{QStringLiteral("selectedSlides"), QJsonArray{slideNumber}}});
        return services.proxy().runScript(ZRPowerPointMacros::sendSelectedSlides()) && waitForSelection(guid);
    }

    // Waits until the pane's model holds exactly one question and it is the very object the
    // session has for this guid. The comparison is by pointer, so an equal copy left from an
    // earlier refresh does not pass.
    bool waitForSelection(const QString& guid)
    {
        const QString identifier = hyphenatedUUIDRepresentation(guid);
        return QTest::qWaitFor(
            [this, identifier] {
                const ZRQuestionTaskPaneViewController* pane = host ? host->questionOptionsController() : nullptr;
                const auto selection = pane ? pane->selectedQuestions() : nullptr;
                return selection && selection->count() == 1
                    && selection->allQuestions().first() == services.session().question(identifier);
            },
            10000);
    }

    // These are built in this order and destroyed in reverse, which matters: runner is passed to
    // platform() for services, and taskPane goes before the services. host points to the content
    // controller of taskPane and is not owned here.
    FakePowerPoint fake{settings};
    ZRScriptRunner runner{settings.systemSettings(), logger};
    CompanionServices services{platform(&runner)};
    std::unique_ptr<ZRTaskPaneWindowController> taskPane;
    ZRTaskPaneViewController* host = nullptr;
};

TEST_F(TaskPaneEndToEndTest, TwoSlidesSelectedInPowerPointShowInThePaneAndTakeItsCountdown)
{
    // Both local names hide the fixture's members. showPaneFor() is not used here because it
    // selects one slide, while this test needs the two that SetUp() left selected.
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
    // The plain slide stays at 0 and both question slides take 30, the time they have when the
    // timer is switched on.
    EXPECT_EQ(countdowns(), (QList<int>{0, 30, 30})) << "the timer was not added to both slides";
    auto* countdown = pane->findChild<QLineEdit*>(QStringLiteral("countdownTimeTextField"));
    ASSERT_TRUE(countdown);
    ASSERT_TRUE(countdown->isEnabled());
    ASSERT_TRUE(countdown->isVisible());
    countdown->setFocus();
    // Selecting everything makes the typed 45 replace the 30; Return then ends the edit and sends
    // it.
    countdown->selectAll();
    QTest::keyClicks(countdown, QStringLiteral("45"));
    QTest::keyClick(countdown, Qt::Key_Return);

    EXPECT_EQ(countdowns(), (QList<int>{0, 45, 45}));
    for (const QString& guid : {kFirst, kSecond})
        EXPECT_EQ(services.session().question(hyphenatedUUIDRepresentation(guid))->countdownTime(), 45);
}

// A new selection replaces the model that owns "Add Result Slide" while it is open: the window
// goes with its model, and no result slide is inserted for either slide.
TEST_F(TaskPaneEndToEndTest, NewSelectionWhileAddResultSlideIsOpenInsertsNothing)
{
    ZRQuestionTaskPaneViewController* pane = showPaneFor(2, kFirst);
    ASSERT_TRUE(pane);
    auto* resultSlide = pane->findChild<QPushButton*>(QStringLiteral("resultSlideButton"));
    ASSERT_TRUE(resultSlide);
    // Becomes null when the window is destroyed, so the check after the wait reads its lifetime
    // without touching a dead object.
    QPointer<QWidget> window;
    bool selectedAnew = false;
    whenModalShown([&](QWidget* shown) {
        window = shown;
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Add Result Slide"));
        // Runs while the window is still open; selectInPowerPoint() returns true only after the
        // pane has the second slide's question.
        selectedAnew = selectInPowerPoint(3, kSecond);
    });
    // The button may lie below the scrolled part of the pane.
    resultSlide->click();

    ASSERT_TRUE(QTest::qWaitFor([&] { return selectedAnew; }, 15000));
    EXPECT_FALSE(window) << "the window outlived the selection it was opened for";
    // Gives a late insertion time to reach the fake before its absence is checked.
    QTest::qWait(50);
    EXPECT_FALSE(fake.macroNames().contains(QStringLiteral("InsertResultSlide")));
    EXPECT_FALSE(services.session().resultSlide(hyphenatedUUIDRepresentation(kFirst)));
    EXPECT_FALSE(services.session().resultSlide(hyphenatedUUIDRepresentation(kSecond)));
}

// A new selection arrives while the defined colours are open: Apply still writes them to the
// slide the window was opened for, and the newly selected slide keeps its own.
TEST_F(TaskPaneEndToEndTest, DefinedColoursApplyToTheSlideTheyWereOpenedForAfterANewSelection)
{
    ZRQuestionTaskPaneViewController* pane = showPaneFor(2, kFirst);
    ASSERT_TRUE(pane);
    // The presenter picks defined colours for the slide, which offers the window.
    auto* colourType = pane->findChild<QComboBox*>(QStringLiteral("chartColorPopUpButton"));
    ASSERT_TRUE(colourType);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the user,
    // so the test emits it to set off the pane's handler.
    colourType->setCurrentIndex(colourType->findData(1));
    Q_EMIT colourType->activated(colourType->currentIndex());
    auto* setColours = pane->findChild<QPushButton*>(QStringLiteral("setDefinedColorsButton"));
    ASSERT_TRUE(setColours && setColours->isVisible());
    const QList<QColor> secondColours = definedColorsInPowerPoint(kSecond);
    bool applied = false;
    whenModalShown([&](QWidget*) {
        ZRDefinedColorsWindowController* window = pane->definedColorsWindowController();
        // Leaving early keeps applied false, and the wait below then fails the test.
        if (!window || !window->isRunningModal() || !selectInPowerPoint(3, kSecond))
            return;
        // chartColor() counts from 1 and the stored list from 0, so colour 3 is read back as
        // at(2).
        window->chartColor(3)->setColor(Qt::magenta);
        window->colorChanged(window->chartColor(3));
        window->buttonClicked(window->applyButton());
        applied = true;
    });
    setColours->click();

    ASSERT_TRUE(QTest::qWaitFor([&] { return applied; }, 15000));
    const QList<QColor> firstColours = definedColorsInPowerPoint(kFirst);
    ASSERT_EQ(firstColours.size(), 10);
    EXPECT_EQ(firstColours.at(2), QColor(Qt::magenta)) << "the edit was lost";
    EXPECT_EQ(definedColorsInPowerPoint(kSecond), secondColours);
    // The controller may be released only once events have run, hence a wait and not a direct
    // check.
    EXPECT_TRUE(QTest::qWaitFor([pane] { return !pane->definedColorsWindowController(); }, 2000));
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
    // Picks an entry by the tag stored as its data. A failed ASSERT_TRUE here leaves just the
    // lambda; the test goes on to its next line.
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
    // The edit must be in the session before the refresh, otherwise the checks at the end would
    // prove nothing about keeping it.
    ASSERT_EQ(question(kFirst)->chartType(), ZRResultsChartType::pie);
    ASSERT_EQ(question(kFirst)->chartSettings().chartColorType(), ZRChartColorType::correctIncorrect);

    // Counted beforehand, because SetUp() and the selection have already sent messages; only the
    // growth by at least 3 belongs to this refresh.
    const qsizetype refreshes = fake.calls(QStringLiteral("sent")).size();
    ASSERT_TRUE(services.proxy().runScript(ZRPowerPointMacros::refreshSlides(QStringLiteral("ZRToolbarRefresh"))));
    // The refresh's slide data and its end have gone out; the companion has read them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls(QStringLiteral("sent")).size() >= refreshes + 3; }, 10000));
    // Sent does not mean handled: this lets the companion read the messages, which could overwrite
    // the edit, before the values are compared.
    QTest::qWait(500);
    for (const QString& guid : {kFirst, kSecond}) {
        EXPECT_EQ(question(guid)->chartType(), ZRResultsChartType::pie) << guid.toStdString();
        EXPECT_EQ(question(guid)->chartSettings().chartColorType(), ZRChartColorType::correctIncorrect)
            << guid.toStdString();
    }
}

} // namespace
