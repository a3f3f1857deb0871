/*
 * Tests the question options pane by itself: questions are built in memory and handed to the pane
 * as a selection, its widgets are worked, and the outcome is read from the questions, the widgets
 * and the macros the fake recorded. The first part checks which sections, titles and values a
 * selection brings up, the middle what edits store and send, and the rest how open edits end, how
 * notifications redraw and whether labels fit. show() sets the selection and then empties the
 * macro record, so a test that calls it again starts counting afresh.
 */
#include "AppKit/ColorWell.h"
#include "AppKit/WindowController.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Other Window Controllers/ZRDefinedColorsWindowController.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "SelectedQuestionsFixture.h"
#include "Task Pane/ZRQuestionTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "support/WindowCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <thread>

#include <functional>
#include <vector>

namespace {

// Hyphenated lower-case identifiers, the form the questions are made with; slideId() turns them
// into the form the macros take. A name does not bind the kind of slide: kJoin also serves as a
// second hotspot.
const QString kChoiceA = QStringLiteral("0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d");
const QString kChoiceB = QStringLiteral("1b2c3d4e-5f6a-7b8c-9d0e-1f2a3b4c5d6e");
const QString kText = QStringLiteral("2c3d4e5f-6a7b-8c9d-0e1f-2a3b4c5d6e7f");
const QString kCloud = QStringLiteral("3d4e5f6a-7b8c-9d0e-1f2a-3b4c5d6e7f80");
const QString kNumeric = QStringLiteral("4e5f6a7b-8c9d-0e1f-2a3b-4c5d6e7f8091");
const QString kSpot = QStringLiteral("5f6a7b8c-9d0e-1f2a-3b4c-5d6e7f8091a2");
const QString kJoin = QStringLiteral("6a7b8c9d-0e1f-2a3b-4c5d-6e7f8091a2b3");
const QString kLeader = QStringLiteral("7b8c9d0e-1f2a-3b4c-5d6e-7f8091a2b3c4");

// For example, 0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d becomes 0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D. The
// copy is needed because remove() changes the string in place.
QString slideId(const QString& guid)
{
    return QString(guid).remove(u'-').toUpper();
}

// A choice question that has a chart as far as the pane can tell: a chart type other than unknown
// makes it show the chart settings instead of the offer to add a chart.
std::shared_ptr<ZRMultipleChoiceQuestion> chartedChoice(const QString& guid, int answers = 3)
{
    auto question = TestQuestions::choice(guid, answers);
    question->setChartType(ZRResultsChartType::vertical);
    return question;
}

class QuestionPaneTest : public SelectedQuestionsFixture
{
protected:
    QuestionPaneTest()
    {
        // Asks for the view here so that a test can look up controls even before it has made a
        // selection. This class does not show the pane, it only gives it a size.
        pane.view();
        pane.resize(ZRQuestionTaskPaneViewController::kDefaultWidth, 900);
    }

    // Clears the record last, so macroCalls() and macroNames() afterwards hold only what came
    // after the selection was set.
    void show(const QList<std::shared_ptr<ZRQuestion>>& questions)
    {
        model = select(questions);
        pane.setSelectedQuestions(model);
        clearCalls();
    }

    // Finds a control by object name. EXPECT_TRUE is used because a fatal ASSERT cannot stand in a
    // function that returns a value; a missing name is reported and null comes back.
    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        T* found = pane.findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    // isVisibleTo() asks whether the control would be seen if the pane were shown; isVisible()
    // would be false for everything while the pane is off screen.
    bool shown(const QString& name) const { return control(name)->isVisibleTo(&pane); }

