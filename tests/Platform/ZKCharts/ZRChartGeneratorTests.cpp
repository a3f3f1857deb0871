/*
 * Draws charts with the real generator and checks the files, sizes, answer rectangles and pixels
 * that come out. The fixture supplies a colour scheme, an image folder and a four-answer question;
 * results built from plain counts are passed with it to the drawing calls. Slide pictures are
 * written to files and return a path, while freestand pictures come back in memory with one
 * rectangle per answer. Layout and top inset are state of the generator, so a caller that sets
 * them for one request holds its lock until the drawing is done. The last tests compare drawing on
 * several threads with serial results.
 */
#include "ChartExamples.h"
#include "ChartQuestions.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

const QList<QColor> scheme = {QColor(200, 30, 30), QColor(30, 160, 60), QColor(40, 70, 200), QColor(220, 160, 0)};

class ZRChartGeneratorTest : public ::testing::Test
{
protected:
    ZRChartGeneratorTest()
    {
        // This folder does not exist yet; the generator has to make it, parents included, when it
        // writes a picture.
        generator.setChartImagesDirectory(folder.filePath(QStringLiteral("Charts/Images")));
        generator.setSchemeColors(scheme);
    }

    ZRChartPicture freestand(const ZRResults& results, int layout, double maxValue = 0, bool final = false)
    {
        // Held from setting the layout until the picture is finished. Otherwise another thread
        // could change the layout in between and this request would be drawn with the wrong one.
        const auto held = generator.lock();
        generator.setChartLayout(layout);
        return generator.freestandChartImage(results, *question, true, ZRChartValueFormatType::count, final, maxValue,
                                             1592, 972);
    }

    // Must stay above the generator, which is constructed from it; members are initialised in the
    // order they are declared.
    RecordingLogger logger;
    ZRChartGenerator generator{logger};
    QTemporaryDir folder;
    // Only the second answer, index 1, is correct; the colour test depends on this.
    std::shared_ptr<ZRMultipleChoiceQuestion> question = multipleChoiceQuestion({false, true, false, false});
};

struct SlideCase {
    const char* name;
    // Wraps one of the generator's slide methods, whose parameters differ, in a common signature
    // so that the same tests run on them all.
    std::function<std::optional<QString>(ZRChartGenerator&, const ZRResults&, const ZRQuestion&)> draw;
    QSize size;
};

class SlidePictureTest : public ZRChartGeneratorTest, public ::testing::WithParamInterface<SlideCase>
{};

TEST_P(SlidePictureTest, WritesAPngOfTheSizeIntoTheChartFolder)
{
    const auto path = GetParam().draw(generator, resultsFor(*question, {3, 5, 1, 0}), *question);
    // Stops the test here if no path came back, because the next lines dereference it.
    ASSERT_TRUE(path);
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QDir(generator.chartImagesDirectory()).absolutePath());
    const QImage written(*path);
    EXPECT_EQ(written.size(), GetParam().size);
    saveChartExample(written, QStringLiteral("slide-%1").arg(QString::fromLatin1(GetParam().name)));
}

TEST_P(SlidePictureTest, AFolderThatCannotBeMadeGivesNoPathAndALogLine)
{
    // An ordinary file stands where the folder should be, so the directory cannot be created,
    // whatever rights the test runs with.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    generator.setChartImagesDirectory(blocker.fileName());
    EXPECT_FALSE(GetParam().draw(generator, resultsFor(*question, {1, 1, 1, 1}), *question));
    EXPECT_FALSE(logger.entries().isEmpty());
    // Only the last entry is checked, so other log lines before the error are allowed.
    EXPECT_EQ(logger.entries().constLast().level, ZRLogLevel::error);
}

