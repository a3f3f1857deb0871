/*
 * Drives the editing of correct answers in the chart view, from the button click that fetches the
 * record of the last polled question, through the editors for each question type, to the save sent
 * on leaving. A scripted gateway supplies the record and keeps the saves, while scripted session
 * data decides whether there is anything to ask for. Each edit must reach both the question shown
 * and the fetched record, and the save carries that record. Set the gateway's record before
 * editing starts, then use startEditing() and leaveEditing() as a pair, because the same button
 * does both.
 */
#include "AppKit/ImageView.h"
#include "ChartQuestions.h"
#include "ChartTestFixture.h"
#include "Charts/ZRChartScenes.h"
#include "Correct Answers/ZRCorrectAnswerContainerViewController.h"
#include "Correct Answers/ZRCorrectAnswerControlContainerViewController.h"
#include "Correct Answers/ZRHotSpotRectangleView.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRHotspotCorrectAnswerViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsViewController.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKUI/ZRClickableView.h"
#include "ZKWebService/ZRGatewayAPIWebService.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"
#include "support/ScriptedAlertResponder.h"
#include "support/ScriptedGatewayWebService.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

// The running session and its last polled question, as a test sets them.
class ScriptedMobileResponses final : public ZRMobileResponsesWebServiceProtocol
{
public:
    // Each call returns the member's present value, so a test can end the session or the poll by
    // resetting it while the chart view is alive.
    std::optional<ZRVXSession> currentSession() const override { return session; }
    std::optional<ZRVXQuestion> currentQuestion() const override { return question; }
    std::optional<ZRVXSession> recentSession() const override { return std::nullopt; }
    int connectionCount() const override { return 0; }
    void createSession(CreateSessionCompletion completion) override { completion(std::nullopt, std::nullopt); }

    // S-1 and Q-1 are the ids that the result requests and saves are checked against.
    std::optional<ZRVXSession> session = ZRVXSession{u"S-1"_s, u"Lecture"_s, {}, std::nullopt};
    std::optional<ZRVXQuestion> question = ZRVXQuestion{u"Q-1"_s};
};

const QString kAlertRetrieving = u"Error retrieving last polled question"_s;
const QString kAlertSaving = u"Error setting correct answer"_s;

class CorrectAnswerEditingTest : public ChartTestFixture
{
protected:
    CorrectAnswerEditingTest()
    {
        sessionRunning = true;
        // This is the source of the 5.0 points expected below whenever an answer is marked
        // correct.
        settings.softwareSettings().setFreestandCorrectPoints(5);
    }
    // The chart view goes before the services it was given.
    ~CorrectAnswerEditingTest() override { window.reset(); }

    // The chart view over the gateway in a shown window, showing the question (polled as Q-1).
    ZRChartViewController& show(const std::shared_ptr<ZRQuestion>& question,
                                ZRGatewayAPIWebServiceProtocol* gatewayService = nullptr)
    {
        // The question, the polled question and record() all use Q-1. A record with another id is
        // refused, as RecordOfAnotherQuestionIsDropped shows.
        question->setQuestionId(u"Q-1"_s);
        ZRChartViewController::Services withEditing = services();
        withEditing.mobileResponses = &mobileResponses;
        withEditing.gateway = gatewayService ? gatewayService : &gateway;
        withEditing.logger = &logger;
        withEditing.background = &drawQueue;
        // Ownership passes to the window in showInWindow(). m_chart is a plain pointer and must
        // not be used after the window is reset.
        m_chart = ZRChartScenes::makeChartView(withEditing).release();
        showInWindow(m_chart);
        // The count is taken before the question is set, so a draw that finishes early is still
        // noticed by the wait below.
        const int before = imageSource->callCount();
        m_chart->setChartQuestion(question);
        m_chart->reloadChart();
        // Short-answer and numeric questions are not waited for. If one asked for no picture, the
        // wait would run its full ten seconds and fail.
        if (question->questionType() != ZRQuestionType::shortAnswer
            && question->questionType() != ZRQuestionType::numericResponse) {
            EXPECT_TRUE(waitFor([&] { return imageSource->callCount() > before; }));
        }
        return *m_chart;
    }