    // Types the text into the field and ends the edit with Return.
    void enter(const QString& field, const QString& text)
    {
        auto* edit = control<QLineEdit>(field);
        edit->selectAll();
        // The field is emptied with a key press first, so an empty text also counts as an edit by
        // the user and not just as Return on the old value.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Sets the entry whose data is tag, then emits activated() by hand: Qt sends that signal only
    // when a user picks an entry, so setCurrentIndex() alone does not raise it.
    void choose(const QString& popUp, int tag)
    {
        auto* box = control<QComboBox>(popUp);
        box->setCurrentIndex(box->findData(tag));
        Q_EMIT box->activated(box->currentIndex());
    }

    // The base class holds center, settings and proxy, so they outlive the pane. proxy is looked
    // up when a macro runs, not when the pane is built.
    ZRQuestionTaskPaneViewController pane{
        {&center, &settings, [this](const ZRPowerPointMacro& macro) { return proxy->runScript(macro); }}};
    std::shared_ptr<ZRSelectedQuestions> model;
};

// --- What each selection shows -------------------------------------------------------------------

struct VisibilityCase {
    const char* name;
    // A function rather than a list, so the questions are made inside the running test and not
    // while the cases are registered.
    std::function<QList<std::shared_ptr<ZRQuestion>>()> questions;
    const char* header;
    std::vector<const char*> visible;
    std::vector<const char*> hidden;
};

class PaneVisibilityTest : public QuestionPaneTest, public ::testing::WithParamInterface<VisibilityCase>
{};

TEST_P(PaneVisibilityTest, ShowsTheSectionsAndControlsOfTheSelection)
{
    const VisibilityCase& c = GetParam();
    show(c.questions());
    EXPECT_EQ(control<QLabel>(QStringLiteral("headerLabel"))->text(), QString::fromLatin1(c.header));
    for (const char* name : c.visible)
        EXPECT_TRUE(shown(QString::fromLatin1(name))) << name << " hidden";
    for (const char* name : c.hidden)
        EXPECT_FALSE(shown(QString::fromLatin1(name))) << name << " shown";
    EXPECT_TRUE(macroCalls().isEmpty()) << "a redraw ran macros";
}

// The lists follow the number and kind of the slides. With three answers choice3AnswerGroup is
// there and choice4AnswerGroup is not; with two slides the header turns general, and the parts
// that belong to one slide, such as the correct answer and the result slide, go.
INSTANTIATE_TEST_SUITE_P(
    Selections, PaneVisibilityTest,
    ::testing::Values(
        VisibilityCase{"OneMultipleChoice",
                       [] { return QList<std::shared_ptr<ZRQuestion>>{chartedChoice(kChoiceA)}; },
                       "Multiple Choice",
                       {"anonymousCheckbox", "pointValueContainer", "answerLabelView",
                        "multipleChoiceCorrectAnswerContainer", "choice1AnswerGroup", "choice3AnswerGroup",
                        "correctAnswerIndicatorCheckbox", "countdownTimerContainerView", "showResultsView",
                        "chartTypeContainer", "chartLabelsContainer", "chartValueContainer", "chartColorsContainer",
                        "resultSlideContainer", "showAdvancedScoringCheckbox", "firstResponseOnlyCheckbox"},
                       {"choice4AnswerGroup", "choice1PointGroup", "multipleSelectCorrectAnswerContainer",
                        "keywordContainerView", "scoringSettingsContainer", "hotSpotContainerView",
                        "joinInfoOptionsContainer", "addChartContainer", "scoringOptionContainerView",
                        "itemsToDisplayContainer", "requireAllCorrectCheckbox"}},
        VisibilityCase{"MultipleChoiceWithoutAChart",
                       [] {
                           auto question = TestQuestions::choice(kChoiceA);
                           // Chart type unknown stands for a slide without a chart: the pane then
                           // offers addChartContainer in place of the type, label and value
                           // settings.
                           question->setChartType(ZRResultsChartType::unknown);
                           return QList<std::shared_ptr<ZRQuestion>>{question};
                       },
                       "Multiple Choice",
                       {"addChartContainer", "resultSlideContainer"},
                       {"chartTypeContainer", "chartLabelsContainer", "chartValueContainer"}},
        VisibilityCase{"TwoMultipleChoice",
                       [] {
                           return QList<std::shared_ptr<ZRQuestion>>{chartedChoice(kChoiceA), chartedChoice(kChoiceB)};
                       },
                       "Multiple Slide Settings",
                       {"answerLabelView", "chartTypeContainer", "countdownTimerContainerView"},
                       {"multipleChoiceCorrectAnswerContainer", "resultSlideContainer", "showAdvancedScoringCheckbox",
                        "scoringSettingsContainer"}},
        VisibilityCase{"OneNumeric",
                       [] { return QList<std::shared_ptr<ZRQuestion>>{TestQuestions::numeric(kNumeric)}; },
                       "Numeric",
                       {"scoringOptionLabel", "scoringOptionContainerView", "correctValueTextField"},
                       {"rangeView", "multipleChoiceCorrectAnswerContainer", "chartTypeContainer", "answerLabelView",
                        "keywordContainerView"}},
        VisibilityCase{"OneHotSpot",
                       [] { return QList<std::shared_ptr<ZRQuestion>>{TestQuestions::hotSpot(kSpot)}; },
                       "Hotspot",
                       {"hotSpotContainerView", "countdownTimerContainerView"},
                       {"chartColorsContainer", "chartValueContainer", "chartTypeContainer", "addChartContainer"}},
        VisibilityCase{"OneWordCloud",
                       [] { return QList<std::shared_ptr<ZRQuestion>>{TestQuestions::shortAnswer(kCloud, true)}; },
                       "Word Cloud",
                       {"keywordContainerView", "wordCloudCaseSensitiveCheckbox", "convertToShortAnswerContainer",
                        "requireAllCorrectCheckbox"},
                       {"caseSensitiveCheckbox", "convertToWordCloudContainer", "addChartContainer"}},
        VisibilityCase{"ShortAnswerAndHotSpot",
                       [] {
                           // Mixed kinds bring one settings group per kind present, while the
                           // containers that edit a single slide, for keywords and hotspots, stay
                           // hidden.
                           return QList<std::shared_ptr<ZRQuestion>>{TestQuestions::shortAnswer(kText),
                                                                     TestQuestions::hotSpot(kSpot)};
                       },
                       "Multiple Slide Settings",
                       {"scoringSettingsContainer", "shortAnswerSettingsContainer", "hotSpotSettingsContainer",
                        "otherSettingsContainer", "caseSensitiveCheckbox", "convertToWordCloudContainer"},
                       {"multipleChoiceSettingsContainer", "wordCloudSettingsContainer",
                        "numericResponseSettingsContainer", "keywordContainerView", "hotSpotContainerView"}},
        VisibilityCase{"JoinAndLeaderSlides",
                       [] {
                           // The pane neither scores nor times these two kinds, so the points,
                           // countdown and chart groups must go while the options of both kinds
                           // stand side by side.
                           return QList<std::shared_ptr<ZRQuestion>>{TestQuestions::joinSlide(kJoin),
                                                                     TestQuestions::participantLeader(kLeader)};
                       },
                       "Multiple Slide Settings",
                       {"joinInfoOptionsContainer", "itemsToDisplayContainer", "revealAnimationContainer"},
                       {"anonymousCheckbox", "pointValueContainer", "countdownTimerContainerView", "showResultsView",
                        "chartContainerGroup1", "chartContainerGroup2", "correctAnswerIndicatorCheckbox"}}),
    [](const ::testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.name); });

TEST_F(QuestionPaneTest, AFreshPaneShowsNoSectionUntilItHasASelection)
{
    // isHidden() and not isVisible(): the pane itself is off screen, so only the explicit hidden
    // flag tells whether a section would appear.
    for (QWidget* child : control(QStringLiteral("stackView"))->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(child->isHidden()) << child->objectName().toStdString();
}

TEST_F(QuestionPaneTest, SectionTitlesCountTheSlidesOfEachKind)
{
    // Both slides can be scored, so that title counts 2, while each kind has its own count of 1,
    // which also drops the plural.
    show({TestQuestions::shortAnswer(kText), TestQuestions::hotSpot(kSpot)});
    EXPECT_EQ(control<QLabel>(QStringLiteral("scoringSettingsLabel"))->text(),
              QStringLiteral("Scoring Settings (2 Slides)"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("shortAnswerSettingsLabel"))->text(),
              QStringLiteral("Short Answer (1 Slide)"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("hotSpotSettingsLabel"))->text(), QStringLiteral("Hotspot (1 Slide)"));
}

TEST_F(QuestionPaneTest, CorrectAnswerButtonsAreTitledByTheBulletStyle)
{
    const auto question = chartedChoice(kChoiceA);
    // The first and the tenth button are checked although the question has three answers, so
    // titles do not depend on the answer count. Style 0 numbers from 1 and style 1 from 0, which
    // makes the tenth 10 or 9; style 7 gives the same capital letters as style 2.
    for (const auto& [style, first, last] : {std::tuple{0, "1", "10"}, std::tuple{1, "0", "9"}, std::tuple{2, "A", "J"},
                                             std::tuple{3, "a", "j"}, std::tuple{7, "A", "J"}}) {
        question->setBulletStyle(style);
        show({question});
        EXPECT_EQ(control<QRadioButton>(QStringLiteral("correctAnswer1CorrectRadioButton"))->text(),
                  QString::fromLatin1(first))
            << style;
        EXPECT_EQ(control<QRadioButton>(QStringLiteral("correctAnswer10CorrectRadioButton"))->text(),
                  QString::fromLatin1(last))
            << style;
    }
}

TEST_F(QuestionPaneTest, DifferingValuesShowAsMixedAndAClickNeverLeavesAMixedBox)
{
    const auto a = chartedChoice(kChoiceA);
    const auto b = chartedChoice(kChoiceB);
    // Only a is anonymous and only a has the timer, so both boxes are mixed; the times 20 and 30
    // differ, so the field is empty. It is still enabled, because one of the slides has a timer.
    a->setAnonymous(true);
    a->setCountdownTime(20);
    b->setCountdownTime(30);
    a->setHasCountdownTimer(true);
    show({a, b});
    auto* anonymous = control<QCheckBox>(QStringLiteral("anonymousCheckbox"));
    EXPECT_EQ(anonymous->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("countdownTimeTextField"))->text().isEmpty());
    EXPECT_EQ(control<QCheckBox>(QStringLiteral("countdownTimerCheckbox"))->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(control(QStringLiteral("countdownTimeTextField"))->isEnabled());

    // A mixed box goes to checked and takes both questions with it. Tristate is then off, so the
    // next click goes to unchecked and not back to mixed.
    QTest::mouseClick(anonymous, Qt::LeftButton);
    EXPECT_EQ(anonymous->checkState(), Qt::Checked);
    EXPECT_FALSE(anonymous->isTristate());
    EXPECT_TRUE(a->anonymous());
    EXPECT_TRUE(b->anonymous());
    QTest::mouseClick(anonymous, Qt::LeftButton);
    EXPECT_EQ(anonymous->checkState(), Qt::Unchecked);
    EXPECT_FALSE(a->anonymous());
}

TEST_F(QuestionPaneTest, ARedrawRunsNoMacroEvenWithAdvancedScoring)
{
    const auto question = chartedChoice(kChoiceA);
    question->setShowAdvancedScoring(true);
    // Ten points together with advanced scoring would expose a redraw that writes: filling a
    // control from code must not run the pane's edit path.
    question->setCorrectPoints(10);
    show({question, chartedChoice(kChoiceB)});
    pane.updateUI();
    show({question});
    pane.updateUI();
    EXPECT_TRUE(macroCalls().isEmpty());
    EXPECT_EQ(question->correctPoints(), 10) << "a redraw wrote the points";
}

TEST_F(QuestionPaneTest, SwitchingAdvancedScoringMovesPointsOnlyForTheAnswersThereAre)
{
    const auto question = chartedChoice(kChoiceA, 3);
    show({question});
    auto* advanced = control<QCheckBox>(QStringLiteral("showAdvancedScoringCheckbox"));
    // The first click turns advanced scoring on and the second turns it off again, so both
    // directions are tried on a question with only three answers. Neither may leave an error in
    // the log.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(advanced, Qt::LeftButton);
        EXPECT_EQ(question->showAdvancedScoring(), click == 0);
    }
    for (const RecordingLogger::Entry& entry : logger.entries())
        EXPECT_NE(entry.level, ZRLogLevel::error) << entry.message.toStdString();
}

// --- Edits and what reaches PowerPoint ------------------------------------------------------------

TEST_F(QuestionPaneTest, TheCountdownIsClampedAndWrittenIntoEverySelectedSlide)
{
    const auto a = chartedChoice(kChoiceA);
    const auto b = chartedChoice(kChoiceB);
    a->setHasCountdownTimer(true);
    b->setHasCountdownTimer(true);
    show({a, b});
    // The field takes three digits: "1000" is typed as "100".
    for (const auto& [typed, stored] : {std::pair{"30", 30}, std::pair{"0", 1}, std::pair{"1000", 100}}) {
        // 30 is stored as it is and 0 is raised to 1, the smallest time taken. The field is
        // compared too, because it must show the stored value and not the typed one.
        enter(QStringLiteral("countdownTimeTextField"), QString::fromLatin1(typed));
        EXPECT_EQ(a->countdownTime(), stored) << typed;
        EXPECT_EQ(b->countdownTime(), stored) << typed;
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("countdownTimeTextField"))->text(), QString::number(stored));
    }
    const QList<QJsonObject> calls = macroCalls();
    ASSERT_GE(calls.size(), 2);
    // The slides are written in the order of the selection, so the first call is for kChoiceA. The
    // macro takes the identifier without hyphens and the time as text.
    EXPECT_EQ(calls.at(0).value(QStringLiteral("name")).toString(), QStringLiteral("AddCountdownTimer"));
    EXPECT_EQ(calls.at(0).value(QStringLiteral("parameters")).toArray(),
              (QJsonArray{slideId(kChoiceA), QStringLiteral("0"), QStringLiteral("30")}));
    // Three edits of two slides each make 3 x 2 = 6 calls of either macro.
    EXPECT_EQ(macroNames().count(QStringLiteral("AddCountdownTimer")), 6);
    EXPECT_EQ(macroNames().count(QStringLiteral("UpdateQuestionXML")), 6);

    clearCalls();
    // Ends an edit without a number: nothing is sent and the field goes back to the stored 100.
    enter(QStringLiteral("countdownTimeTextField"), QStringLiteral("-"));
    EXPECT_TRUE(macroCalls().isEmpty()) << "a text that is no number was stored";
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("countdownTimeTextField"))->text(), QStringLiteral("100"));
}

