/*
 * Drives the word cloud generator from poll results to a finished image and looks at the pixels
 * that come out. The tests cover the image size, which of three colour sources is used, and
 * whether one generator can serve several threads at once. Colours are told apart by searching the
 * image for exact values, so the colours in a test must differ from one another.
 */
#include "ChartExamples.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The counts 9, 4, 2 and 1 add up to the total of 16. The last text carries markup.
ZRResults wordResults()
{
    return ZRResults({ZRResult(QStringLiteral("apple"), 9, false), ZRResult(QStringLiteral("pear"), 4, false),
                      ZRResult(QStringLiteral("plum"), 2, false), ZRResult(QStringLiteral("<i>fig</i>"), 1, false)},
                     16);
}

// Samples every second pixel in both directions, about a quarter of the image. The match is exact,
// so blended glyph edges don't count and a letter needs a solid inside to be found.
bool hasColor(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

TEST(ZRWordCloudGeneratorTests, DrawsAtTheAskedSize)
{
    ZRWordCloudGenerator generator;
    ZRShortAnswerQuestion question;
    const QImage image = generator.wordCloudImage(wordResults(), question, 1592, 972);
    EXPECT_EQ(image.size(), QSize(1592, 972));
    EXPECT_EQ(generator.wordCloudImage(wordResults(), question, 2048, 1024).size(), QSize(2048, 1024));
    // A negative width gives a null image, not a clamped one.
    EXPECT_TRUE(generator.wordCloudImage(wordResults(), question, -1, 1024).isNull());
}

TEST(ZRWordCloudGeneratorTests, SchemeQuestionsTakeTheSchemeColoursAndOthersTheirWordCloudColours)
{
    ZRWordCloudGenerator generator;
    generator.setSchemeColors({QColor(10, 200, 10)});
    ZRShortAnswerQuestion question;
    // Three distinct colours, one per source, so that a hit names the source. The question still
    // has its initial colour type here, which must select the scheme.
    question.chartSettings().setDefinedWordCloudColors({QColor(80, 95, 181)});
    question.chartSettings().setDefinedColors({QColor(250, 5, 5)});

    const QImage schemeImage = generator.wordCloudImage(wordResults(), question, 800, 400);
    EXPECT_TRUE(hasColor(schemeImage, QColor(10, 200, 10)));
    EXPECT_FALSE(hasColor(schemeImage, QColor(80, 95, 181)));

    question.chartSettings().setChartColorType(ZRChartColorType::defined);
    const QImage definedImage = generator.wordCloudImage(wordResults(), question, 800, 400);
    EXPECT_TRUE(hasColor(definedImage, QColor(80, 95, 181)));
    EXPECT_FALSE(hasColor(definedImage, QColor(10, 200, 10)));

    // With the word cloud list empty, the general defined colours take over.
    question.chartSettings().setDefinedWordCloudColors({});
    EXPECT_TRUE(hasColor(generator.wordCloudImage(wordResults(), question, 800, 400), QColor(250, 5, 5)));
    saveChartExample(definedImage, QStringLiteral("word-cloud"));
}

TEST(ZRWordCloudGeneratorTests, ConcurrentPicturesEqualASerialOne)
{
    ZRWordCloudGenerator generator;
    ZRShortAnswerQuestion question;
    QList<ZRResult> rows;
    for (int index = 0; index < 60; ++index)
        rows.append(ZRResult(QStringLiteral("word%1").arg(index), 1 + index % 9, false));
    const ZRResults results(rows, 60);
    const QImage serial = generator.wordCloudImage(results, question, 1592, 972);
    // Sized before the threads start, so the vector doesn't move while each thread writes to its
    // own element. Generator, results and question are shared by reference.
    std::vector<QImage> concurrent(6);
    std::vector<std::thread> threads;
    for (QImage& image : concurrent)
        threads.emplace_back([&] { image = generator.wordCloudImage(results, question, 1592, 972); });
    for (std::thread& thread : threads)
        thread.join();
    for (const QImage& image : concurrent)
        EXPECT_TRUE(image == serial);
}

} // namespace
