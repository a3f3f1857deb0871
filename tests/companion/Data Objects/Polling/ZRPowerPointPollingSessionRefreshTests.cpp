/*
 * Checks how the session gathers slide data during a refresh and which macros it sends once the
 * refresh ends. Slide messages create questions and queue question data, re-alignments and initial
 * charts, and the finishing notification writes those queues out in a fixed order and empties
 * them. Other tests post result slide tables, new chart geometry, hot spot areas and settings
 * applied to all slides, and compare the questions and macros afterwards. Where a test needs
 * existing slides first, it clears the runner so that the macros it counts are those of the step
 * being tested.
 */
#include "SessionTestFixture.h"

#include "Data Objects/Tessaron Conversion/ZRPresentationAnalysisWindowController.h"
#include "PowerPoint Setup/ZRHotSpotQuestionData.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointResultSlideMessage.h"
#include "PowerPoint Setup/ZRSlideHorizontalChartData.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKSettings/ZRApplyAllNotifications.h"
#include "support/ScriptedAlertResponder.h"

#include <QTest>
#include <QTextEdit>

namespace {

// Plain ids as the slides and macros use them. Lookups in the session go through hyphenated().
const QString kFirst = QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString kSecond = QStringLiteral("1B1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString kThird = QStringLiteral("2C1B2C3D4E5F60718293A4B5C6D7E8F9");

class RefreshTest : public SessionTestFixture
{
protected:
    // The slide type and the type inside the XML are set separately, so a caller that changes one
    // has to pass the matching other, as the hot spot and word cloud slides do.
    SlideMessage slide(const QString& guid, const QString& slideType = QStringLiteral("MultiChoiceSlide"),
                       ZRQuestionType xmlType = ZRQuestionType::multipleChoice)
    {
        SlideMessage message;
        message.guid = guid;
        message.slideType = slideType;
        message.questionXML = questionXMLOfType(xmlType);
        return message;
    }

    // Gives the first parameter of each macro with this name, in the order sent. For the macros
    // looked up here that is mostly the slide id, so one comparison shows both how many were sent
    // and for which slides. A macro without parameters yields an empty string.
    QStringList macrosNamed(const QString& name) const
    {
        QStringList parameters;
        for (const ZRPowerPointMacro& macro : macros()) {
            if (macro.name == name)
                parameters << macro.parameters.value(0);
        }
        return parameters;
    }
};

// ---- refresh ----

TEST_F(RefreshTest, RefreshEndWritesQuestionDataReAlignmentsAndInitialCharts)
{
    SlideMessage horizontal = slide(kFirst);
    horizontal.chartCode = 1;
    // The position is sent from the start, so the second message for this slide counts as a move
    // and not as a first position.
    horizontal.answerShapePosition = QStringLiteral("left=1&top=2&width=3&height=4");
    post(kNotificationRefreshStarted);
    post(horizontal);
    SlideMessage cloud = slide(kSecond, QStringLiteral("WordCloudSlideV2"), ZRQuestionType::shortAnswer);
    cloud.chartColorType = QStringLiteral("CORRECTONLY");
    post(cloud);
    // The same slide again, its answer shape moved.
    horizontal.answerShapePosition = QStringLiteral("left=5&top=6&width=7&height=8");
    post(horizontal);
    // Three messages give three updates, although two of them concern the same slide. The moved
    // answer shape queues the one re-alignment, and nothing is sent while the refresh is still
    // running.
    ASSERT_EQ(session->questionsToUpdate().size(), 3);
    ASSERT_EQ(session->questionsToReAlign().size(), 1);
    ASSERT_TRUE(macroNames().isEmpty());

    post(kNotificationRefreshFinished, QStringLiteral("ZRToolbarRefresh"));
    // Question data, then the re-alignment, then the initial charts (a horizontal chart re-aligns after drawing).
    const QString update = QStringLiteral("UpdateQuestionXML");
    const QString reAlign = QStringLiteral("ReAlignHorizontalChartForSlide");
    // Three updates come first, then the queued re-alignment at index 3. The horizontal chart
    // follows with its own re-alignment, and the word cloud comes last. The first slide was posted
    // twice but is drawn once.
    EXPECT_EQ(macroNames(),
              (QStringList{update, update, update, reAlign, QStringLiteral("AddChart"), reAlign,
                           QStringLiteral("AddWordCloudImageToSlidesWithGUID")}));
    EXPECT_EQ(macros().at(3).parameters, QStringList{kFirst});
    EXPECT_TRUE(session->questionsToUpdate().isEmpty());
    EXPECT_TRUE(session->questionsToReAlign().isEmpty());
    EXPECT_TRUE(session->chartsToUpdate().isEmpty());
}

TEST_F(RefreshTest, SlideShowRefreshDropsThePendingCharts)
{
    post(slide(kFirst));
    ASSERT_EQ(session->chartsToUpdate().size(), 1);
    // The action's name decides what happens to the queues: when the refresh starts a slide show,
    // the question data is still written, but the waiting chart is dropped without being drawn.
    post(kNotificationRefreshFinished, QStringLiteral("ZRStartSlideShowRefreshAction"));
    const QStringList names = macroNames();
    EXPECT_EQ(names.count(QStringLiteral("UpdateQuestionXML")), 1);
    EXPECT_FALSE(names.contains(QStringLiteral("AddChart")));
    EXPECT_TRUE(session->chartsToUpdate().isEmpty());
}

TEST_F(RefreshTest, RefreshShowsOnlyItsOwnUnsupportedContent)
{
    SlideMessage wager = slide(kFirst, QStringLiteral("WagerSlide"));
    post(kNotificationRefreshStarted);
    post(wager);
    post(kNotificationRefreshFinished, QString());
    ZRUnsupportedFeatureHandler& handler = session->unsupportedFeatureHandler();
    // The window appears some time after the refresh has finished, so it has to be awaited before
    // its text is read.
    ASSERT_TRUE(waitFor([&] { return handler.presentationAnalysisWindow() != nullptr; }));
    EXPECT_TRUE(handler.presentationAnalysisWindow()->warningTextView()->toPlainText().contains(
        QStringLiteral("Wager slides are not supported.")));

    // A slide already examined reports nothing on the next refresh.
    post(kNotificationRefreshStarted);
    post(wager);
    EXPECT_FALSE(handler.foundUnsupportedFeatures());
}

// ---- result slides ----

ZRPowerPointResultSlideMessage resultSlideMessage(const QList<QPair<QString, ZRResultsChartTypeTag>>& slides,
                                                  const QStringList& allSlides)
{
    ZRPowerPointResultSlideMessage message;
    for (const auto& [guid, tag] : slides)
        message.resultSlideData.append(ZRResultSlideData{hyphenated(guid), tag, ZRResultsChartType::unknown});
    message.allSlideGuids = allSlides;
    return message;
}

TEST_F(RefreshTest, ResultSlideTableKeepsTheFirstEntryAndRedrawsKnownQuestions)
{
    post(slide(kFirst));
    // Four entries leave two: the second one for the first slide is a duplicate and loses to the
    // pie before it, and the entry with an invalid id is dropped. The offset tag becomes
    // resultsOnly.
    post(kNotificationResultSlideGUIDs,
         resultSlideMessage({{kFirst, ZRResultsChartTypeTag::pie},
                             {kFirst, ZRResultsChartTypeTag::horizontal},
                             {kSecond, ZRResultsChartTypeTag::offset},
                             {QStringLiteral("not-an-id"), ZRResultsChartTypeTag::pie}},
                            {kFirst, kSecond}));
    const QHash<QString, ZRResultSlideData> table = session->resultSlides();
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table.value(hyphenated(kFirst)).chartType, ZRResultsChartType::pie);
    EXPECT_EQ(table.value(hyphenated(kSecond)).chartType, ZRResultsChartType::resultsOnly);
    // Only the slide whose question is known is redrawn.
    EXPECT_EQ(macrosNamed(QStringLiteral("UpdateResultSlideChart")), QStringList{kFirst});

    // A new message replaces the table as a whole, so an empty one clears it.
    post(kNotificationResultSlideGUIDs, resultSlideMessage({}, {}));
    EXPECT_TRUE(session->resultSlides().isEmpty());
}

// The answer is the index of the button the responder presses, 0 for Yes and 1 for No.
struct OrphanCase {
    const char* name;
    int orphans;
    int answer;
    const char* message;
};

class OrphanTest : public RefreshTest, public testing::WithParamInterface<OrphanCase>
{};

TEST_P(OrphanTest, OrphansAreOfferedForDeletion)
{
    const OrphanCase& row = GetParam();
    ScriptedAlertResponder responder(row.answer);
    const QStringList all{kFirst, kSecond, kThird};
    post(kNotificationResultSlideGUIDs,
         resultSlideMessage({{kFirst, ZRResultsChartTypeTag::vertical},
                             {kSecond, ZRResultsChartTypeTag::vertical},
                             {kThird, ZRResultsChartTypeTag::vertical}},
                            all.mid(row.orphans)));
    ASSERT_TRUE(waitFor([&] { return responder.alerts().size() == 1; }));
    EXPECT_EQ(responder.alerts().first().title, QStringLiteral("Corvina"));
    EXPECT_EQ(responder.alerts().first().message, QString::fromUtf8(row.message));
    EXPECT_EQ(responder.alerts().first().buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    const QStringList deleted = macrosNamed(QStringLiteral("DeleteResultSlides"));
    // All orphans go into one macro as a single parameter, their ids joined by a bar. After No,
    // nothing may be deleted.
    if (row.answer == 0)
        EXPECT_EQ(deleted, QStringList{all.mid(0, row.orphans).join(u'|')});
    else
        EXPECT_TRUE(deleted.isEmpty());
}

// One orphan has its own wording in the singular, while two or more share a text with the number
// filled in, so both forms are covered.
INSTANTIATE_TEST_SUITE_P(
    Answers, OrphanTest,
    testing::Values(
        OrphanCase{
            "OneYes", 1, 0,
            "There is a slide dependent on slide(s) that have been deleted. This slide will not work without the "
            "deleted slide(s). Would you like to remove it?"},
        OrphanCase{"ThreeYes", 3, 0,
                   "There are 3 slide(s) dependent on slide(s) that have been deleted. These slide(s) will not work "
                   "without the deleted slide(s). Would you like to remove them?"},
        OrphanCase{"TwoNo", 2, 1,
                   "There are 2 slide(s) dependent on slide(s) that have been deleted. These slide(s) will not work "
                   "without the deleted slide(s). Would you like to remove them?"}),
    [](const testing::TestParamInfo<OrphanCase>& info) { return std::string(info.param.name); });

TEST_F(RefreshTest, NoOrphansNoAlert)
{
    ScriptedAlertResponder responder(0);
    post(kNotificationResultSlideGUIDs, resultSlideMessage({{kFirst, ZRResultsChartTypeTag::vertical}}, {kFirst}));
    // An alert would come up with a delay, so the event loop gets a moment to show one before its
    // absence is checked.
    QTest::qWait(50);
    EXPECT_TRUE(responder.alerts().isEmpty());
}

// ---- slide geometry ----

TEST_F(RefreshTest, NewHorizontalChartDataRedrawsOnlyAChangedHorizontalChart)
{
    SlideMessage horizontal = slide(kFirst);
    horizontal.chartCode = 1;
    post(horizontal);
    post(slide(kSecond));
    // Removes the macros of the two slide messages, so the chart counts below start from zero.
    runner.clear();

    const ZRHorizontalChartData data(QStringLiteral("left=1&top=2&width=3&height=4"));
    post(kNotificationSlideHorizontalChartDataUpdated, ZRSlideHorizontalChartData{hyphenated(kFirst), data});
    EXPECT_EQ(session->question(hyphenated(kFirst))->horizontalChartData(), data);
    EXPECT_EQ(macroNames().count(QStringLiteral("AddChart")), 1);

    // Four messages that must not redraw: the same data again, no data, a slide whose chart is not
    // horizontal, and a slide without a question. The chart count stays at 1, and the second
    // slide's question does not take the data over either.
    post(kNotificationSlideHorizontalChartDataUpdated, ZRSlideHorizontalChartData{hyphenated(kFirst), data});
    post(kNotificationSlideHorizontalChartDataUpdated, ZRSlideHorizontalChartData{hyphenated(kFirst), std::nullopt});
    post(kNotificationSlideHorizontalChartDataUpdated, ZRSlideHorizontalChartData{hyphenated(kSecond), data});
    post(kNotificationSlideHorizontalChartDataUpdated, ZRSlideHorizontalChartData{hyphenated(kThird), data});
    EXPECT_EQ(macroNames().count(QStringLiteral("AddChart")), 1);
    EXPECT_FALSE(session->question(hyphenated(kSecond))->horizontalChartData());
}

TEST_F(RefreshTest, HotSpotAreasReplaceTheCorrectAreas)
{
    post(slide(kFirst, QStringLiteral("HotSpot"), ZRQuestionType::hotSpot));
    const auto hotSpot = std::dynamic_pointer_cast<ZRHotSpotQuestion>(session->question(hyphenated(kFirst)));
    ASSERT_TRUE(hotSpot);
    // Three groups exist before and two areas arrive, so the count of two afterwards shows that
    // the old groups were replaced, neither kept nor added to.
    hotSpot->setGroups({ZRHotSpotGroup{}, ZRHotSpotGroup{}, ZRHotSpotGroup{}});

    const QList<QRectF> areas{QRectF(1, 2, 3, 4), QRectF(5, 6, 7, 8)};
    post(kNotificationHotSpotQuestionData, ZRHotSpotQuestionData{hyphenated(kFirst), QRectF(0, 0, 640, 480), areas});
    // The image size is taken from the 640 by 480 rectangle in the message. The shapes are built
    // against that same size, one group per area and in the order the areas came.
    EXPECT_EQ(hotSpot->image().imageSize, QSizeF(640, 480));
    ASSERT_EQ(hotSpot->groups().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(hotSpot->groups().at(i).groupType, 2);
        EXPECT_EQ(hotSpot->groups().at(i).shapes,
                  QList<ZRHotSpotRectangleShape>{ZRHotSpotRectangleShape(areas.at(i), QSizeF(640, 480))});
    }
}

// ---- apply all ----

TEST_F(RefreshTest, ApplyAllSlideAndChartSettingsRewritesEveryQuestion)
{
    post(slide(kFirst));
    post(slide(kSecond, QStringLiteral("HotSpot"), ZRQuestionType::hotSpot));
    runner.clear();
    // Each value set here must differ from what the questions already have, or the checks below
    // would pass without the settings being applied.
    ZRSoftwareSettings& software = settings.softwareSettings();
    software.setChartValueFormat(ZRChartValueFormatType::count);
    software.setShowResults(ZRShowResultsType::hide);
    software.setDefaultChartType(ZRResultsChartType::doughnut);
    software.setUseBulletsOnChart(true);

    post(kNotificationApplyAllPowerPointSlideAndChartSettings, ZRSoftwareSettings(settings));
    const auto first = session->question(hyphenated(kFirst));
    EXPECT_EQ(first->chartType(), ZRResultsChartType::doughnut);
    EXPECT_EQ(first->chartNumberFormat(), ZRNumberFormatTag::count);
    EXPECT_EQ(first->showResults(), ZRShowResultsType::hide);
    // Hiding the results has to switch this flag off as well, since the question stores the two
    // separately.
    EXPECT_FALSE(first->showsResults());
    // The hot spot keeps its chart type and gets no chart.
    EXPECT_NE(session->question(hyphenated(kSecond))->chartType(), ZRResultsChartType::doughnut);
    EXPECT_EQ(macrosNamed(QStringLiteral("UpdateChartType")), QStringList{kFirst});
    for (const ZRPowerPointMacro& macro : macros()) {
        if (macro.name == QStringLiteral("UpdateChartType")) {
            // The doughnut chart is passed to the macro as the number 5 in text form.
            EXPECT_EQ(macro.parameters, (QStringList{kFirst, QStringLiteral("5")}));
        }
    }
    // Question data is rewritten for both slides, including the hot spot that got no chart type.
    // The requests for the current slide and the selection come last, when the new settings are
    // already written.
    EXPECT_EQ(macroNames().count(QStringLiteral("UpdateQuestionXML")), 2);
    EXPECT_EQ(macroNames().mid(macroNames().size() - 2),
              (QStringList{QStringLiteral("SendCurrentSlideInfo"), QStringLiteral("SendSelectedSlides")}));
    EXPECT_EQ(macrosNamed(QStringLiteral("SendCurrentSlideInfo")), QStringList{QStringLiteral("applyAll")});
}

TEST_F(RefreshTest, ApplyAllCountdownSettingsWithoutQuestionsStillAsksForTheSelection)
{
    post(kNotificationApplyAllPowerPointCountdownSettings, ZRSoftwareSettings(settings));
    // With no questions there is nothing to rewrite, yet both requests are still sent.
    EXPECT_EQ(macroNames(),
              (QStringList{QStringLiteral("SendCurrentSlideInfo"), QStringLiteral("SendSelectedSlides")}));
}

TEST_F(RefreshTest, ApplyAllCountdownSettingsSetsEveryCountdown)
{
    post(slide(kFirst));
    post(slide(kSecond));
    settings.softwareSettings().setShowCountdownTimer(true);
    settings.softwareSettings().setCountdownTime(20);
    // The settings are changed first and the object for the notification is made from them
    // afterwards, so it carries the 20 seconds.
    post(kNotificationApplyAllPowerPointCountdownSettings, ZRSoftwareSettings(settings));
    for (const auto& question : session->questions()) {
        EXPECT_TRUE(question->hasCountdownTimer());
        EXPECT_EQ(question->countdownTime(), 20);
    }
}

TEST_F(RefreshTest, ApplyAllWithAnotherObjectIsIgnored)
{
    // Sends the right notification name with a string in place of the settings object. The session
    // has to check the type it receives: nothing is written, not even the two requests that follow
    // a valid message.
    post(NotificationName<QString>(kNotificationApplyAllPowerPointCountdownSettings), QStringLiteral("settings"));
    EXPECT_TRUE(macroNames().isEmpty());
}

} // namespace
