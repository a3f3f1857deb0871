/*
 * Shows questions in a content container inside a window and checks which chart, plot or table
 * appears, what the picture contains and which drawing calls were recorded. Pictures arrive
 * asynchronously, so a test notes the call count, acts, waits for the count to grow and then lets
 * the event loop run until the view has the picture. show() and choose() wrap that sequence, while
 * tests of a held-back or emptied picture call the container directly. Settings and the
 * running-session flag belong to the fixture and are set before the action whose effect is
 * checked.
 */
#include "AppKit/ImageView.h"
#include "ChartQuestions.h"
#include "ChartTestFixture.h"
#include "Charts/ZRChartScenes.h"
#include "Charts/ZRLecternContentContainerViewController.h"
#include "Charts/ZRNoResultsViewController.h"
#include "Charts/ZRResultTableViewController.h"
#include "Foundation/Dispatch.h"
#include "ZKCharts/ZRChartColors.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "support/WindowCheck.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace std::chrono_literals;
using Formate = ZRChartViewController::ZRChartDataFormate;

namespace {

QStringList menuTitles(const ZRChartViewController& chart)
{
    QStringList titles;
    for (int i = 0; i < chart.popUpButtonChartType()->count(); ++i)
        titles.append(chart.popUpButtonChartType()->itemText(i));
    return titles;
}

// Counts exact colour matches, so blended edge pixels do not count. The area is clipped to the
// image first; one that lies wholly outside gives an empty rectangle, and the loops then return 0.
int pixelsOfColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    return count;
}

class ChartViewTest : public ChartTestFixture
{
protected:
    // The content container in a shown window, as the strip holds it.
    ZRLecternContentContainerViewController& container()
    {
        // Made on first use, so a test can check the call count before any container exists.
        // release() gives up the smart pointer, and this class never deletes the plain pointer it
        // keeps.
        if (!m_container) {
            m_container = ZRChartScenes::makeContentContainer(services()).release();
            showInWindow(m_container);
        }
        return *m_container;
    }
    // Shows the question through the container and waits for its picture or table.
    ZRChartViewController& show(const std::shared_ptr<ZRQuestion>& question)
    {
        // Taken before the question is shown, because a picture finished before the wait starts
        // would otherwise be missed and the wait would time out.
        const int before = imageSource->callCount();
        container().showQuestion(question);
        ZRChartViewController* chart = container().chartViewController();
        EXPECT_NE(chart, nullptr);
        // A hot spot leaves the selected type as it was, which may be the list from an earlier
        // question. The list shortcut below would then end the wait before the plot is drawn, so a
        // plot has to wait for a new call.
        const bool plot = question->questionType() == ZRQuestionType::hotSpot;
        EXPECT_TRUE(waitFor([&] {
            const bool drawn = imageSource->callCount() > before;
            return plot ? drawn : chart->selectedChartType() == Formate::list || drawn;
        }));
        // The call count can grow before the picture has reached the image view, so the event loop
        // gets a little more time.
        drain();
        return *chart;
    }
    void choose(ZRChartViewController& chart, Formate type)
    {
        // Items are found by the enum value stored as their data, not by title, so the placeholder
        // and the differing menus do not shift the result. A kind that the current menu lacks
        // gives -1 and fails the assertion.
        const int index = chart.popUpButtonChartType()->findData(static_cast<int>(type));
        ASSERT_GE(index, 0);
        // Qt sends activated only for a user's choice, not for setCurrentIndex(), so the signal is
        // emitted by hand after the index has been set.
        chart.popUpButtonChartType()->setCurrentIndex(index);
        const int before = imageSource->callCount();
        Q_EMIT chart.popUpButtonChartType()->activated(index);
        // The list is a table and asks for no picture, so waiting for a new call would only time
        // out.
        if (type != Formate::list) {
            EXPECT_TRUE(waitFor([&] { return imageSource->callCount() > before; }));
        }
        drain();
    }
    // Lets the pictures drawn so far reach the view.
    void drain() { QTest::qWait(30); }

    ZRLecternContentContainerViewController* m_container = nullptr;
};

// One row of the parameterised test. make is a factory so that the question is built inside the
// running test, not while the parameters are set up. An empty drawn means that the table is
// expected and no drawing call at all.
struct KindCase {
    const char* name;
    std::function<std::shared_ptr<ZRQuestion>()> make;
    QStringList menu;
    Formate selected;
    QString drawn;
};

