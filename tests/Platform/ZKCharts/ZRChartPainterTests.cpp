/*
 * Paints charts from small hand-made models and checks the returned picture in two ways: by the
 * geometry of its answer rectangles and by reading single pixels. The first tests run once for
 * each of five layouts and hold what is common to them: size, order of rectangles, and something
 * visible even without data. The later ones fix one layout or a pair and check proportions,
 * colours, the empty top and the correct mark. The last group needs no picture and covers value
 * texts and the mapping from number to layout.
 */
#include "ChartExamples.h"
#include "ZKCharts/ZRChartPainter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a model whose total is the sum of the counts, so percentages add up without further
// setup. Colours repeat after the fifth entry, no entry is correct, and the maximum and mark
// settings keep their defaults; tests that need others set them on the returned model.
ZRChartModel modelWithCounts(const QList<double>& counts)
{
    const QList<QColor> colors = {QColor(200, 30, 30), QColor(30, 160, 60), QColor(40, 70, 200), QColor(220, 160, 0),
                                  QColor(120, 40, 160)};
    ZRChartModel model;
    for (qsizetype index = 0; index < counts.size(); ++index)
        model.entries.append(
            {QStringLiteral("Answer %1").arg(index + 1), counts.at(index), colors.at(index % 5), false});
    for (double count : counts)
        model.totalResponses += count;
    return model;
}

// The name serves twice: as part of the saved example's name and, without its hyphen, as the
// suffix of the test name.
struct LayoutCase {
    ZRChartLayout layout;
    const char* name;
};

class ChartLayoutTest : public ::testing::TestWithParam<LayoutCase>
{};

TEST_P(ChartLayoutTest, DrawsThePictureAtTheAskedSizeWithOneRectanglePerEntryInOrder)
{
    // The third count is zero on purpose: an entry without responses must still get its own
    // rectangle, or later rectangles would no longer match their entries by index.
    const ZRChartModel model = modelWithCounts({3, 9, 0, 6});
    const ZRChartPicture picture = ZRChartPainter::paintChart(model, GetParam().layout, 0, QSize(1592, 972));
    saveChartExample(picture.image, QStringLiteral("chart-%1").arg(QString::fromLatin1(GetParam().name)));

    EXPECT_EQ(picture.image.size(), QSize(1592, 972));
    ASSERT_EQ(picture.answerRects.size(), 4);
    // Pie and doughnut belong with the horizontal bars here, as their answer rectangles follow
    // each other down the picture. The presenter pie goes with the vertical bars, from left to
    // right. Neighbours may overlap by up to half a pixel.
    const bool rowsDownwards = GetParam().layout == ZRChartLayout::horizontalBars
        || GetParam().layout == ZRChartLayout::pie || GetParam().layout == ZRChartLayout::doughnut;
    for (qsizetype index = 1; index < picture.answerRects.size(); ++index) {
        const QRectF previous = picture.answerRects.at(index - 1);
        const QRectF current = picture.answerRects.at(index);
        if (rowsDownwards)
            EXPECT_GE(current.top(), previous.bottom() - 0.5) << index;
        else
            EXPECT_GE(current.left(), previous.right() - 0.5) << index;
    }
    const QRectF bounds(0, 0, 1592, 972);
    // Two opposite corners are tested instead of the whole rectangle because QRectF rejects a null
    // rectangle as contained, while a point on the edge counts as inside.
    for (const QRectF& rect : picture.answerRects)
        EXPECT_TRUE(bounds.contains(rect.topLeft()) && bounds.contains(rect.bottomRight()))
            << rect.x() << "," << rect.y();
}

TEST_P(ChartLayoutTest, ZeroResponsesOrNoRowsStillGiveAVisiblePicture)
{
    // Any pixel that is not fully transparent counts as drawn, so this check means something only
    // while the painter leaves its background transparent.
    const auto anythingDrawn = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
        return false;
    };
    // With three zeros both the total and the largest count are zero, so neither can be used as a
    // divisor. The three rectangles are still expected, whereas the model without entries below
    // gives none.
    const ZRChartPicture zeros =
        ZRChartPainter::paintChart(modelWithCounts({0, 0, 0}), GetParam().layout, 0, QSize(800, 500));
    ASSERT_FALSE(zeros.image.isNull());
    EXPECT_EQ(zeros.answerRects.size(), 3);
    EXPECT_TRUE(anythingDrawn(zeros.image));
    const ZRChartPicture empty = ZRChartPainter::paintChart(ZRChartModel(), GetParam().layout, 0, QSize(800, 500));
    EXPECT_TRUE(empty.answerRects.isEmpty());
    EXPECT_TRUE(anythingDrawn(empty.image));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChartLayoutTest,
                         ::testing::Values(LayoutCase{ZRChartLayout::verticalBars, "vertical"},
                                           LayoutCase{ZRChartLayout::horizontalBars, "horizontal"},
                                           LayoutCase{ZRChartLayout::pie, "pie"},
                                           LayoutCase{ZRChartLayout::presenterPie, "presenter-pie"},
                                           LayoutCase{ZRChartLayout::doughnut, "doughnut"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "presenter-pie" becomes "presenterpie".
                             std::erase(name, '-');
                             return name;
                         });

