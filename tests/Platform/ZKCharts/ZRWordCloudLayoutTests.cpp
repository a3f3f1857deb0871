/*
 * Checks the word cloud layout, which turns words with counts into placed rectangles, and the
 * painter, which draws them. Some tests state rules that hold for any layout: no overlap, nothing
 * outside the canvas, larger text for larger counts. Others compare SHA-256 sums of pixels or
 * placements with stored ones, so they fail on the smallest change in the result. Those sums rest
 * on the word lists built by seededWords and manyWords, so a change to either helper invalidates
 * them.
 */
#include "ChartExamples.h"
#include "ZKCharts/ZRWordCloudLayout.h"
#include "ZKCharts/ZRWordCloudPainter.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

// Counts stay within 1 to 40 and are not in sorted order. As 7919 % 40 is 39, they run 1, 40, 39,
// 38 and so on down to 2, then start again at word40, so longer lists contain ties.
QList<ZRWordCloudWord> manyWords(int count)
{
    QList<ZRWordCloudWord> words;
    for (int index = 0; index < count; ++index)
        words.append({QStringLiteral("word%1").arg(index), static_cast<double>(1 + (index * 7919) % 40)});
    return words;
}

// Looks at each pair once, by starting the second index after the first. Rectangles that merely
// share an edge do not intersect for QRectF, and one that touches the canvas border still counts
// as inside.
void expectNoOverlapInside(const QList<ZRPlacedWord>& placed, QSize size)
{
    for (qsizetype first = 0; first < placed.size(); ++first) {
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(placed.at(first).rect))
            << placed.at(first).text.toStdString();
        for (qsizetype second = first + 1; second < placed.size(); ++second)
            EXPECT_FALSE(placed.at(first).rect.intersects(placed.at(second).rect))
                << placed.at(first).text.toStdString() << " / " << placed.at(second).text.toStdString();
    }
}

// Words of 3 to 14 letters with counts from 1 to 60, drawn from a fixed seed.
QList<ZRWordCloudWord> seededWords(int count)
{
    // A small generator of its own keeps the list independent of the standard library's
    // distributions. The unsigned product wraps modulo 2^32 by definition, and the shift drops the
    // low bits, which repeat after short periods in such a generator. The stored checksums depend
    // on these constants.
    std::uint32_t seed = 20240611;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    QList<ZRWordCloudWord> words;
    for (int index = 0; index < count; ++index) {
        QString text;
        // The length is drawn once, in the loop's initialiser, before the letters, and the count
        // follows them. This order of draws is part of the list: one more call to next() would
        // change all the words after it.
        for (std::uint32_t letter = 0, length = 3 + next() % 12; letter < length; ++letter)
            text.append(QChar(u'a' + static_cast<char16_t>(next() % 26)));
        words.append({text, static_cast<double>(1 + next() % 60)});
    }
    return words;
}

// Hashes width * 4 bytes of each row, which leaves out any padding at the end of a scan line. The
// image must therefore have four bytes per pixel; a narrower format would be read past its row.
// Width and height are not part of the sum.
std::string pixelChecksum(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    static_cast<qsizetype>(image.width()) * 4));
    return hash.result().toHex().toStdString();
}

class WordCloudSizeTest : public ::testing::TestWithParam<QSize>
{};