TEST_F(QuestionPaneTest, PointsAreClampedAndAFieldShowsTheStoredValueAfterEditing)
{
    const auto a = chartedChoice(kChoiceA);
    show({a});
    for (const auto& [typed, stored, shownText] :
         {std::tuple{"7.5", 7.5, "7.5"}, std::tuple{"20000", 10000.0, "10000"}, std::tuple{"", 10000.0, "10000"}}) {
        // 7.5 is kept, 20000 is cut to 10000, and an empty text stores nothing, so the 10000 from
        // the pass before comes back. The order of the cases matters for that last one.
        enter(QStringLiteral("correctPointValueTextField"), QString::fromLatin1(typed));
        EXPECT_DOUBLE_EQ(a->correctPoints(), stored) << typed;
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("correctPointValueTextField"))->text(),
                  QString::fromLatin1(shownText));
    }
    // Two slides of different points: the field stays empty after an edit that stored nothing.
    const auto b = chartedChoice(kChoiceB);
    // Makes the two slides differ, so the field has no common value to fall back on.
    b->setIncorrectPoints(3);
    show({a, b});
    enter(QStringLiteral("incorrectPointValueTextField"), QString());
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("incorrectPointValueTextField"))->text().isEmpty());
    EXPECT_TRUE(macroCalls().isEmpty());
}

