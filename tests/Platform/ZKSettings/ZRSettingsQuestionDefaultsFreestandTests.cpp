/*
 * Checks what new questions start with when ZRSettingsQuestionDefaults is built with the
 * freestandSettings source. Show-results, countdown time and chart value format must follow the
 * settings at each read, while the other checked values stay fixed whatever the companion's
 * software settings say. The fixture sets those companion values to something different, so
 * reading the wrong group of settings makes a test fail. The last test installs the defaults for
 * the whole process, builds a question from them and removes them again.
 */
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestionDefaults.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRSettingsQuestionDefaults.h"

#include <QSet>
#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

namespace {

// One row of the parameterized test. The first three values after the name are written to the
// settings, while showResultsValue is the expected outcome: false for hide and true for the other
// two show-results types.
struct FreestandSettings {
    const char* name;
    ZRShowResultsType showResults;
    int countdownTime;
    ZRChartValueFormatType valueFormat;
    bool showResultsValue;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing row would be shown as raw bytes.
void PrintTo(const FreestandSettings& settings, std::ostream* out)
{
    *out << settings.name;
}

class FreestandQuestionDefaultsTest : public ::testing::TestWithParam<FreestandSettings>
{
protected:
    FreestandQuestionDefaultsTest()
    {
        // The path is set before the first setter runs, so whatever the settings save goes to the
        // temporary folder.
        settings.setSettingsFilePath(folder.filePath(QStringLiteral("Corvina.json")));
        // The companion's question settings, all set against what Freestand questions get.
        ZRSoftwareSettings& software = settings.softwareSettings();
        software.setShowResults(ZRShowResultsType::duringPolling);
        software.setCountdownTime(444);
        software.setChartValueFormat(ZRChartValueFormatType::count);
        software.setShowCountdownTimer(true);
        software.setShowCorrectAnswerIndicators(true);
        software.setUseBulletsOnChart(false);
        software.setChartColorType(ZRChartColorType::scheme);
        // A single colour here, against the ten that the freestand source must return.
        software.setDefinedColors({QColor(1, 2, 3)});
        software.setForceDefinedColors(false);
    }