TEST_P(WordCloudSizeTest, NoTwoWordsOverlapAndAllStayInside)
{
    const QList<ZRPlacedWord> placed = ZRWordCloudLayout::place(manyWords(90), GetParam());
    // Without a lower bound an empty layout would pass the overlap check. More than 40 of the 90
    // words must find a place even at 300x200.
    EXPECT_GT(placed.size(), 40);
    expectNoOverlapInside(placed, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sizes, WordCloudSizeTest,
                         ::testing::Values(QSize(1592, 972), QSize(2048, 1024), QSize(300, 200), QSize(200, 600)),
                         [](const auto& info) {
                             // Gives test names such as 1592x972. GoogleTest wants letters, digits
                             // and underscores here, and the names must differ within the suite.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST(ZRWordCloudLayoutTests, MoreFrequentWordsAreLarger)
{
    // Given out of count order, so the sizes can't come right just by following the input.
    const QList<ZRWordCloudWord> words = {{QStringLiteral("seldom"), 1},
                                          {QStringLiteral("often"), 12},
                                          {QStringLiteral("sometimes"), 5},
                                          {QStringLiteral("usually"), 8}};
    const QList<ZRPlacedWord> placed = ZRWordCloudLayout::place(words, QSize(1592, 972));
    ASSERT_EQ(placed.size(), 4);
    // Compares all ordered pairs and so assumes nothing about the order in which words are placed.
    // For often (12) and usually (8) the check runs in one direction, the one where the first
    // count is greater.
    for (qsizetype first = 0; first < placed.size(); ++first)
        for (qsizetype second = 0; second < placed.size(); ++second)
            if (placed.at(first).count > placed.at(second).count) {
                EXPECT_GT(placed.at(first).pixelSize, placed.at(second).pixelSize)
                    << placed.at(first).text.toStdString() << " > " << placed.at(second).text.toStdString();
            }
}

TEST(ZRWordCloudLayoutTests, EmptyTextsAndZeroCountsAreLeftOutAndTextIsPlain)
{
    // The first three are dropped for an empty text, a text of blanks and a count of 0. In the
    // fourth the line break becomes a space while the tags stay as literal characters.
    const QList<ZRWordCloudWord> words = {{QString(), 4},
                                          {QStringLiteral("  "), 3},
                                          {QStringLiteral("none"), 0},
                                          {QStringLiteral("<b>two\nlines</b>"), 2}};
    const QList<ZRPlacedWord> placed = ZRWordCloudLayout::place(words, QSize(800, 400));
    // Stops the test here if nothing was placed, since at(0) below needs an element.
    ASSERT_EQ(placed.size(), 1);
    EXPECT_EQ(placed.at(0).text, QStringLiteral("<b>two lines</b>"));
}

TEST(ZRWordCloudLayoutTests, AtMostTheWordLimitIsPlacedAndATooLongWordIsShortened)
{
    EXPECT_LE(ZRWordCloudLayout::place(manyWords(400), QSize(2048, 1024)).size(), ZRWordCloudLayout::maxWords);
    // 300 letters on a canvas 600 wide leave 2 pixels per letter. Both words must still be placed,
    // so the long one may not be dropped or push out the short one.
    const QList<ZRPlacedWord> placed =
        ZRWordCloudLayout::place({{QString(300, u'W'), 3}, {QStringLiteral("short"), 1}}, QSize(600, 300));
    ASSERT_EQ(placed.size(), 2);
    expectNoOverlapInside(placed, QSize(600, 300));
}

TEST(ZRWordCloudLayoutTests, TheLayoutIsTheSameEveryTime)
{
    const QList<ZRPlacedWord> first = ZRWordCloudLayout::place(manyWords(50), QSize(1000, 600));
    const QList<ZRPlacedWord> second = ZRWordCloudLayout::place(manyWords(50), QSize(1000, 600));
    // An assertion and not an expectation, because the loop uses the first list's indexes on the
    // second.
    ASSERT_EQ(first.size(), second.size());
    for (qsizetype index = 0; index < first.size(); ++index)
        EXPECT_EQ(first.at(index).rect, second.at(index).rect);
}

// The picture of this list, drawn once and stored: a change to the layout's search must not move a pixel.
TEST(ZRWordCloudLayoutTests, TheSeededCloudIsTheStoredPicture)
{
    const QList<QColor> colors = {QColor(80, 95, 181), QColor(242, 141, 42), QColor(46, 160, 90)};
    // This overload takes unplaced words and lays them out itself, so the sum covers layout and
    // drawing together. A different font or text rasterising changes it as well.
    const QImage image = ZRWordCloudPainter::paint(seededWords(160), colors, QSize(1592, 972));
    // Comes before the checksum because pixelChecksum reads raw four-byte pixels: the same picture
    // in another format would give other bytes.
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(pixelChecksum(image), "6033f08a5fd58fa7b318b94f9fb8750ef0f5f1a0d104d06e44ff8feb7fca48db");
}

// Every placed word's text, size, origin and ink, to 17 digits.
std::string layoutChecksum(const QList<ZRPlacedWord>& placed)
{
    // Seventeen significant digits tell any two doubles apart, so a difference in the last bit
    // shows in the sum. Words are fed in list order, so the same places in another order give
    // another sum. The text fills %1 first; a text that itself held a marker such as %2 would be
    // filled by the later arguments, which the letters and digits used here avoid.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const ZRPlacedWord& word : placed)
        hash.addData(QStringLiteral("%1 %2 %3,%4 %5,%6,%7,%8;")
                         .arg(word.text)
                         .arg(word.pixelSize, 0, 'g', 17)
                         .arg(word.origin.x(), 0, 'g', 17)
                         .arg(word.origin.y(), 0, 'g', 17)
                         .arg(word.rect.x(), 0, 'g', 17)
                         .arg(word.rect.y(), 0, 'g', 17)
                         .arg(word.rect.width(), 0, 'g', 17)
                         .arg(word.rect.height(), 0, 'g', 17)
                         .toUtf8());
    return hash.result().toHex().toStdString();
}

// One row of the table below: the input of a layout and the sum it must give.
struct StoredLayout {
    // Appears in the failure message, next to the number of the repeat.
    const char* name;
    QList<ZRWordCloudWord> words;
    QSize size;
    // Lower-case hex as returned by layoutChecksum.
    const char* checksum;
};

// Layouts computed once and stored, over shapes and crowding the stored picture does not reach: wide, tall,
// small (words shrunk and left out), more words than are placed, and a word too long for the canvas.
TEST(ZRWordCloudLayoutTests, LayoutsAreTheStoredOnes)
{
    // The first row's sum is also the first one in LayoutsOnSeveralThreadsAtOnceAreTheStoredOnes,
    // so an intended change of layout has to be entered in both tests.
    const QList<StoredLayout> layouts = {
        {"seeded 160 at 1592x972", seededWords(160), QSize(1592, 972),
         "310e67acfee21743b7fe6a11f96b47a82e440053faf6587739879e020b83a957"},
        {"seeded 120 at 2048x1024", seededWords(120), QSize(2048, 1024),
         "335e1a94be274675c8523a26e38697c2d4a3d3c8ed7d99dad5fa71c4e5f2a678"},
        {"seeded 60 at 300x200", seededWords(60), QSize(300, 200),
         "3b675c1579bde742a408da4d8360c16c818e3b910e8edf5a190578dd3928b145"},
        {"seeded 80 at 200x600", seededWords(80), QSize(200, 600),
         "ef244fdaf4ed604c4dd0ff2caf7da2e1dd8b4080644fdd9463a45ea97bf6d625"},
        {"many 400 at 1000x600", manyWords(400), QSize(1000, 600),
         "97e7159ff51af7db069cf34c24b3efc638fb6983f8ae8567d01c82da2c402e5e"},
        {"long word at 600x300",
         {{QString(300, u'W'), 3}, {QStringLiteral("short"), 1}},
         QSize(600, 300),
         "460541b77e790f4384dc4c6c054e0f315d26b47834e8bb628d6b1a7af5354b96"},
    };
    // Twice in a row: a layout of the size laid out just before must not differ either.
    for (const StoredLayout& layout : layouts)
        for (int repeat = 0; repeat < 2; ++repeat)
            EXPECT_EQ(layoutChecksum(ZRWordCloudLayout::place(layout.words, layout.size)), layout.checksum)
                << layout.name << " #" << repeat;
}

// Pictures of two sizes laid out on four threads at once, as the presenter's and the slides' pictures may be.
TEST(ZRWordCloudLayoutTests, LayoutsOnSeveralThreadsAtOnceAreTheStoredOnes)
{
    const QList<ZRWordCloudWord> words = seededWords(160);
    const std::array<QSize, 2> sizes = {QSize(1592, 972), QSize(2048, 1024)};
    // In the order of sizes, since one index selects from both arrays.
    const std::array<std::string, 2> stored = {"310e67acfee21743b7fe6a11f96b47a82e440053faf6587739879e020b83a957",
                                               "4264373180660fd97239a22e66e4eaff060b1bfc39cd0706368b5dcabf2cb8e3"};
    std::array<std::vector<std::string>, 4> checksums;
    std::vector<std::thread> threads;
    // The thread number is captured by value because the loop goes on changing it while the
    // threads run. Each thread appends to its own vector, so the results need no lock, and the
    // shared inputs are const.
    for (std::size_t thread = 0; thread < checksums.size(); ++thread)
        threads.emplace_back([&, thread] {
            // Adding the round to the thread number makes each thread alternate between the sizes,
            // and neighbouring threads start on different ones: thread 0 takes sizes 0, 1, 0, 1
            // and thread 1 takes 1, 0, 1, 0.
            for (std::size_t round = 0; round < 4; ++round)
                checksums[thread].push_back(
                    layoutChecksum(ZRWordCloudLayout::place(words, sizes[(thread + round) % 2])));
        });
    for (std::thread& thread : threads)
        thread.join();
    // Repeats the index rule used by the threads. Thread 3 in round 2 gives 5 % 2 = 1, so the sum
    // for 2048x1024 is expected.
    for (std::size_t thread = 0; thread < checksums.size(); ++thread)
        for (std::size_t round = 0; round < checksums[thread].size(); ++round)
            EXPECT_EQ(checksums[thread][round], stored[(thread + round) % 2]) << thread << " #" << round;
}

TEST(ZRWordCloudPainterTests, WordsAreDrawnInTheGivenColoursAtTheirPlaces)
{
    const QList<QColor> colors = {QColor(80, 95, 181), QColor(242, 141, 42)};
    // As many words as colours, so that the index of a placed word is also the index of its
    // colour.
    const QList<ZRWordCloudWord> words = {{QStringLiteral("MMMM"), 9}, {QStringLiteral("HHHH"), 2}};
    const QList<ZRPlacedWord> placed = ZRWordCloudLayout::place(words, QSize(1592, 972));
    // Passing the placed words, not the raw ones, means the rectangles examined below are those
    // the painter drew from.
    const QImage image = ZRWordCloudPainter::paint(placed, colors, QSize(1592, 972));
    ASSERT_EQ(image.size(), QSize(1592, 972));
    for (qsizetype index = 0; index < placed.size(); ++index) {
        // Counts pixels of exactly the word's colour, which leaves out blended edges. More than a
        // tenth of the rectangle must match: over 1000 pixels in one of 200x50. The heavy letters
        // M and H are well above that if drawn in the right place.
        int matching = 0;
        const QRect rect = placed.at(index).rect.toRect();
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                matching += image.pixelColor(x, y) == colors.at(index) ? 1 : 0;
        EXPECT_GT(matching, rect.width() * rect.height() / 10) << index;
    }
    // This larger picture is handed on as an example and is not compared with anything.
    saveChartExample(ZRWordCloudPainter::paint(manyWords(80), colors, QSize(1592, 972)),
                     QStringLiteral("word-cloud-layout"));
}

} // namespace