TEST(ZRChartPainterTests, BarLengthsAreProportionalToTheCountsInTheirColours)
{
    ZRChartModel model = modelWithCounts({2, 8, 4});
    for (const ZRChartLayout layout : {ZRChartLayout::verticalBars, ZRChartLayout::horizontalBars}) {
        const ZRChartPicture picture = ZRChartPainter::paintChart(model, layout, 0, QSize(1200, 700));
        ASSERT_EQ(picture.answerRects.size(), 3);
        const auto length = [layout](const QRectF& rect) {
            return layout == ZRChartLayout::verticalBars ? rect.height() : rect.width();
        };
        // The largest count, 8, gives the length of one response; the counts 2 and 4 must then
        // measure two and four such units. The unit has to be above zero, or three bars of no
        // length would pass the comparisons below.
        const qreal unit = length(picture.answerRects.at(1)) / 8;
        EXPECT_GT(unit, 0);
        EXPECT_NEAR(length(picture.answerRects.at(0)), 2 * unit, 0.01);
        EXPECT_NEAR(length(picture.answerRects.at(2)), 4 * unit, 0.01);
        for (qsizetype index = 0; index < 3; ++index) {
            // The exact comparison needs a solid fill at the middle of the bar: a gradient, or a
            // value text drawn across the centre, would break it.
            const QPoint center = picture.answerRects.at(index).center().toPoint();
            EXPECT_EQ(picture.image.pixelColor(center), model.entries.at(index).color) << index;
        }
    }
}

TEST(ZRChartPainterTests, BarsScaleToTheGivenMaximumWhenItIsLarger)
{
    ZRChartModel model = modelWithCounts({5, 10});
    // Without a given maximum the bar for 10, the largest count, sets the scale, and its height is
    // the reference for the second painting.
    const qreal fullHeight =
        ZRChartPainter::paintChart(model, ZRChartLayout::verticalBars, 0, QSize(1000, 600)).answerRects.at(1).height();
    // A maximum of 20 halves the scale: the bar for 10 shrinks to half the reference height and
    // the bar for 5 to a quarter.
    model.maxValue = 20;
    const ZRChartPicture scaled = ZRChartPainter::paintChart(model, ZRChartLayout::verticalBars, 0, QSize(1000, 600));
    EXPECT_NEAR(scaled.answerRects.at(1).height(), fullHeight / 2, 0.01);
    EXPECT_NEAR(scaled.answerRects.at(0).height(), fullHeight / 4, 0.01);
}

TEST(ZRChartPainterTests, TopInsetLeavesTheTopOfThePictureEmpty)
{
    const ZRChartModel model = modelWithCounts({7, 3});
    const ZRChartPicture picture = ZRChartPainter::paintChart(model, ZRChartLayout::pie, 200, QSize(1000, 600));
    // Every row of the inset is read but only every third column, which saves time. The assertion
    // ends the test at the first coloured pixel, so a failure is reported once and not for
    // thousands of pixels.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < picture.image.width(); x += 3)
            ASSERT_EQ(qAlpha(picture.image.pixel(x, y)), 0) << x << "," << y;
}