    // Declaration order matters: center exists before settings takes it, and settings before
    // defaults. Destruction runs in reverse, so folder goes last.
    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings{center};
    ZRSettingsQuestionDefaults defaults{settings, ZRSettingsQuestionDefaults::Source::freestandSettings};
};

TEST_P(FreestandQuestionDefaultsTest, FollowsTheFreestandSettingsAndFixesEverythingElse)
{
    const FreestandSettings& freestand = GetParam();
    ZRSoftwareSettings& software = settings.softwareSettings();
    // The defaults object already exists at this point, so these values reach it only if it reads
    // the settings on demand.
    software.setFreestandShowResults(freestand.showResults);
    software.setFreestandCountdownTime(freestand.countdownTime);
    software.setFreestandChartValueFormat(freestand.valueFormat);

    EXPECT_EQ(defaults.showResultsValue(), freestand.showResultsValue);
    EXPECT_EQ(defaults.showResults(), freestand.showResults);
    EXPECT_EQ(defaults.countdownTime(), freestand.countdownTime);
    EXPECT_EQ(defaults.chartValueFormat(), freestand.valueFormat);
    // From here on the expected values are constants. Most are the opposite of what the
    // constructor stored: the timer was switched on there and must read false, bullets were
    // switched off and must read true.
    EXPECT_FALSE(defaults.showCountdownTimer());
    EXPECT_FALSE(defaults.showCorrectAnswerIndicators());
    EXPECT_TRUE(defaults.useBulletsOnChart());
    EXPECT_EQ(defaults.chartColorType(), ZRChartColorType::defined);
    EXPECT_TRUE(defaults.forceDefinedColors());
    EXPECT_EQ(defaults.definedLabelColor(), QColor(0, 0, 0));
    EXPECT_EQ(defaults.definedLabelColor().alphaF(), 1.0);
}

// The rows cover the three show-results types and both value formats. The last argument turns each
// name into part of the test's name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, FreestandQuestionDefaultsTest,
    ::testing::Values(FreestandSettings{"Hidden", ZRShowResultsType::hide, 30, ZRChartValueFormatType::percent, false},
                      FreestandSettings{"AfterPolling", ZRShowResultsType::afterPolling, 1,
                                        ZRChartValueFormatType::count, true},
                      FreestandSettings{"DuringPolling", ZRShowResultsType::duringPolling, 998,
                                        ZRChartValueFormatType::percent, true}),
    [](const ::testing::TestParamInfo<FreestandSettings>& info) { return std::string(info.param.name); });

TEST_F(FreestandQuestionDefaultsTest, ALaterChangeOfTheSettingsIsSeenByTheNextRead)
{
    // Two writes with a read after each: a value cached at the first read would still give 45 when
    // 90 is expected.
    settings.softwareSettings().setFreestandCountdownTime(45);
    EXPECT_EQ(defaults.countdownTime(), 45);
    settings.softwareSettings().setFreestandCountdownTime(90);
    EXPECT_EQ(defaults.countdownTime(), 90);
}

TEST(FreestandQuestionDefaultsColors, TenDefinedColoursAsPlainGradientsAndTheEightWordCloudColours)
{
    NotificationCenter center;
    ZRSettingsController settings{center};
    const ZRSettingsQuestionDefaults defaults(settings, ZRSettingsQuestionDefaults::Source::freestandSettings);

    const QList<QColor> colors = defaults.definedColors();
    ASSERT_EQ(colors.size(), 10);
    // A set drops duplicates, so its size is 10 only when no two colours share an RGB value.
    EXPECT_EQ(QSet<QRgb>({colors[0].rgb(), colors[1].rgb(), colors[2].rgb(), colors[3].rgb(), colors[4].rgb(),
                          colors[5].rgb(), colors[6].rgb(), colors[7].rgb(), colors[8].rgb(), colors[9].rgb()})
                  .size(),
              10)
        << "ten distinct colours";
    const QList<ZRGradientColor> gradients = defaults.definedGradientColors();
    ASSERT_EQ(gradients.size(), 10);
    // Both ends of each gradient are the same colour, so it paints as a plain fill. The
    // softwareSettings source leaves the second end unset instead.
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(gradients[index], (ZRGradientColor{colors[index], colors[index]})) << index;

    const QList<QColor> words = defaults.definedWordCloudColors();
    const QList<std::array<int, 3>> expected{{80, 95, 181},  {242, 141, 42}, {176, 101, 146}, {56, 151, 211},
                                             {249, 206, 88}, {30, 160, 136}, {28, 106, 143},  {163, 164, 207}};
    // Stops the test on a length mismatch, since the loop indexes both lists by the size of words.
    ASSERT_EQ(words.size(), expected.size());
    for (qsizetype index = 0; index < words.size(); ++index) {
        // Sixteen bits of n * 257 are exactly n / 255.
        const QRgba64 exact = words[index].rgba64();
        EXPECT_EQ(exact.red(), expected[index][0] * 257) << index;
        EXPECT_EQ(exact.green(), expected[index][1] * 257) << index;
        EXPECT_EQ(exact.blue(), expected[index][2] * 257) << index;
        EXPECT_EQ(words[index].alphaF(), 1.0) << index;
    }
}

TEST(FreestandQuestionDefaultsInstalled, ANewQuestionStartsFromThem)
{
    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings{center};
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("Corvina.json")));
    settings.softwareSettings().setFreestandShowResults(ZRShowResultsType::hide);
    ZRQuestionDefaults::setSharedDefaults(
        std::make_shared<ZRSettingsQuestionDefaults>(settings, ZRSettingsQuestionDefaults::Source::freestandSettings));

    // The question has to be built while the shared defaults are installed, because they are
    // removed on the next line.
    const ZRMultipleChoiceQuestion question;
    // The shared defaults outlive this test but refer to its local settings object, so they are
    // taken out before that object is destroyed. The checks below then rest on what the question
    // itself holds.
    ZRQuestionDefaults::setSharedDefaults(nullptr);

    EXPECT_EQ(question.showResults(), ZRShowResultsType::hide);
    EXPECT_TRUE(question.useBulletsOnChart());
    EXPECT_EQ(question.chartSettings().chartColorType(), ZRChartColorType::defined);
}

} // namespace