INSTANTIATE_TEST_SUITE_P(Members, SlidePictureTest,
                         ::testing::Values(SlideCase{"initialChart",
                                                     [](ZRChartGenerator& g, const ZRResults& r, const ZRQuestion& q) {
                                                         return g.initialChartImage(r, q, true, false);
                                                     },
                                                     ZRChartGenerator::slideImageSize},
                                           SlideCase{"chart",
                                                     [](ZRChartGenerator& g, const ZRResults& r, const ZRQuestion& q) {
                                                         return g.chartImage(r, q, false, true, 20);
                                                     },
                                                     ZRChartGenerator::slideImageSize},
                                           SlideCase{"resultSlideChart",
                                                     [](ZRChartGenerator& g, const ZRResults& r, const ZRQuestion& q) {
                                                         return g.resultSlideChartImage(r, q, false, false, 0, 2048,
                                                                                        880);
                                                     },
                                                     QSize(2048, 880)},
                                           SlideCase{"responsesOnly",
                                                     [](ZRChartGenerator& g, const ZRResults& r, const ZRQuestion& q) {
                                                         return g.responsesOnlyImage(r, q, true);
                                                     },
                                                     ZRChartGenerator::slideImageSize}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZRChartGeneratorTest, EachSlidePictureGetsAFileOfItsOwn)
{
    const ZRResults results = resultsFor(*question, {1, 2, 3, 4});
    // The two calls have identical arguments, so a file name derived from them alone would make
    // the second picture overwrite the first.
    const auto first = generator.chartImage(results, *question, false, false, 0);
    const auto second = generator.chartImage(results, *question, false, false, 0);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(QFileInfo::exists(*first) && QFileInfo::exists(*second));
}

class FreestandLayoutTest : public ZRChartGeneratorTest, public ::testing::WithParamInterface<int>
{};

TEST_P(FreestandLayoutTest, GivesThePictureAtTheAskedSizeWithOneRectanglePerAnswerInOrder)
{
    // The third answer has no responses but must still have its rectangle, so that the index of a
    // rectangle stays the index of its answer.
    const ZRChartPicture picture = freestand(resultsFor(*question, {3, 6, 0, 2}), GetParam(), 0, true);
    EXPECT_EQ(picture.image.size(), QSize(1592, 972));
    ASSERT_EQ(picture.answerRects.size(), 4);
    for (qsizetype index = 1; index < 4; ++index) {
        const QRectF previous = picture.answerRects.at(index - 1);
        const QRectF current = picture.answerRects.at(index);
        // Each rectangle must begin to the right of the one before or below it, which holds for
        // rows, columns and grids alike. Half a pixel of overlap is allowed for rounding.
        EXPECT_TRUE(current.left() >= previous.right() - 0.5 || current.top() >= previous.bottom() - 0.5) << index;
    }
    saveChartExample(picture.image, QStringLiteral("freestand-layout-%1").arg(GetParam()));
}

TEST_P(FreestandLayoutTest, ZeroResponsesGiveAPictureWithEveryAnswer)
{
    // With every count at zero there is no largest value or total to divide by, yet the picture
    // must still be complete.
    const ZRChartPicture picture = freestand(resultsFor(*question, {0, 0, 0, 0}), GetParam());
    EXPECT_EQ(picture.image.size(), QSize(1592, 972));
    EXPECT_EQ(picture.answerRects.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FreestandLayoutTest, ::testing::Values(0, 2, 3, 4, 5));

TEST_F(ZRChartGeneratorTest, BarHeightsFollowTheCountsAndTheGivenMaximum)
{
    const ZRChartPicture picture = freestand(resultsFor(*question, {2, 8, 4, 0}), 0);
    ASSERT_EQ(picture.answerRects.size(), 4);
    // The height of one response, taken from the tallest bar, which has 8. The bars for 2 and 4
    // must then be two and four units high, and the empty one exactly 0.
    const qreal unit = picture.answerRects.at(1).height() / 8;
    EXPECT_NEAR(picture.answerRects.at(0).height(), 2 * unit, 0.01);
    EXPECT_NEAR(picture.answerRects.at(2).height(), 4 * unit, 0.01);
    EXPECT_EQ(picture.answerRects.at(3).height(), 0);
    // With a maximum of 16, the bar for 8 fills half the height it had before, which is 4 of the
    // units above. A maximum of 0 leaves the scale to the largest count.
    const ZRChartPicture scaled = freestand(resultsFor(*question, {2, 8, 4, 0}), 0, 16);
    EXPECT_NEAR(scaled.answerRects.at(1).height(), 4 * unit, 0.01);
}

TEST_F(ZRChartGeneratorTest, CorrectAnswersAreColouredByTheColourType)
{
    question->chartSettings().setChartColorType(ZRChartColorType::correctIncorrect);
    const ZRChartPicture picture = freestand(resultsFor(*question, {3, 5, 2, 4}), 0);
    ASSERT_EQ(picture.answerRects.size(), 4);
    for (qsizetype index = 0; index < 4; ++index) {
        // Index 1 is the fixture's correct answer and gets the green; the others share the red.
        const QColor expected = index == 1 ? QColor(46, 160, 67) : QColor(214, 48, 49);
        // Samples the middle of each bar, away from its edges. This needs every count to be above
        // zero, as an empty bar has no area to sample.
        EXPECT_EQ(picture.image.pixelColor(picture.answerRects.at(index).center().toPoint()), expected) << index;
    }
}

TEST_F(ZRChartGeneratorTest, SchemeBarsTakeTheSchemeColoursInTurn)
{
    // Four answers and four scheme colours, so each bar is compared with the colour at its own
    // index.
    const ZRChartPicture picture = freestand(resultsFor(*question, {3, 5, 2, 4}), 5);
    for (qsizetype index = 0; index < 4; ++index)
        EXPECT_EQ(picture.image.pixelColor(picture.answerRects.at(index).center().toPoint()), scheme.at(index))
            << index;
}

TEST_F(ZRChartGeneratorTest, TheTopInsetAndLayoutSetUnderTheLockApplyToTheRequest)
{
    const ZRResults results = resultsFor(*question, {3, 5, 2, 4});
    // Drawn before the block below because freestand takes the lock itself, and while the top
    // inset still has its initial value.
    const ZRChartPicture plain = freestand(results, 0);
    {
        const auto held = generator.lock();
        generator.setChartTopInset(35);
        generator.setChartLayout(0);
        EXPECT_EQ(generator.chartTopInset(), 35);
        const ZRChartPicture inset = generator.freestandChartImage(
            results, *question, false, ZRChartValueFormatType::percent, false, 0, 1592, 972);
        // The inset takes space from the top of the same 972-pixel picture, so the bar for the
        // largest count must come out shorter.
        EXPECT_LT(inset.answerRects.at(1).height(), plain.answerRects.at(1).height());
    }
}

TEST_F(ZRChartGeneratorTest, ASizeThatIsNotPositiveGivesANullPictureAndALogLine)
{
    // The width is 0 and the height valid, so one bad dimension is enough to refuse the request.
    const ZRChartPicture picture = generator.freestandChartImage(resultsFor(*question, {1, 1, 1, 1}), *question, false,
                                                                 ZRChartValueFormatType::count, false, 0, 0, 972);
    EXPECT_TRUE(picture.image.isNull());
    EXPECT_TRUE(picture.answerRects.isEmpty());
    EXPECT_FALSE(logger.entries().isEmpty());
}

TEST_F(ZRChartGeneratorTest, ConcurrentRequestsGiveTheSamePixelsAsSerialOnes)
{
    const ZRResults results = resultsFor(*question, {3, 5, 2, 4});
    const std::vector<int> layouts = {0, 2, 3, 4, 5};
    std::vector<QImage> serial;
    for (const int layout : layouts)
        serial.push_back(freestand(results, layout).image);

    constexpr int rounds = 3;
    // Sized in full before any thread starts, 5 layouts times 3 rounds giving 15 images. Each
    // thread then writes only its own element and the vector never reallocates.
    std::vector<QImage> concurrent(layouts.size() * rounds);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < concurrent.size(); ++index)
        threads.emplace_back(
            [&, index] { concurrent[index] = freestand(results, layouts[index % layouts.size()]).image; });
    for (std::thread& thread : threads)
        thread.join();
    // The remainder maps a picture back to its layout: index 7 gives 7 % 5 = 2, which is layout 3.
    for (std::size_t index = 0; index < concurrent.size(); ++index)
        EXPECT_TRUE(concurrent[index] == serial[index % layouts.size()])
            << "layout " << layouts[index % layouts.size()];
}

TEST_F(ZRChartGeneratorTest, RequestsWithoutTheLockDrawInParallelToTheSamePixels)
{
    const ZRResults results = resultsFor(*question, {3, 5, 2, 4});
    // Set once before the threads start and not changed afterwards, so the requests can do without
    // the lock.
    generator.setChartLayout(3);
    const auto draw = [&] {
        return generator
            .freestandChartImage(results, *question, true, ZRChartValueFormatType::percent, true, 0, 1592, 972)
            .image;
    };
    const QImage serial = draw();
    std::vector<QImage> concurrent(8);
    std::vector<std::thread> threads;
    // The reference is to the vector element itself, so each thread fills a different image. The
    // vector must not be resized before the joins.
    for (QImage& image : concurrent)
        threads.emplace_back([&image, &draw] { image = draw(); });
    for (std::thread& thread : threads)
        thread.join();
    for (const QImage& image : concurrent)
        EXPECT_TRUE(image == serial);
}

} // namespace