TEST_F(QuestionPaneTest, TheFormatterRefusesKeystrokesItsFieldDoesNotTake)
{
    const auto question = chartedChoice(kChoiceA);
    question->setHasCountdownTimer(true);
    show({question});
    auto* countdown = control<QLineEdit>(QStringLiteral("countdownTimeTextField"));
    countdown->clear();
    // The a is refused and the 4 would be a fourth digit, which leaves 123.
    QTest::keyClicks(countdown, QStringLiteral("12a34"));
    EXPECT_EQ(countdown->text(), QStringLiteral("123"));
    auto* points = control<QLineEdit>(QStringLiteral("correctPointValueTextField"));
    points->clear();
    // The minus sign is refused and so is a second decimal, so -2.55 comes out as 2.5.
    QTest::keyClicks(points, QStringLiteral("-2.55"));
    EXPECT_EQ(points->text(), QStringLiteral("2.5"));
}

TEST_F(QuestionPaneTest, PopUpsWriteTheirValueAndTheColourPopUpOffersCorrectOnly)
{
    const auto a = chartedChoice(kChoiceA);
    show({a});
    choose(QStringLiteral("chartColorPopUpButton"), 3);
    EXPECT_EQ(a->chartSettings().chartColorType(), ZRChartColorType::correctOnly);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("chartColorPopUpButton"))->currentData().toInt(), 3);
    const QList<QJsonObject> pushes = fake.calls(QStringLiteral("macro"));
    // Searches from the back for the latest UpdateQuestionXML, since the record may hold other
    // macros after it.
    const auto push = std::find_if(pushes.rbegin(), pushes.rend(), [](const QJsonObject& call) {
        return call.value(QStringLiteral("name")).toString() == QStringLiteral("UpdateQuestionXML");
    });
    ASSERT_NE(push, pushes.rend());
    EXPECT_EQ(push->value(QStringLiteral("parameters")).toArray().at(6).toString(), QStringLiteral("CORRECTONLY"));

    choose(QStringLiteral("showResultsPopUpButton"), 2);
    EXPECT_EQ(a->showResults(), ZRShowResultsType::hide);
    choose(QStringLiteral("chartTypePopUpButton"), 2);
    EXPECT_EQ(a->chartType(), ZRResultsChartType::pie);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("chartTypePopUpButton"))->currentData().toInt(), 2);
}