class ChartKindTest : public ChartViewTest, public ::testing::WithParamInterface<KindCase>
{};

TEST_P(ChartKindTest, DrawsTheDefaultKindOfTheQuestionAtTheFixedSize)
{
    const KindCase& kind = GetParam();
    ZRChartViewController& chart = show(kind.make());

    EXPECT_EQ(menuTitles(chart), kind.menu);
    EXPECT_EQ(chart.selectedChartType(), kind.selected);
    EXPECT_EQ(chart.popUpButtonChartType()->currentData().toInt(), static_cast<int>(kind.selected))
        << "the selected item is shown";
    // The zero below counts from the start of the test, since this question is the first one
    // shown. Even a picture drawn in vain behind the table would fail it.
    if (kind.drawn.isEmpty()) {
        EXPECT_TRUE(chart.chartImageView()->isHidden());
        EXPECT_FALSE(chart.resultTableContainerView()->isHidden());
        EXPECT_EQ(imageSource->callCount(), 0);
        return;
    }
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    EXPECT_EQ(chart.chartImageView()->image().size(), ZRChartViewController::kChartImageSize);
    EXPECT_FALSE(chart.chartImageView()->isHidden());
    EXPECT_TRUE(chart.resultTableContainerView()->isHidden());
    const auto calls = imageSource->calls();
    // One call exactly: showing a question must not draw it twice. The assertion also guards the
    // front() calls below.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.front().kind, kind.drawn);
    EXPECT_EQ(calls.front().size, QSizeF(ZRChartViewController::kChartImageSize));
}

// Must stay above the two menus, which copy it while they are initialised; constants in one source
// file are initialised in the order they are written.
const QString kPlaceholder = QStringLiteral("Select chart type...");
const QStringList kFullMenu = {kPlaceholder, QStringLiteral("Bar Chart"), QStringLiteral("Pie Chart"),
                               QStringLiteral("List"), QStringLiteral("Word Cloud")};
// Text and numeric questions offer no bar or pie chart. The comparison with menuTitles() covers
// the order of the items too.
const QStringList kTextMenu = {kPlaceholder, QStringLiteral("List"), QStringLiteral("Word Cloud")};

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChartKindTest,
    ::testing::Values(KindCase{"multipleChoice",
                               [] {
                                   return choiceQuestion(QStringLiteral("mc"), {3, 1, 2});
                               },
                               kFullMenu, Formate::barChart, QStringLiteral("chart")},
                      KindCase{"wordCloud",
                               [] { return textQuestion(ZRQuestionType::wordCloud, QStringLiteral("wc"), 12); },
                               kTextMenu, Formate::wordCloud, QStringLiteral("wordCloud")},
                      KindCase{"shortAnswer",
                               [] { return textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("sa"), 4); },
                               kTextMenu, Formate::list, QString()},
                      KindCase{"numericResponse",
                               [] { return textQuestion(ZRQuestionType::numericResponse, QStringLiteral("nr"), 4); },
                               kTextMenu, Formate::list, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartViewTest, CorrectAndWrongBarsTakeTheirColours)
{
    ZRChartViewController& chart =
        show(choiceQuestion(QStringLiteral("mc"), {4, 2}, 0, ZRChartColorType::correctIncorrect));
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    const QImage picture = chart.chartImageView()->image();
    // Stops the test before at(0) and at(1) could go out of range.
    ASSERT_EQ(chart.answerLocations().size(), 2);
    EXPECT_EQ(chart.answerLocationsQuestion(), chart.chartQuestion());
    // Answer locations are used directly as pixel positions in the picture, so the centre of a
    // location lies inside its bar. Answer 0 was passed as the correct one and must have the
    // correct colour; answer 1 must have the other.
    EXPECT_EQ(picture.pixelColor(chart.answerLocations().at(0).center().toPoint()).rgb(),
              ZRChartColors::correctColor().rgb());
    EXPECT_EQ(picture.pixelColor(chart.answerLocations().at(1).center().toPoint()).rgb(),
              ZRChartColors::incorrectColor().rgb());
}

