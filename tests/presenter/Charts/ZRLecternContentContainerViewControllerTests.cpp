/*
 * Checks which single child controller the content container holds as questions come, go or turn
 * out unusable. It begins with the no-results view, the first usable question replaces that with a
 * chart view, and later questions reuse the same one. Once the chart pointer is cleared and the
 * no-results segue performed, the next question builds a new chart view.
 */
#include "ChartQuestions.h"
#include "ChartTestFixture.h"
#include "Charts/ZRChartScenes.h"
#include "Charts/ZRLecternContentContainerViewController.h"
#include "Charts/ZRNoResultsViewController.h"
#include "support/WindowCheck.h"

#include <QPointer>
#include <QTest>

namespace {

class ContentContainerTest : public ChartTestFixture
{
protected:
    ContentContainerTest()
        : container(ZRChartScenes::makeContentContainer(services()).release())
    {
        showInWindow(container);
    }

    template <class T>
    T* shownChild() const
    {
        // Looks at direct children only, so controllers nested inside a shown child are not found.
        return container->contentView()->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Counts child controllers of every kind; a result of 1 shows that the previous one was really
    // removed, not just covered.
    int shownChildren() const
    {
        return static_cast<int>(
            container->contentView()->findChildren<ViewController*>(QString(), Qt::FindDirectChildrenOnly).size());
    }

    ZRLecternContentContainerViewController* container;
};

TEST_F(ContentContainerTest, StartsWithTheNoResultsView)
{
    EXPECT_NE(shownChild<ZRNoResultsViewController>(), nullptr);
    EXPECT_EQ(shownChildren(), 1);
    EXPECT_EQ(container->chartViewController(), nullptr);
    checkShownWindow(window.get());
}

TEST_F(ContentContainerTest, TheFirstQuestionMakesTheOneChartViewThatLaterQuestionsReuse)
{
    auto first = choiceQuestion(QStringLiteral("first"), {1, 2});
    container->showQuestion(first);
    QPointer<ZRChartViewController> chart = container->chartViewController();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->chartQuestion(), first);
    EXPECT_EQ(container->chartQuestion(), nullptr) << "the chart view took the question";
    EXPECT_EQ(shownChild<ZRChartViewController>(), chart.data());
    EXPECT_EQ(shownChildren(), 1);

    auto second = textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("second"), 2);
    container->showQuestion(second);
    EXPECT_EQ(container->chartViewController(), chart.data());
    EXPECT_EQ(chart->chartQuestion(), second);
    EXPECT_EQ(container->chartQuestion(), nullptr);
}

TEST_F(ContentContainerTest, AfterTheStripClearsTheChartTheNextQuestionMakesANewChartView)
{
    container->showQuestion(choiceQuestion(QStringLiteral("first"), {1, 2}));
    // A QPointer turns null when its object is deleted, which is how the test sees that the old
    // chart view is gone.
    QPointer<ZRChartViewController> first = container->chartViewController();

    // Cleared before the segue replaces the view, so the container keeps no pointer to a deleted
    // chart view and the next question finds none to reuse.
    container->setChartViewController(nullptr);
    container->performSegue(QStringLiteral("showNoResultsView"));
    EXPECT_NE(shownChild<ZRNoResultsViewController>(), nullptr);
    EXPECT_TRUE(first.isNull()) << "the old chart view is gone with its view";
    EXPECT_EQ(shownChildren(), 1);

    container->showQuestion(choiceQuestion(QStringLiteral("again"), {3}));
    ASSERT_NE(container->chartViewController(), nullptr);
    EXPECT_EQ(shownChild<ZRChartViewController>(), container->chartViewController());
    EXPECT_EQ(shownChildren(), 1);
}

TEST_F(ContentContainerTest, AnUnknownQuestionBeforeAnyChartLeavesTheNoResultsView)
{
    container->showQuestion(unknownQuestion());
    EXPECT_EQ(container->chartViewController(), nullptr);
    EXPECT_NE(shownChild<ZRNoResultsViewController>(), nullptr);
    // A null question is accepted as well and must not create a chart view either.
    container->showQuestion(nullptr);
    EXPECT_EQ(container->chartViewController(), nullptr);
}

} // namespace