TEST_F(QuestionPaneTest, TheAnimationPopUpTakesUnknownTagsAsTheFirstEffectAndGuardsThePreview)
{
    const auto leader = TestQuestions::participantLeader(kLeader);
    show({leader});
    auto* preview = control<QPushButton>(QStringLiteral("previewButton"));
    // Preview depends on the effect: none has nothing to play, so the button is off until an
    // effect such as wipe is picked.
    choose(QStringLiteral("animationsPopUpButton"), 0);
    EXPECT_EQ(leader->animationEffect(), QMAnimationEffect::none);
    EXPECT_FALSE(preview->isEnabled());
    choose(QStringLiteral("animationsPopUpButton"), 2);
    EXPECT_EQ(leader->animationEffect(), QMAnimationEffect::wipe);
    EXPECT_TRUE(preview->isEnabled());
    clearCalls();
    QTest::mouseClick(preview, Qt::LeftButton);
    EXPECT_EQ(macroNames(), QStringList{QStringLiteral("PreviewAnimation")});
}

TEST_F(QuestionPaneTest, TheHotSpotButtonsActOnlyOnASingleHotSpotSlide)
{
    show({TestQuestions::hotSpot(kSpot)});
    QTest::mouseClick(control<QPushButton>(QStringLiteral("insertSpotButton")), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(QStringLiteral("clearSpotsButton")), Qt::LeftButton);
    const QList<QJsonObject> calls = macroCalls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.at(0).value(QStringLiteral("name")).toString(), QStringLiteral("AddHotSpotAreaToSlide"));
    EXPECT_EQ(calls.at(0).value(QStringLiteral("parameters")).toArray(), QJsonArray{slideId(kSpot)});
    EXPECT_EQ(calls.at(1).value(QStringLiteral("name")).toString(), QStringLiteral("ClearHotSpotAreasFromSlide"));

    show({TestQuestions::hotSpot(kSpot), TestQuestions::hotSpot(kJoin)});
    auto* insert = control<QPushButton>(QStringLiteral("insertSpotButton"));
    // Emitted directly, so the handler runs whatever the button's state; with two slides selected
    // it is the handler that must do nothing.
    Q_EMIT insert->clicked();
    EXPECT_TRUE(macroCalls().isEmpty());
}