TEST(ZRChartPainterTests, CorrectEntriesGetTheirMarkOnlyWhenAsked)
{
    ZRChartModel model = modelWithCounts({4, 4});
    model.entries[1].correct = true;
    // Magenta is not among the entry colours, so finding it shows that the mark was drawn. A mark
    // of one flat colour can be scaled and still be found by exact comparison.
    QImage mark(8, 8, QImage::Format_ARGB32);
    mark.fill(QColor(255, 0, 255));
    model.correctMark = mark;
    const auto hasMarkColour = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(255, 0, 255))
                    return true;
        return false;
    };
    // The entry is already correct and the mark image is set, so this shows that neither is enough
    // while markCorrect has its default value.
    EXPECT_FALSE(
        hasMarkColour(ZRChartPainter::paintChart(model, ZRChartLayout::verticalBars, 0, QSize(600, 400)).image));
    model.markCorrect = true;
    const ZRChartPicture marked = ZRChartPainter::paintChart(model, ZRChartLayout::verticalBars, 0, QSize(600, 400));
    // The searched area is the bar plus 120 pixels above it, so the mark may sit on or over its
    // bar. Where this reaches beyond the picture, QImage::copy fills in transparent pixels, which
    // cannot match the mark colour.
    EXPECT_TRUE(hasMarkColour(marked.image.copy(marked.answerRects.at(1).adjusted(0, -120, 0, 0).toRect())));
    EXPECT_FALSE(hasMarkColour(marked.image.copy(marked.answerRects.at(0).adjusted(0, -120, 0, 0).toRect())));
}

TEST(ZRChartPainterTests, ResponsesOnlyGivesOneRowPerEntry)
{
    const ZRChartModel model = modelWithCounts({1, 2, 3});
    const ZRChartPicture picture = ZRChartPainter::paintResponsesOnly(model, QSize(900, 500));
    saveChartExample(picture.image, QStringLiteral("responses-only"));
    EXPECT_EQ(picture.image.size(), QSize(900, 500));
    ASSERT_EQ(picture.answerRects.size(), 3);
    EXPECT_LT(picture.answerRects.at(0).top(), picture.answerRects.at(1).top());
}

TEST(ZRChartPainterTests, AnEmptySizeGivesANullPicture)
{
    // One side of zero or below is enough to make a size empty, even when the other is positive;
    // both paint methods must answer with a null image.
    EXPECT_TRUE(
        ZRChartPainter::paintChart(modelWithCounts({1}), ZRChartLayout::verticalBars, 0, QSize(0, 10)).image.isNull());
    EXPECT_TRUE(ZRChartPainter::paintResponsesOnly(modelWithCounts({1}), QSize(10, -1)).image.isNull());
}

TEST(ZRChartModelTests, ValueTextsReadAsCountsOrPercentages)
{
    // Percentages are rounded to whole numbers: 1 of 3 gives 33% and 2 of 3 gives 67%. A total of
    // zero gives 0% and not a division by zero, and 5 of 4 stays 125% because shares are not
    // capped. As counts, the total plays no part.
    const struct {
        double count;
        double total;
        bool asCount;
        const char* expected;
    } cases[] = {
        {3, 12, false, "25%"}, {1, 3, false, "33%"}, {2, 3, false, "67%"},  {0, 0, false, "0%"},
        {3, 12, true, "3"},    {0, 0, true, "0"},    {5, 4, false, "125%"},
    };
    for (const auto& testCase : cases) {
        ZRChartModel model;
        model.totalResponses = testCase.total;
        model.valuesAsCount = testCase.asCount;
        EXPECT_EQ(model.valueText({QString(), testCase.count, {}, false}), QString::fromLatin1(testCase.expected))
            << testCase.count << "/" << testCase.total;
    }
}

TEST(ZRChartModelTests, PercentagesFallBackOnTheSumOfCounts)
{
    ZRChartModel model = modelWithCounts({1, 3});
    // The helper has set the total to 4, so it must be cleared to reach the fallback. The counts
    // then add up to 1 + 3 = 4, and 3 of 4 is 75%.
    model.totalResponses = 0;
    EXPECT_EQ(model.valueText(model.entries.at(1)), QStringLiteral("75%"));
}

TEST(ZRChartLayoutTests, KnownNumbersGiveTheirLayoutAndOthersVerticalBars)
{
    // The cases include both neighbours of the known range, -1 and 6, which must give vertical
    // bars like 0 and 1.
    const struct {
        int number;
        ZRChartLayout expected;
    } cases[] = {{0, ZRChartLayout::verticalBars}, {1, ZRChartLayout::verticalBars}, {2, ZRChartLayout::pie},
                 {3, ZRChartLayout::presenterPie}, {4, ZRChartLayout::doughnut},     {5, ZRChartLayout::horizontalBars},
                 {6, ZRChartLayout::verticalBars}, {-1, ZRChartLayout::verticalBars}};
    for (const auto& testCase : cases)
        EXPECT_EQ(chartLayoutFromNumber(testCase.number), testCase.expected) << testCase.number;
}

} // namespace