TEST_F(ChartViewTest, MarksTheCorrectAnswerWhenTheOptionIsOnAndPollingIsClosed)
{
    // Switched on before the question is shown, so that the first drawing already uses it.
    settings.softwareSettings().setFreestandChartOption(true);
    ZRChartViewController& chart = show(choiceQuestion(QStringLiteral("mc"), {4, 2}, 0));
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    const QImage picture = chart.chartImageView()->image();
    ASSERT_EQ(chart.answerLocations().size(), 2);
    // The strip as wide as the bar and 160 pixels high that ends at its top, where the mark is
    // looked for. A bar whose top is at y 100 gives a strip from -60 to 100, and pixelsOfColour()
    // drops the part above the image.
    auto above = [](const QRectF& bar) { return QRectF(bar.left(), bar.top() - 160, bar.width(), 160).toRect(); };
    // The bars have no correct/incorrect colouring here, so this colour above a bar comes from the
    // mark. More than 20 pixels rules out a few stray matches, and the wrong answer must have
    // none.
    EXPECT_GT(pixelsOfColour(picture, above(chart.answerLocations().at(0)), ZRChartColors::correctColor()), 20);
    EXPECT_EQ(pixelsOfColour(picture, above(chart.answerLocations().at(1)), ZRChartColors::correctColor()), 0);
    const auto calls = imageSource->calls();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_TRUE(calls.back().chartOption);
    EXPECT_TRUE(calls.back().showCorrect);
    EXPECT_EQ(calls.back().layout, 0);
}

TEST_F(ChartViewTest, AChoiceQuestionAfterABarChartOfATextQuestionTurnsItIntoTheList)
{
    // Leaves the bar chart selected. The numeric question that follows has no bar chart in its
    // menu, so the selection has to fall back to the list.
    show(choiceQuestion(QStringLiteral("mc"), {1, 2}));
    ZRChartViewController& chart = show(textQuestion(ZRQuestionType::numericResponse, QStringLiteral("nr"), 3));
    EXPECT_EQ(chart.selectedChartType(), Formate::list);
    EXPECT_TRUE(chart.chartImageView()->isHidden());
    EXPECT_FALSE(chart.resultTableContainerView()->isHidden());
    ASSERT_NE(chart.resultTableViewController(), nullptr);
    // Three results belong to the numeric question; the two of the choice question would mean that
    // the table was not refreshed.
    EXPECT_EQ(chart.resultTableViewController()->results().size(), 3);
}

TEST_F(ChartViewTest, AWordCloudFollowsAPieChartButAListStaysAList)
{
    ZRChartViewController& chart = show(choiceQuestion(QStringLiteral("mc"), {1, 2}));
    choose(chart, Formate::pieChart);
    EXPECT_EQ(imageSource->calls().back().layout, 3);
    // The pie chart is not in the menu of a text question, so the word cloud replaces it. The
    // reference chart stays valid because the container reuses its chart view.
    show(textQuestion(ZRQuestionType::wordCloud, QStringLiteral("wc"), 5));
    EXPECT_EQ(chart.selectedChartType(), Formate::wordCloud);
    EXPECT_EQ(imageSource->calls().back().kind, QStringLiteral("wordCloud"));
    EXPECT_TRUE(chart.chartFormatToggleButton()->isHidden()) << "a word cloud shows no values";

    // Unlike the pie chart, the list is in every menu, so a choice of the list has to survive the
    // next word cloud question instead of giving way to that question's default.
    choose(chart, Formate::list);
    show(textQuestion(ZRQuestionType::wordCloud, QStringLiteral("wc2"), 5));
    EXPECT_EQ(chart.selectedChartType(), Formate::list);
    EXPECT_TRUE(chart.chartImageView()->isHidden());
}

TEST_F(ChartViewTest, ChoosingTheListShowsTheTableInTheCurrentFormatAndAPictureHidesItAgain)
{
    ZRChartViewController& chart = show(choiceQuestion(QStringLiteral("mc"), {1, 2, 3}));
    // Switches from percent to count before the table is shown, so the table has to take over a
    // format chosen while a picture was visible.
    chart.chartFormatToggleButton()->click();
    ASSERT_EQ(chart.currentChartFormatType(), ZRChartValueFormatType::count);
    choose(chart, Formate::list);
    EXPECT_TRUE(chart.chartImageView()->isHidden());
    EXPECT_FALSE(chart.resultTableContainerView()->isHidden());
    ZRResultTableViewController* table = chart.resultTableViewController();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->currentChartFormatType(), ZRChartValueFormatType::count);
    EXPECT_EQ(table->tableView()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Count"));
    // The third row is the third answer, which has 3 of the 6 responses. As a percentage it would
    // be 50, so the cell tells the two formats apart.
    EXPECT_EQ(table->tableView()->model()->index(2, 2).data().toString(), QStringLiteral("3"));

    choose(chart, Formate::barChart);
    EXPECT_FALSE(chart.chartImageView()->isHidden());
    EXPECT_TRUE(chart.resultTableContainerView()->isHidden());
    EXPECT_EQ(imageSource->calls().back().valueFormat, ZRChartValueFormatType::count);
}