TEST_F(QuestionPaneTest, ARadioButtonMakesItsAnswerTheOnlyCorrectOne)
{
    const auto question = chartedChoice(kChoiceA);
    show({question});
    auto* second = control<QRadioButton>(QStringLiteral("correctAnswer2CorrectRadioButton"));
    QTest::mouseClick(second, Qt::LeftButton);
    // The second click goes to the answer that is already correct and must leave it so. Buttons
    // count from 1 and answers() from 0, so button 2 sets at(1).
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(second->isChecked()) << "a click on the correct answer turned it off";
    EXPECT_TRUE(question->answers().at(1).correct);
    QTest::mouseClick(control<QRadioButton>(QStringLiteral("correctAnswer3CorrectRadioButton")), Qt::LeftButton);
    EXPECT_FALSE(second->isChecked());
    EXPECT_FALSE(question->answers().at(1).correct);
    EXPECT_TRUE(question->answers().at(2).correct);
    EXPECT_TRUE(control(QStringLiteral("clearCorrectAnswerButton"))->isEnabled());
}

TEST_F(QuestionPaneTest, ClearingTheLastJoinOptionPutsTheBoxesBackAndWritesNothing)
{
    // With clickers off the channel box is hidden, and with the QR code and the channel cleared
    // the join code is the only option left. This is set before show(), so that the pane draws
    // with it.
    settings.softwareSettings().setClickerSupportEnabled(false);
    const auto join = TestQuestions::joinSlide(kJoin);
    join->setJoinCode(true);
    join->setQRCode(false);
    join->setClickerChannel(false);
    show({join});
    auto* joinCode = control<QCheckBox>(QStringLiteral("joinCodeCheckbox"));
    EXPECT_TRUE(joinCode->isChecked());
    // The click would leave the join slide with no option at all, so the pane undoes it: the box
    // is checked again, the question keeps its join code and no macro runs.
    QTest::mouseClick(joinCode, Qt::LeftButton);
    EXPECT_TRUE(joinCode->isChecked());
    EXPECT_TRUE(join->joinCode());
    EXPECT_TRUE(macroCalls().isEmpty());
    EXPECT_FALSE(shown(QStringLiteral("clickerChannelCheckbox")));
}

TEST_F(QuestionPaneTest, ANumericValueThatDoesNotReadChangesNothing)
{
    const auto question = TestQuestions::numeric(kNumeric);
    question->setScoringMethod(ZRNumericScoringMethod::range);
    question->setMinValue(2);
    question->setMaxValue(8);
    show({question});
    // A lone minus sign may start a number but is not one, so the edit is dropped and the field
    // shows 2 again.
    enter(QStringLiteral("minimumValueTextField"), QStringLiteral("-"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("minimumValueTextField"))->text(), QStringLiteral("2"));
    // A minimum above the maximum pulls the maximum along: 10 against 8 stores 10 for both, which
    // keeps the range from turning round.
    enter(QStringLiteral("minimumValueTextField"), QStringLiteral("10"));
    EXPECT_EQ(question->minValue(), 10);
    EXPECT_EQ(question->maxValue(), 10);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("maximumValueTextField"))->text(), QStringLiteral("10"));

    question->setScoringMethod(ZRNumericScoringMethod::exactValue);
    question->setCorrectValue(4);
    show({question});
    enter(QStringLiteral("correctValueTextField"), QStringLiteral("-"));
    EXPECT_EQ(question->scoringMethod(), ZRNumericScoringMethod::exactValue);
    EXPECT_EQ(question->correctValue(), 4);
    // Unlike a text that does not read, an empty one is a meaningful edit: it takes the correct
    // value away and sets the scoring method to none.
    enter(QStringLiteral("correctValueTextField"), QString());
    EXPECT_EQ(question->scoringMethod(), ZRNumericScoringMethod::none);
}

