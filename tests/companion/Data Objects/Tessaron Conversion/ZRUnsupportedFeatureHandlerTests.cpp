/*
 * Checks how slide type tags and unsupported features become counted warning messages, and how
 * those messages are shown to the user. A table of tags drives one parameterized test, which
 * checks the parsed type and then feeds the same tag to a fresh handler. Two further tests make
 * several calls on one handler and check the counts per importance, the reset, and the text and
 * lifetime of the window. The window test lets the event loop run while it waits, so it needs a
 * running Qt application.
 */
#include "Data Objects/Tessaron Conversion/ZRPresentationAnalysisWindowController.h"
#include "Data Objects/Tessaron Conversion/ZRUnsupportedFeatureHandler.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

const QString kUnknownType = QStringLiteral("Some slides are of an unrecognized type.");

// One row of the table: the tag as handed in, the type it must parse to, the message it must
// produce and the importance map that message belongs in. Type and message are listed separately
// because a recognized type can still give the unrecognized message, as the TrueFalse row shows.
struct SlideTypeCase {
    const char* tag;
    ZRZKSlideType type;
    const char* message;
    ZRUnsupportedFeatureImportance importance;
};

class SlideTypeTagTest : public testing::TestWithParam<SlideTypeCase>
{};

TEST_P(SlideTypeTagTest, TagGivesKindAndMessage)
{
    const SlideTypeCase& row = GetParam();
    const QString tag = QString::fromUtf8(row.tag);
    EXPECT_EQ(slideType(tag), row.type);

    ZRUnsupportedFeatureHandler handler;
    handler.handleUnsupportedSlideType(tag);
    // The whole map is compared, so an extra message or a count other than 1 fails the row. The
    // emptiness check on the other map catches a message filed under both importances.
    const QMap<QString, int> expected{{QString::fromUtf8(row.message), 1}};
    if (row.importance == ZRUnsupportedFeatureImportance::high) {
        EXPECT_EQ(handler.highImportanceMessages(), expected);
        EXPECT_TRUE(handler.lowImportanceMessages().isEmpty());
    } else {
        EXPECT_EQ(handler.lowImportanceMessages(), expected);
        EXPECT_TRUE(handler.highImportanceMessages().isEmpty());
    }
}

using enum ZRUnsupportedFeatureImportance;

// A leading plus still parses as a number, but spaces or a decimal point make the tag unknown.
// 18446744073709551721 is 2 to the power 64 plus 105, so a parser that wrapped at 64 bits would
// read it as 105 and report momentToMoment. Names match by exact case: M2MSlide is known, m2mslide
// is not.
INSTANTIATE_TEST_SUITE_P(
    Tags, SlideTypeTagTest,
    testing::Values(
        SlideTypeCase{"105", ZRZKSlideType::momentToMoment, "Moment to Moment slides are not supported.", low},
        SlideTypeCase{"+105", ZRZKSlideType::momentToMoment, "Moment to Moment slides are not supported.", low},
        SlideTypeCase{" 105", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"105 ", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"10 5", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"105.0", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"18446744073709551721", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"M2MSlide", ZRZKSlideType::momentToMoment, "Moment to Moment slides are not supported.", low},
        SlideTypeCase{"999", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"NoSuchSlide", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"m2mslide", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"", ZRZKSlideType::unknown, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"TrueFalse", ZRZKSlideType::trueFalse, "Some slides are of an unrecognized type.", high},
        SlideTypeCase{"EssaySlide", ZRZKSlideType::essay, "Essay slides are not supported.", high},
        SlideTypeCase{"WagerSlide", ZRZKSlideType::wager, "Wager slides are not supported.", low},
        SlideTypeCase{"303", ZRZKSlideType::rankingChart, "Ranking Wizard slides are not supported.", high},
        SlideTypeCase{"WordCloudSlide", ZRZKSlideType::wordCloud, "WordCloud slides are not supported.", high},
        SlideTypeCase{"1201", ZRZKSlideType::racingAlternate, "Racing slides are not supported.", high},
        SlideTypeCase{"2001", ZRZKSlideType::rfChannel, "RF Channel slides are not supported.", low},
        SlideTypeCase{"2002", ZRZKSlideType::vocalis, "Vocalis slides are not supported.", low}));

// Offset charts are reported twice and must stay one entry with count 2, while the two high
// features keep separate entries of 1.
TEST(ZRUnsupportedFeatureHandlerTest, FeaturesGoToTheirImportanceAndRepeatsAreCounted)
{
    ZRUnsupportedFeatureHandler handler;
    EXPECT_FALSE(handler.foundUnsupportedFeatures());
    handler.handleUnsupportedFeature(ZRUnsupportedFeature::offsetCharts);
    handler.handleUnsupportedFeature(ZRUnsupportedFeature::offsetCharts);
    handler.handleUnsupportedFeature(ZRUnsupportedFeature::pictureSlides);
    handler.handleUnsupportedFeature(ZRUnsupportedFeature::speedScoring);

    EXPECT_TRUE(handler.foundUnsupportedFeatures());
    EXPECT_EQ(handler.lowImportanceMessages(),
              (QMap<QString, int>{{QStringLiteral("Offset charts are not supported."), 2}}));
    EXPECT_EQ(handler.highImportanceMessages(),
              (QMap<QString, int>{{QStringLiteral("Picture Slides are not supported."), 1},
                                  {QStringLiteral("Speed scoring is not supported."), 1}}));

    handler.reset();
    EXPECT_FALSE(handler.foundUnsupportedFeatures());
}

// The wager slide is reported twice but takes one line in the window. High importance comes first,
// and within each group the lines are alphabetical, so answer prompts precede countdown sounds
// although they were reported later.
TEST(ZRUnsupportedFeatureHandlerTest, ShowsSortedMessagesWithoutCountsAndReplacesAnOpenWindow)
{
    ZRUnsupportedFeatureHandler handler;
    handler.handleUnsupportedSlideType(QStringLiteral("WagerSlide"));
    handler.handleUnsupportedSlideType(QStringLiteral("WagerSlide"));
    handler.handleUnsupportedSlideType(QStringLiteral("EssaySlide"));
    handler.handleUnsupportedFeature(ZRUnsupportedFeature::countdownSounds);
    handler.handleUnsupportedFeature(ZRUnsupportedFeature::answerPrompts);

    handler.showUnsupportedFeatures();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handler.presentationAnalysisWindow() != nullptr; }, 2000));
    // QPointer turns null when its object is destroyed, which lets the wait further down observe
    // the deletion without reading a dangling pointer.
    QPointer<ZRPresentationAnalysisWindowController> first = handler.presentationAnalysisWindow();
    EXPECT_TRUE(first->window()->isVisible());
    EXPECT_EQ(first->warningTextView()->toPlainText(),
              QStringLiteral("High Importance\nEssay slides are not supported.\n"
                             "Low Importance\nAnswer prompts are not supported.\nCountdown sounds are not supported.\n"
                             "Wager slides are not supported."));

    handler.showUnsupportedFeatures();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handler.presentationAnalysisWindow() != first; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));

    // click() runs directly connected slots before it returns, and the result is read without a
    // wait, so cancelling has to clear the handler's window at once.
    handler.presentationAnalysisWindow()->cancelButton()->click();
    EXPECT_EQ(handler.presentationAnalysisWindow(), nullptr);
}

} // namespace