TEST_F(ChartViewTest, TheFormatToggleShowsOnlyForResultsOfAClosedPollAndFlipsTheFormat)
{
    ZRChartViewController& chart = show(choiceQuestion(QStringLiteral("mc"), {1, 2}));
    EXPECT_FALSE(chart.chartFormatToggleButton()->isHidden());
    EXPECT_TRUE(chart.correctAnswersButton()->isHidden()) << "no session to save correct answers to";
    EXPECT_EQ(chart.currentChartFormatType(), ZRChartValueFormatType::percent);

    // Noted before the click so that the wait below sees the redraw which the click causes.
    const int before = imageSource->callCount();
    chart.chartFormatToggleButton()->click();
    EXPECT_EQ(chart.currentChartFormatType(), ZRChartValueFormatType::count);
    ASSERT_TRUE(waitFor([&] { return imageSource->callCount() > before; }));
    EXPECT_EQ(imageSource->calls().back().valueFormat, ZRChartValueFormatType::count);
    EXPECT_EQ(settings.softwareSettings().freestandChartValueFormat(), ZRChartValueFormatType::percent)
        << "the toggle does not change the setting";
    chart.chartFormatToggleButton()->click();
    EXPECT_EQ(chart.currentChartFormatType(), ZRChartValueFormatType::percent);

    // Set before the next question is shown, since the button's visibility is checked only after
    // that question has been taken up.
    sessionRunning = true;
    show(choiceQuestion(QStringLiteral("mc2"), {1, 2}));
    EXPECT_FALSE(chart.correctAnswersButton()->isHidden());

    auto noResults = choiceQuestion(QStringLiteral("mc3"), {1});
    // Removes the results altogether, which is not the same as results of zero. Both buttons must
    // then be hidden, although the session is still running.
    noResults->setResults(std::nullopt);
    show(noResults);
    EXPECT_TRUE(chart.chartFormatToggleButton()->isHidden());
    EXPECT_TRUE(chart.correctAnswersButton()->isHidden());
}

TEST_F(ChartViewTest, APreferenceChangeRedrawsTheChosenKindInTheNewFormat)
{
    // A separate chart view that has not been given a question, so the notification finds no kind
    // to redraw.
    auto chart = ZRChartScenes::makeChartView(services());
    chart->view();
    center.post(kNotificationFreestandPollingPreferenceUpdated);
    // Gives an unwanted drawing time to happen; without the pause the zero below could pass merely
    // because it was checked too early.
    drain();
    EXPECT_EQ(imageSource->callCount(), 0) << "nothing chosen, nothing drawn";

    ZRChartViewController& shown = show(choiceQuestion(QStringLiteral("mc"), {2, 5}));
    // Writing the setting comes first, and the notification then makes the view read it. The call
    // count is taken in between, so only a redraw after the notification ends the wait.
    settings.softwareSettings().setFreestandChartValueFormat(ZRChartValueFormatType::count);
    const int before = imageSource->callCount();
    center.post(kNotificationFreestandPollingPreferenceUpdated);
    ASSERT_TRUE(waitFor([&] { return imageSource->callCount() > before; }));
    EXPECT_EQ(imageSource->calls().back().valueFormat, ZRChartValueFormatType::count);
    EXPECT_EQ(shown.currentChartFormatType(), ZRChartValueFormatType::count);
    // The table controller gets the new format even while the picture is the visible one, so a
    // later switch to the list needs no further update.
    EXPECT_EQ(shown.resultTableViewController()->currentChartFormatType(), ZRChartValueFormatType::count);
}