TEST_F(QuestionPaneTest, DefinedColoursGoToTheSlidesSelectedWhenTheWindowOpened)
{
    const auto opened = chartedChoice(kChoiceA);
    const auto later = chartedChoice(kChoiceB);
    opened->chartSettings().setDefinedColors(QList<QColor>(10, Qt::black));
    later->chartSettings().setDefinedColors(QList<QColor>(10, Qt::black));
    const QList<QColor> laterColours = later->chartSettings().definedColors();
    show({opened});
    QTest::mouseClick(control<QPushButton>(QStringLiteral("setDefinedColorsButton")), Qt::LeftButton);
    // The click returns while the window is still up, so the test can go on working in it;
    // isRunningModal() confirms that state.
    ZRDefinedColorsWindowController* window = pane.definedColorsWindowController();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isRunningModal());
    // PowerPoint stays usable: the presenter selects another slide meanwhile.
    pane.setSelectedQuestions(select({later}));
    window->chartColor(3)->setColor(Qt::magenta);
    window->colorChanged(window->chartColor(3));
    window->buttonClicked(window->applyButton());
    EXPECT_EQ(opened->chartSettings().definedColors().at(2), QColor(Qt::magenta));
    EXPECT_EQ(later->chartSettings().definedColors(), laterColours);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !pane.definedColorsWindowController(); }, 2000))
        << "the window was kept after its colours were applied";
}

// --- Ending an edit ------------------------------------------------------------------------------

class EndEditingTest : public QuestionPaneTest
{
protected:
    // Puts the pane in a real, shown window and asks for it to be active: keyboard focus, which
    // these tests move from field to field, needs both.
    EndEditingTest()
    {
        (new QVBoxLayout(&window))->addWidget(&pane);
        window.show();
        window.activateWindow();
    }
    // The pane is the fixture's, not the window's.
    ~EndEditingTest() override { pane.setParent(nullptr); }

    // Counts ended countdown edits: with one slide selected and its timer on, each one runs the
    // macro once.
    int countdownRuns() const { return int(macroNames().count(QStringLiteral("AddCountdownTimer"))); }

    // Declared in the derived class, so it is destroyed before the base's pane. Qt deletes a
    // widget's children along with it, hence the detaching in the destructor: the pane is a member
    // and must not be deleted that way.
    QWidget window;
};

TEST_F(EndEditingTest, FocusLeavingUnchangedTextAndReturnEachEndTheEditOnce)
{
    const auto question = chartedChoice(kChoiceA);
    question->setHasCountdownTimer(true);
    question->setCountdownTime(30);
    show({question});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* countdown = control<QLineEdit>(QStringLiteral("countdownTimeTextField"));
    auto* points = control<QLineEdit>(QStringLiteral("correctPointValueTextField"));

    countdown->setFocus();
    // Leaving the field ends the edit even though nothing was typed, and runs the macro once.
    points->setFocus();
    EXPECT_EQ(countdownRuns(), 1) << "leaving the unchanged text did not end the edit once";

    countdown->setFocus();
    QTest::keyClick(countdown, Qt::Key_Return);
    EXPECT_EQ(countdownRuns(), 2);
    // Return has already ended this edit, so the later loss of focus must not end it again; the
    // count stays at 2.
    points->setFocus();
    EXPECT_EQ(countdownRuns(), 2) << "the edit that Return ended ended again";
}

TEST_F(EndEditingTest, AnEditOpenWhenTheSelectionChangesLandsOnTheSlidesItWasTypedFor)
{
    const auto typedFor = chartedChoice(kChoiceA);
    const auto next = chartedChoice(kChoiceB);
    typedFor->setHasCountdownTimer(true);
    next->setHasCountdownTimer(true);
    next->setCountdownTime(60);
    show({typedFor});
    auto* countdown = control<QLineEdit>(QStringLiteral("countdownTimeTextField"));
    countdown->setFocus();
    countdown->clear();
    QTest::keyClicks(countdown, QStringLiteral("45"));

    // The edit is still open with 45 in the field. The pane has to end it against the old
    // selection before it takes the new one; in the other order the 45 would land on the next
    // slide in place of its 60.
    pane.setSelectedQuestions(select({next}));
    EXPECT_EQ(typedFor->countdownTime(), 45);
    EXPECT_EQ(next->countdownTime(), 60);
    EXPECT_EQ(countdown->text(), QStringLiteral("60"));
}