    void clickCorrectAnswers()
    {
        ASSERT_TRUE(m_chart->correctAnswersButton()->isVisible());
        QTest::mouseClick(m_chart->correctAnswersButton(), Qt::LeftButton);
    }

    // Starts editing and waits for the record.
    void startEditing()
    {
        clickCorrectAnswers();
        // The record arrives after the click, so edit mode is waited for. A failed ASSERT here
        // ends this helper but not the test that called it.
        ASSERT_TRUE(waitFor([&] { return m_chart->editMode(); }));
    }

    // Leaves editing and waits for every save to be answered.
    void leaveEditing()
    {
        clickCorrectAnswers();
        // Edit mode must end with the click itself, before the gateway has answered the save.
        EXPECT_FALSE(m_chart->editMode());
        EXPECT_TRUE(waitFor([&] { return gateway.pendingCompletions() == 0; }));
        // One more pass of the event loop delivers what the completions may have queued for the
        // view.
        QCoreApplication::processEvents();
    }

    ZRResultsQuestion record(int answers = 0) const
    {
        ZRResultsQuestion record;
        record.questionId = u"Q-1"_s;
        // The ids count from zero and the texts from one: record(3) gives A0 to A2 with "Answer 1"
        // to "Answer 3", the texts choiceQuestion() uses. No answer starts out correct.
        for (int i = 0; i < answers; ++i)
            record.answers.append({u"A%1"_s.arg(i), u"Answer %1"_s.arg(i + 1), false});
        return record;
    }

    QList<ZRClickableView*> answerAreas() const
    {
        QList<ZRClickableView*> areas;
        for (auto* area : m_chart->multipleChoiceCorrectAnswerViewController()->findChildren<ZRClickableView*>()) {
            // isHidden() tells whether the area itself was hidden, whatever the state of its
            // parents. The tests index this list by answer number, so it relies on the areas being
            // found in answer order.
            if (!area->isHidden())
                areas.append(area);
        }
        return areas;
    }

    ScriptedGatewayWebService gateway;
    ScriptedMobileResponses mobileResponses;
    ScriptedAlertResponder alerts;
    ZRChartViewController* m_chart = nullptr;
    // Last: a draw still running when a test ends finishes before the test is gone.
    WorkerDispatchQueue drawQueue{u"chart draws"_s};
};

TEST_F(CorrectAnswerEditingTest, MultipleChoiceBarsMarkTheCorrectAnswerAndTheSaveCarriesIt)
{
    gateway.setRecord(record(3));
    auto question = choiceQuestion(u"mc"_s, {3, 5, 2});
    ZRChartViewController& chart = show(question);
    const auto choice = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(question);

    startEditing();
    ASSERT_EQ(gateway.resultsRequests().size(), 1);
    EXPECT_EQ(gateway.resultsRequests().first().sessionId, u"S-1"_s);
    EXPECT_EQ(gateway.resultsRequests().first().questionId, u"Q-1"_s);
    EXPECT_FALSE(chart.multipleChoiceCorrectAnswerContainerView()->isHidden());
    // While editing, the chart colours show the correct answers alone. After leaving with a
    // correct answer set they change to correctIncorrect, checked at the end.
    EXPECT_EQ(question->chartSettings().chartColorType(), ZRChartColorType::correctOnly);
    ASSERT_TRUE(waitFor([&] { return answerAreas().size() == 3; }));

    QTest::mouseClick(answerAreas().at(1), Qt::LeftButton);
    // One click changes the question and the fetched record together, before anything is sent.
    EXPECT_TRUE(choice->answer(1)->correct);
    EXPECT_TRUE(chart.lastResultsQuestion()->answers.at(1).correct);
    EXPECT_EQ(chart.lastResultsQuestion()->points, 5.0);
    // Unmarking the only correct answer leaves nothing to score.
    QTest::mouseClick(answerAreas().at(1), Qt::LeftButton);
    EXPECT_FALSE(choice->hasCorrectAnswer());
    EXPECT_EQ(chart.lastResultsQuestion()->points, std::nullopt);
    // Read before the click, so the redraw caused by it cannot be missed.
    const int drawsBefore = imageSource->callCount();
    QTest::mouseClick(answerAreas().at(2), Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return imageSource->callCount() > drawsBefore; }));

    leaveEditing();
    // Three clicks give one save, sent on leaving with the final state: the second answer unmarked
    // again and the third marked.
    ASSERT_EQ(gateway.saves().size(), 1);
    const ScriptedGatewayWebService::Save save = gateway.saves().first();
    EXPECT_EQ(save.kind, u"multipleChoice"_s);
    EXPECT_EQ(save.sessionId, u"S-1"_s);
    EXPECT_EQ(save.record.points, 5.0);
    EXPECT_EQ(save.record.answers.at(0).correct, false);
    EXPECT_EQ(save.record.answers.at(1).correct, false);
    EXPECT_EQ(save.record.answers.at(2).correct, true);
    // The id comes from the fetched record and must survive the editing, since it ties the mark to
    // the stored answer.
    EXPECT_EQ(save.record.answers.at(2).id, u"A2"_s);
    EXPECT_EQ(question->chartSettings().chartColorType(), ZRChartColorType::correctIncorrect);
    EXPECT_TRUE(chart.multipleChoiceCorrectAnswerContainerView()->isHidden());
    EXPECT_TRUE(alerts.alerts().isEmpty());
    EXPECT_FALSE(chart.correctAnswersButton()->isChecked());
}