TEST_F(ChartViewTest, APictureOfAnOlderDrawNeverReplacesANewerOne)
{
    // Both questions have the same bars and differ only in their colours, so the colour of the
    // first bar tells which drawing is in the view.
    auto older = choiceQuestion(QStringLiteral("older"), {5, 1}, 0, ZRChartColorType::correctIncorrect);
    auto newer = choiceQuestion(QStringLiteral("newer"), {5, 1});
    ZRChartViewController& chart = show(newer);

    // The older drawing is held at the gate while the newer one overtakes it. A held drawing is
    // not yet counted: if before is 1, the newer picture makes it 2 and the released older one
    // makes it 3. Only then has the late picture had its chance to replace the newer one.
    imageSource->closeGateForNextChart();
    container().showQuestion(older);
    ASSERT_TRUE(waitFor([&] { return imageSource->heldAtGate(); }));
    const int before = imageSource->callCount();
    container().showQuestion(newer);
    ASSERT_TRUE(waitFor([&] { return imageSource->callCount() > before; }));
    drain();
    imageSource->releaseGate();
    ASSERT_TRUE(waitFor([&] { return imageSource->callCount() > before + 1; }));
    // Lets the late picture reach the main thread, where it must be discarded; checking at once
    // would prove nothing.
    drain();

    const QImage shown = chart.chartImageView()->image();
    ASSERT_EQ(chart.answerLocations().size(), 2);
    const QColor firstBar = shown.pixelColor(chart.answerLocations().at(0).center().toPoint());
    EXPECT_EQ(firstBar.rgb(), ZRChartColors::defaultPalette().at(0).rgb()) << "the newer, scheme-coloured chart";
    EXPECT_NE(firstBar.rgb(), ZRChartColors::correctColor().rgb());
}

TEST_F(ChartViewTest, AHotSpotPlotHidesThePopUpAndSizesTheOverlayToThePlot)
{
    // Starts from a list, so the image view is hidden and the plot has to bring it back.
    ZRChartViewController& chart = show(textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("sa"), 3));
    ASSERT_TRUE(chart.chartImageView()->isHidden());
    show(hotSpotQuestion(QStringLiteral("hs"), folder.filePath(QStringLiteral("plot.png"))));
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    drain();
    EXPECT_TRUE(chart.popUpButtonChartType()->isHidden());
    EXPECT_FALSE(chart.chartImageView()->isHidden());
    EXPECT_TRUE(chart.resultTableContainerView()->isHidden());
    EXPECT_EQ(chart.selectedChartType(), Formate::list) << "a hot spot leaves the choice as it was";
    EXPECT_TRUE(chart.chartFormatToggleButton()->isHidden()) << "a plot shows no values";
    // A widget's geometry is relative to its parent, so the comparison with imageRect() on the
    // next line holds only if the overlay is a child of the image view.
    EXPECT_EQ(chart.hotspotCorrectAnswerContainerView()->parentWidget(), chart.chartImageView());
    EXPECT_EQ(chart.hotspotCorrectAnswerContainerView()->geometry(), chart.chartImageView()->imageRect());
    const auto calls = imageSource->calls();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.back().kind, QStringLiteral("plot"));
    EXPECT_TRUE(calls.back().showCorrect) << "closed and not editing";
}

TEST_F(ChartViewTest, PicturesOfAClosedPollAreReportedButTheListNever)
{
    show(choiceQuestion(QStringLiteral("mc-guid"), {1, 2}));
    show(textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("sa-guid"), 3));
    const auto shown = reports(QStringLiteral("chartShown"));
    // Two questions were shown but only the bar chart counts; the short answer opened as a list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().at(0), QStringLiteral("mc-guid"));
    // toInt() also returns 0 for text that is not a number, so the flag is needed to tell a real 0
    // from a failed conversion.
    bool isNumber = false;
    EXPECT_GE(shown.front().at(1).toInt(&isNumber), 0);
    EXPECT_TRUE(isNumber);
}

TEST_F(ChartViewTest, AnUnknownQuestionEmptiesThePictureAndKeepsTheChartView)
{
    ZRChartViewController& chart = show(choiceQuestion(QStringLiteral("mc"), {1, 2}));
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    // Goes to the container directly, because show() would wait for a new picture or the list, and
    // here the picture is expected to vanish.
    container().showQuestion(unknownQuestion());
    EXPECT_TRUE(waitFor([&] { return chart.chartImageView()->image().isNull(); }));
    EXPECT_EQ(container().chartViewController(), &chart);
}