TEST_F(EndEditingTest, ACheckBoxCommitsTheOpenEditFirstAndAButtonDoesNot)
{
    const auto question = chartedChoice(kChoiceA);
    show({question});
    auto* points = control<QLineEdit>(QStringLiteral("correctPointValueTextField"));
    points->setFocus();
    points->clear();
    QTest::keyClicks(points, QStringLiteral("5"));
    // Emitting the signal leaves the focus in the field, so only the button's own handler could
    // commit the edit, and it does not.
    Q_EMIT control<QPushButton>(QStringLiteral("resultSlideButton"))->clicked();
    EXPECT_NE(question->correctPoints(), 5);
    // The check box does commit: one click stores both the typed 5 and the new anonymous value.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("anonymousCheckbox")), Qt::LeftButton);
    EXPECT_EQ(question->correctPoints(), 5);
    EXPECT_TRUE(question->anonymous());
}

// --- Notifications -------------------------------------------------------------------------------

TEST_F(QuestionPaneTest, TheUpdateNotificationRedrawsOnTheMainThread)
{
    const auto question = chartedChoice(kChoiceA);
    show({question});
    // Changing the question directly draws nothing, so 77 can reach the field only through the
    // notification.
    question->setCountdownTime(77);
    // The thread is joined before the wait, and qWaitFor() then runs the main thread's events,
    // among them the queued redraw.
    std::thread([this] { center.post(kUpdateTaskPaneNotification); }).join();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return control<QLineEdit>(QStringLiteral("countdownTimeTextField"))->text() == QStringLiteral("77"); },
        2000));
}

TEST_F(QuestionPaneTest, ClickersTurnedOffTakeTheChannelOffAJoinSlideWhenTheReceiverChanges)
{
    settings.softwareSettings().setClickerSupportEnabled(true);
    const auto join = TestQuestions::joinSlide(kJoin);
    join->setJoinCode(true);
    join->setClickerChannel(true);
    show({join});
    EXPECT_TRUE(shown(QStringLiteral("clickerChannelCheckbox")));

    // The setting must be off before the notification is posted, as it decides whether the channel
    // stays on the slide.
    settings.softwareSettings().setClickerSupportEnabled(false);
    center.post(kNotificationRemotePollStateChanged, ZRRemotePollState::none);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !join->clickerChannel(); }, 10000));
    EXPECT_FALSE(shown(QStringLiteral("clickerChannelCheckbox")));
    // Only the channel goes: the join code stays, and the changed slide is sent to PowerPoint with
    // AddJoinInfoSlide.
    EXPECT_TRUE(join->joinCode());
    EXPECT_TRUE(macroNames().contains(QStringLiteral("AddJoinInfoSlide")));
}

// --- The look -------------------------------------------------------------------------------------

struct LookCase {
    const char* name;
    std::function<QList<std::shared_ptr<ZRQuestion>>()> questions;
};

class PaneLookTest : public QuestionPaneTest, public ::testing::WithParamInterface<LookCase>
{};

TEST_P(PaneLookTest, EveryLabelFitsAtTheDefaultWidth)
{
    // Uses a window and a pane of its own, apart from the fixture's pane, because the check needs
    // the pane laid out as the content of a shown window.
    WindowController window;
    auto* host = new ZRQuestionTaskPaneViewController(
        {&center, &settings, [this](const ZRPowerPointMacro& macro) { return proxy->runScript(macro); }});
    window.setContentViewController(host);
    host->setSelectedQuestions(select(GetParam().questions()));
    // The test is about kDefaultWidth, so the size is set before the window is shown and the
    // labels are measured at that width.
    window.window()->resize(ZRQuestionTaskPaneViewController::kDefaultWidth, 760);
    window.showWindow();
    checkShownWindow(window.window());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PaneLookTest,
    ::testing::Values(
        LookCase{"MultipleChoice",
                 [] {
                     // Four answers and a countdown that is switched on bring up more rows than
                     // the three answers used elsewhere, which gives the check more labels to
                     // measure.
                     auto question = chartedChoice(kChoiceA, 4);
                     question->setHasCountdownTimer(true);
                     question->setCountdownTime(30);
                     return QList<std::shared_ptr<ZRQuestion>>{question};
                 }},
        LookCase{"Numeric", [] { return QList<std::shared_ptr<ZRQuestion>>{TestQuestions::numeric(kNumeric)}; }},
        LookCase{"HotSpot", [] { return QList<std::shared_ptr<ZRQuestion>>{TestQuestions::hotSpot(kSpot)}; }}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

} // namespace