// The fetched record stays unchanged, so leaving has nothing to send. Without a correct answer the
// chart goes to the defined colours instead of correctIncorrect.
TEST_F(CorrectAnswerEditingTest, LeavingWithoutAChangeSendsNothingAndNoCorrectAnswerDrawsDefinedColours)
{
    gateway.setRecord(record(2));
    auto question = choiceQuestion(u"mc"_s, {1, 1});
    show(question);
    startEditing();
    leaveEditing();
    EXPECT_TRUE(gateway.saves().isEmpty());
    EXPECT_EQ(question->chartSettings().chartColorType(), ZRChartColorType::defined);
}

TEST_F(CorrectAnswerEditingTest, HotSpotRectanglesAreAddedClearedAndSavedAsFractions)
{
    gateway.setRecord(record());
    auto question = hotSpotQuestion(u"hs"_s, folder.filePath(u"hotspot.png"_s));
    ZRChartViewController& chart = show(question);
    ZRHotspotCorrectAnswerViewController* overlay = chart.hotspotCorrectAnswerViewController();
    ASSERT_NE(overlay, nullptr);

    startEditing();
    EXPECT_FALSE(chart.hotspotCorrectAnswerContainerView()->isHidden());
    ZRHotspotCorrectAnswerControlsViewController* controls =
        chart.correctAnswerControlsViewController()->hotspotCorrectAnswerControlsViewController();
    ASSERT_NE(controls, nullptr);
    // This first rectangle is the correct area that hotSpotQuestion() put on the question. It is
    // waited for because the overlay may fill after editing begins.
    ASSERT_TRUE(waitFor([&] { return overlay->hotspotRectangles().size() == 1; }));
    const QSizeF shown = overlay->imageSize();
    // The overlay has to match the picture as drawn in the view, not the 800 x 600 file, or its
    // rectangles would sit in the wrong place.
    EXPECT_EQ(shown, QSizeF(chart.chartImageView()->imageRect().size()));

    QTest::mouseClick(controls->addHotspotButton(), Qt::LeftButton);
    ASSERT_EQ(overlay->hotspotRectangles().size(), 2);
    EXPECT_TRUE(overlay->hotspotRectangles().last()->selected());
    ASSERT_TRUE(chart.lastResultsQuestion()->correctAnswerRectangles.has_value());
    // Adding one area writes the whole set to the record, including the one that was there before.
    EXPECT_EQ(chart.lastResultsQuestion()->correctAnswerRectangles->size(), 2);
    EXPECT_EQ(chart.lastResultsQuestion()->points, 5.0);

    QTest::mouseClick(controls->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(overlay->hotspotRectangles().isEmpty());
    // Clearing leaves no value at all in the record, not an empty list, and takes the points away
    // with it.
    EXPECT_EQ(chart.lastResultsQuestion()->correctAnswerRectangles, std::nullopt);
    EXPECT_EQ(chart.lastResultsQuestion()->points, std::nullopt);

    QTest::mouseClick(controls->addHotspotButton(), Qt::LeftButton);
    leaveEditing();
    ASSERT_EQ(gateway.saves().size(), 1);
    const ZRResultsQuestion saved = gateway.saves().first().record;
    EXPECT_EQ(gateway.saves().first().kind, u"hotSpot"_s);
    ASSERT_TRUE(saved.correctAnswerRectangles.has_value());
    ASSERT_EQ(saved.correctAnswerRectangles->size(), 1);
    const QRectF fraction = saved.correctAnswerRectangles->first();
    // A new rectangle starts in the middle: 0.4 on either side and 0.2 across make 1. On a picture
    // of 800 x 600 that would be 160 x 120 at (320, 240). The tolerance leaves room for rounding
    // to the size shown.
    EXPECT_NEAR(fraction.x(), 0.4, 0.01);
    EXPECT_NEAR(fraction.y(), 0.4, 0.01);
    EXPECT_NEAR(fraction.width(), 0.2, 0.01);
    EXPECT_NEAR(fraction.height(), 0.2, 0.01);
    EXPECT_EQ(saved.points, 5.0);
    // The question keeps the area, in the coordinates of the picture shown.
    const auto hotSpot = std::dynamic_pointer_cast<ZRHotSpotQuestion>(question);
    ASSERT_EQ(hotSpot->groups().size(), 1);
    EXPECT_EQ(hotSpot->groups().first().groupType, 2);
    EXPECT_TRUE(chart.hotspotCorrectAnswerContainerView()->isHidden());
}

TEST_F(CorrectAnswerEditingTest, NumericValueTypedBeforeLeavingIsSavedAndShownBelowTheChart)
{
    gateway.setRecord(record());
    auto question = textQuestion(ZRQuestionType::numericResponse, u"nr"_s, 3);
    ZRChartViewController& chart = show(question);

    startEditing();
    EXPECT_FALSE(chart.correctAnswerControlsContainerView()->isHidden());
    ZRNumericResponseCorrectAnswerControlsViewController* numeric =
        chart.correctAnswerControlsViewController()->numericResponseCorrectAnswerControlsViewController();
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(numeric->numericResponseQuestion(), question);
    numeric->valueTextField()->setFocus();
    // No Enter key is sent after the digits, so leaving must itself pick up the text still in the
    // field.
    QTest::keyClicks(numeric->valueTextField(), u"12.5"_s);

    leaveEditing();
    ASSERT_EQ(gateway.saves().size(), 1);
    EXPECT_EQ(gateway.saves().first().kind, u"numeric"_s);
    // The record holds a range, so an exact value is stored with both ends equal.
    EXPECT_EQ(gateway.saves().first().record.correctNumericAnswer, std::pair(12.5, 12.5));
    EXPECT_EQ(gateway.saves().first().record.points, 5.0);
    const auto numericQuestion = std::dynamic_pointer_cast<ZRNumericResponseQuestion>(question);
    EXPECT_EQ(numericQuestion->scoringMethod(), ZRNumericScoringMethod::exactValue);
    EXPECT_EQ(numericQuestion->correctValue(), 12.5);
    EXPECT_TRUE(chart.correctAnswerControlsContainerView()->isHidden());
    // Once the controls are hidden, the stored answer takes over below the chart.
    EXPECT_FALSE(chart.correctAnswerContainerView()->isHidden());
    auto* label = chart.correctAnswerContainerViewController()->findChild<QLabel*>(u"correctAnswerLabel"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"Correct Value: 12.5"_s);
}

TEST_F(CorrectAnswerEditingTest, NumericRangeAndClearedAnswerReachTheRecord)
{
    gateway.setRecord(record());
    auto question = textQuestion(ZRQuestionType::numericResponse, u"nr"_s, 2);
    ZRChartViewController& chart = show(question);
    startEditing();
    // The controls are bypassed and the chart view is told directly. The range 5 to 10 must reach
    // the record as a pair and the question as its minimum and maximum.
    chart.numericCorrectAnswerDidChange(5, 10, false, 1);
    EXPECT_EQ(chart.lastResultsQuestion()->correctNumericAnswer, std::pair(5.0, 10.0));
    const auto numericQuestion = std::dynamic_pointer_cast<ZRNumericResponseQuestion>(question);
    EXPECT_EQ(numericQuestion->minValue(), 5);
    EXPECT_EQ(numericQuestion->maxValue(), 10);
    // With the third argument true the answer is cleared, so the two zeros are not stored as a
    // range from 0 to 0.
    chart.numericCorrectAnswerDidChange(0, 0, true, 2);
    EXPECT_EQ(chart.lastResultsQuestion()->correctNumericAnswer, std::nullopt);
    EXPECT_EQ(chart.lastResultsQuestion()->points, std::nullopt);
    EXPECT_EQ(numericQuestion->scoringMethod(), ZRNumericScoringMethod::none);
    // Results for another kind of question are ignored.
    chart.keywordsDidChange({u"cat"_s});
    chart.answerClicked(0);
    EXPECT_EQ(chart.lastResultsQuestion()->correctKeywords, std::nullopt);
}

struct KeywordKind {
    // Becomes the last part of the test's name.
    const char* name;
    ZRQuestionType type;
};

class KeywordEditingTest : public CorrectAnswerEditingTest, public ::testing::WithParamInterface<KeywordKind>
{};

// Word clouds share the keyword editor with short answers, and their saves are also of the
// short-answer kind.
TEST_P(KeywordEditingTest, EveryKeywordIsSavedAsShortAnswer)
{
    gateway.setRecord(record());
    auto question = textQuestion(GetParam().type, u"sa"_s, 3);
    ZRChartViewController& chart = show(question);
    startEditing();
    ZRKeywordCorrectAnswerControlsViewController* keyword =
        chart.correctAnswerControlsViewController()->keywordCorrectAnswerControlsViewController();
    ASSERT_NE(keyword, nullptr);
    keyword->keywordTextField()->setFocus();
    // The text is split at the semicolon and the space after it is dropped, while upper and lower
    // case are kept: "cat; Dog" gives "cat" and "Dog".
    QTest::keyClicks(keyword->keywordTextField(), u"cat; Dog"_s);

    leaveEditing();
    ASSERT_EQ(gateway.saves().size(), 1);
    EXPECT_EQ(gateway.saves().first().kind, u"shortAnswer"_s);
    EXPECT_EQ(gateway.saves().first().record.correctKeywords, (QStringList{u"cat"_s, u"Dog"_s}));
    EXPECT_EQ(gateway.saves().first().record.points, 5.0);
    EXPECT_EQ(std::dynamic_pointer_cast<ZRShortAnswerQuestion>(question)->keywords(),
              (QStringList{u"cat"_s, u"Dog"_s}));
    // The label is checked for short answers alone. It joins the keywords with a bare semicolon,
    // without the space that was typed.
    if (GetParam().type == ZRQuestionType::shortAnswer) {
        auto* label = chart.correctAnswerContainerViewController()->findChild<QLabel*>(u"correctKeywordLabel"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), u"Correct Keyword(s): cat;Dog"_s);
    }

    // An emptied field clears the record's keywords and points but keeps the empty list.
    startEditing();
    chart.keywordsDidChange({});
    EXPECT_EQ(chart.lastResultsQuestion()->correctKeywords, std::nullopt);
    EXPECT_EQ(chart.lastResultsQuestion()->points, std::nullopt);
    EXPECT_TRUE(std::dynamic_pointer_cast<ZRShortAnswerQuestion>(question)->keywords().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeywordEditingTest,
                         ::testing::Values(KeywordKind{"ShortAnswer", ZRQuestionType::shortAnswer},
                                           KeywordKind{"WordCloud", ZRQuestionType::wordCloud}),
                         [](const ::testing::TestParamInfo<KeywordKind>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // and each must be unique within the suite.
                             return std::string(info.param.name);
                         });

TEST_F(CorrectAnswerEditingTest, OfflineServiceGivesNoRecordAndEditingDoesNotStart)
{
    // Stands in for the scripted gateway, so the request goes through the real service class and
    // comes back without a record.
    ZRGatewayAPIWebService offline(logger, webQueue);
    ZRChartViewController& chart = show(choiceQuestion(u"mc"_s, {2, 1}), &offline);
    clickCorrectAnswers();
    ASSERT_TRUE(waitFor([&] { return !alerts.alerts().isEmpty(); }));
    EXPECT_EQ(alerts.alerts().first().title, u"Corvina"_s);
    EXPECT_EQ(alerts.alerts().first().message, kAlertRetrieving);
    EXPECT_FALSE(chart.editMode());
    // The click on the button must be undone when the fetch fails, or the button would look as if
    // editing were on.
    EXPECT_FALSE(chart.correctAnswersButton()->isChecked());
    EXPECT_TRUE(chart.multipleChoiceCorrectAnswerContainerView()->isHidden());
}

TEST_F(CorrectAnswerEditingTest, FailedSaveShowsItsAlertOnceAndKeepsTheEditedAnswer)
{
    gateway.setRecord(record(2));
    gateway.setSavesSucceed(false);
    auto question = choiceQuestion(u"mc"_s, {2, 1});
    ZRChartViewController& chart = show(question);
    startEditing();
    ASSERT_TRUE(waitFor([&] { return answerAreas().size() == 2; }));
    QTest::mouseClick(answerAreas().at(0), Qt::LeftButton);
    leaveEditing();
    ASSERT_TRUE(waitFor([&] { return !alerts.alerts().isEmpty(); }));
    // The extra wait gives a second alert time to appear before the alerts are counted.
    QTest::qWait(50);
    ASSERT_EQ(alerts.alerts().size(), 1);
    EXPECT_EQ(alerts.alerts().first().message, kAlertSaving);
    EXPECT_EQ(gateway.saves().size(), 1);
    // A failed save does not roll the question back, so the edited answer stays in the chart while
    // editing still ends.
    EXPECT_TRUE(std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(question)->answer(0)->correct);
    EXPECT_FALSE(chart.editMode());
    EXPECT_FALSE(chart.correctAnswersButton()->isChecked());
    EXPECT_FALSE(chart.correctAnswersUpdated());
}

TEST_F(CorrectAnswerEditingTest, RecordOfAnotherQuestionIsDropped)
{
    ZRResultsQuestion other = record(2);
    other.questionId = u"Q-9"_s;
    gateway.setRecord(other);
    ZRChartViewController& chart = show(choiceQuestion(u"mc"_s, {2, 1}));
    clickCorrectAnswers();
    ASSERT_TRUE(waitFor([&] { return !alerts.alerts().isEmpty(); }));
    // A record for Q-9 is treated like a failed fetch: the user gets the retrieving alert and the
    // record is not kept.
    EXPECT_EQ(alerts.alerts().first().message, kAlertRetrieving);
    EXPECT_FALSE(chart.editMode());
    EXPECT_EQ(chart.lastResultsQuestion(), std::nullopt);
}

TEST_F(CorrectAnswerEditingTest, RecordArrivingAfterPollingOpenedAgainIsDropped)
{
    gateway.setRecord(record(2));
    // Holding the answer keeps the fetch open while the next poll starts, which puts the two
    // events in a known order.
    gateway.holdNextResults();
    ZRChartViewController& chart = show(choiceQuestion(u"mc"_s, {2, 1}));
    clickCorrectAnswers();
    ASSERT_EQ(gateway.resultsRequests().size(), 1);
    ASSERT_TRUE(openPolling(choiceQuestion(u"next"_s, {0, 0})));
    // The chart must have let go of the old question before the answer is released. Otherwise the
    // record could still match and editing could start.
    ASSERT_TRUE(waitFor([&] { return !chart.chartQuestion(); }));

    gateway.releaseHeldResults();
    ASSERT_TRUE(waitFor([&] { return gateway.pendingCompletions() == 0; }));
    // Nothing should happen here, so there is no condition to wait for, and a short pause gives a
    // wrong reaction time to show.
    QTest::qWait(50);
    EXPECT_FALSE(chart.editMode());
    EXPECT_EQ(chart.lastResultsQuestion(), std::nullopt);
    // Unlike a record for the wrong question, an answer that comes too late is dropped without an
    // alert.
    EXPECT_TRUE(alerts.alerts().isEmpty());
    closePolling();
}

TEST_F(CorrectAnswerEditingTest, WithoutSessionOrPolledQuestionNothingIsAsked)
{
    gateway.setRecord(record(2));
    ZRChartViewController& chart = show(choiceQuestion(u"mc"_s, {2, 1}));
    // First the session exists but has no polled question, then the session is missing too. Both
    // cases end quietly, with no request and no alert.
    mobileResponses.question.reset();
    clickCorrectAnswers();
    mobileResponses.session.reset();
    chart.buttonClicked(chart.correctAnswersButton());
    EXPECT_TRUE(gateway.resultsRequests().isEmpty());
    EXPECT_FALSE(chart.editMode());
    EXPECT_FALSE(chart.correctAnswersButton()->isChecked());
    EXPECT_TRUE(alerts.alerts().isEmpty());
}

TEST_F(CorrectAnswerEditingTest, PollingOpenedWhileEditingSavesFirst)
{
    gateway.setRecord(record());
    ZRChartViewController& chart = show(textQuestion(ZRQuestionType::shortAnswer, u"sa"_s, 2));
    startEditing();
    chart.keywordsDidChange({u"Paris"_s});
    // The keyword has not been sent yet. Opening the next poll ends the editing, and the save must
    // go out without a click on the button.
    ASSERT_TRUE(openPolling(choiceQuestion(u"next"_s, {0, 0})));
    ASSERT_TRUE(waitFor([&] { return gateway.saves().size() == 1; }));
    EXPECT_EQ(gateway.saves().first().record.correctKeywords, QStringList{u"Paris"_s});
    EXPECT_FALSE(chart.editMode());
    closePolling();
}

TEST_F(CorrectAnswerEditingTest, EditingViewsOnScreen)
{
    gateway.setRecord(record());
    show(hotSpotQuestion(u"hs"_s, folder.filePath(u"hotspot.png"_s)));
    startEditing();
    ASSERT_TRUE(
        waitFor([&] { return m_chart->hotspotCorrectAnswerViewController()->hotspotRectangles().size() == 1; }));
    // The question brings one rectangle, so this second one puts an existing and a newly added
    // area on screen together.
    m_chart->addHotSpot();
    checkShownWindow(window.get(), u"hotSpot"_s);
}

TEST_F(CorrectAnswerEditingTest, NumericEditorAndStoredAnswerOnScreen)
{
    gateway.setRecord(record());
    show(textQuestion(ZRQuestionType::numericResponse, u"nr"_s, 4));
    startEditing();
    auto* numeric =
        m_chart->correctAnswerControlsViewController()->numericResponseCorrectAnswerControlsViewController();
    ASSERT_NE(numeric, nullptr);
    numeric->setSelectedSegment(1);
    // Setting the segment and calling its handler together take the place of a click on the range
    // segment.
    numeric->segmentedControlChanged(numeric->findChild<QObject*>(u"valueRangeSegmentedControl"_s));
    numeric->minTextField()->setText(u"10"_s);
    numeric->maxTextField()->setText(u"20"_s);
    checkShownWindow(window.get(), u"editing"_s);
    // Text set from code does not count as typing for a QLineEdit, so the range 10 to 20 is
    // reported by hand before leaving.
    numeric->reportCorrectAnswer();
    leaveEditing();
    checkShownWindow(window.get(), u"stored"_s);
}

} // namespace