TEST_F(ChartViewTest, LiveResultsOfASimulatedPollRedrawTheChartOnEveryUpdate)
{
    auto question = choiceQuestion(QStringLiteral("live"), {0, 0, 0, 0});
    question->setResults(std::nullopt);
    ZRChartViewController& chart = show(choiceQuestion(QStringLiteral("before"), {1, 1}));
    // Tasks already queued may run after the container is gone; the QPointer is null by then and
    // the task does nothing.
    QPointer<ZRLecternContentContainerViewController> strip = &container();
    session.setOnLiveChart([strip](const ZRVelaPollingSession::QuestionPointer& updated) {
        // Widgets may only be touched on the main thread, so the update is queued there. The
        // question pointer is copied into the task because the reference parameter does not
        // outlast the callback.
        Dispatch::main().async([strip, updated] {
            if (strip)
                strip->showQuestion(updated);
        });
    });
    ASSERT_TRUE(openPolling(question));
    ASSERT_TRUE(waitFor([&] { return chart.chartQuestion() == nullptr; })) << "opening drops the old question";
    EXPECT_TRUE(chart.chartImageView()->image().isNull());
    EXPECT_TRUE(chart.chartFormatToggleButton()->isHidden());

    const int before = imageSource->callCount();
    QList<int> totals;
    for (int second = 0; second <= ZRSimulatedPolling::kLatestAnswerSeconds; ++second) {
        // Noted anew in each pass, so every simulated second must bring its own redraw, even one
        // without new answers.
        const int drawn = imageSource->callCount();
        clock.advance(1s);
        ASSERT_TRUE(waitFor([&] { return imageSource->callCount() > drawn; }));
        drain();
        // Guards the results against the session while they are read. It is taken after the
        // waiting is over and released at the end of each pass, before the clock moves on.
        const std::scoped_lock lock(session.threadLock());
        totals.append(question->results() ? question->results()->totalResponses() : 0);
    }
    EXPECT_EQ(container().chartViewController(), &chart) << "live updates reuse the chart view";
    EXPECT_EQ(chart.chartQuestion(), question);
    EXPECT_TRUE(chart.isPollingOpen());
    EXPECT_EQ(menuTitles(chart), kFullMenu);
    EXPECT_GT(totals.back(), 0);
    // Equal neighbours are allowed: totals such as 0, 2, 2, 5 pass, while any drop from one second
    // to the next fails.
    EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end()));
    // Skips the calls made before the first live update; with before at 1, the list starts at the
    // second call.
    const auto calls = imageSource->calls().mid(before);
    ASSERT_FALSE(calls.isEmpty());
    for (const auto& call : calls)
        EXPECT_FALSE(call.showCorrect) << "no correct marks while polling";
    EXPECT_FALSE(chart.chartImageView()->image().isNull());
    EXPECT_TRUE(chart.chartFormatToggleButton()->isHidden());
    const int reportsWhilePolling = static_cast<int>(reports(QStringLiteral("chartShown")).size());

    // Removed before the poll closes, so the show() below is what displays the closed question and
    // the count of one more report stays exact.
    session.setOnLiveChart({});
    closePolling();
    ASSERT_TRUE(waitFor([&] { return !chart.isPollingOpen(); }));
    show(session.lastPolledQuestion());
    EXPECT_TRUE(imageSource->calls().back().showCorrect);
    EXPECT_EQ(reports(QStringLiteral("chartShown")).size(), reportsWhilePolling + 1);
    EXPECT_FALSE(chart.chartFormatToggleButton()->isHidden());
}

TEST_F(ChartViewTest, ChartAreaScreenshots)
{
    ZRChartViewController& chart = show(choiceQuestion(QStringLiteral("mc"), {7, 3, 5, 1}, 2));
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    checkShownWindow(window.get(), QStringLiteral("bar"));
    choose(chart, Formate::pieChart);
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    checkShownWindow(window.get(), QStringLiteral("pie"));
    // The list needs no wait for an image, as the table is complete when show() returns.
    show(textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("sa"), 14));
    checkShownWindow(window.get(), QStringLiteral("list"));
    choose(chart, Formate::wordCloud);
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    checkShownWindow(window.get(), QStringLiteral("wordCloud"));
    show(hotSpotQuestion(QStringLiteral("hs"), folder.filePath(QStringLiteral("plot.png"))));
    ASSERT_TRUE(waitFor([&] { return !chart.chartImageView()->image().isNull(); }));
    checkShownWindow(window.get(), QStringLiteral("hotSpot"));
}

} // namespace
