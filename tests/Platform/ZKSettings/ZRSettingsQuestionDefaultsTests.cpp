/*
 * Checks the question defaults built with the softwareSettings source, which read the companion's
 * settings anew on each call. One defaults object is created first and the settings behind it are
 * then changed, so a copy taken at construction would fail. The three colour lists share one
 * origin, the defined colours, and the separately stored gradient, word-cloud and force settings
 * have no effect on the result.
 */
#include "Foundation/NotificationCenter.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRSettingsQuestionDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SoftwareSettingsQuestionDefaults, EachDefaultFollowsTheCurrentSoftwareSettings)
{
    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings(center);
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    const ZRSettingsQuestionDefaults defaults(settings, ZRSettingsQuestionDefaults::Source::softwareSettings);
    // Before any setter runs, a fresh settings object must already show results and give a
    // countdown of 30, which also makes the later 45 a real change.
    EXPECT_TRUE(defaults.showResultsValue());
    EXPECT_EQ(defaults.countdownTime(), 30);

    ZRSoftwareSettings& software = settings.softwareSettings();
    software.setShowResults(ZRShowResultsType::hide);
    software.setShowCountdownTimer(true);
    software.setCountdownTime(45);
    software.setChartValueFormat(ZRChartValueFormatType::count);
    software.setShowCorrectAnswerIndicators(true);
    software.setUseBulletsOnChart(true);
    software.setChartColorType(ZRChartColorType::defined);
    // The three colour settings get different values on purpose, so the results below reveal which
    // of them was read. Only 10, 20, 30 may come back.
    software.setDefinedColors({QColor(10, 20, 30)});
    software.setDefinedGradientColors({{QColor(1, 2, 3), std::nullopt}});
    software.setDefinedWordCloudColors({QColor(40, 50, 60), QColor(70, 80, 90)});
    software.setDefinedLabelColor(QColor(255, 255, 255));
    software.setForceDefinedColors(true);

    EXPECT_FALSE(defaults.showResultsValue());
    EXPECT_EQ(defaults.showResults(), ZRShowResultsType::hide);
    EXPECT_TRUE(defaults.showCountdownTimer());
    EXPECT_EQ(defaults.countdownTime(), 45);
    EXPECT_EQ(defaults.chartValueFormat(), ZRChartValueFormatType::count);
    EXPECT_TRUE(defaults.showCorrectAnswerIndicators());
    EXPECT_TRUE(defaults.useBulletsOnChart());
    EXPECT_EQ(defaults.chartColorType(), ZRChartColorType::defined);
    EXPECT_EQ(defaults.definedColors(), QList<QColor>{QColor(10, 20, 30)});
    // The separate gradient, word-cloud and force settings are not the companion's.
    EXPECT_EQ(defaults.definedGradientColors(), (QList<ZRGradientColor>{{QColor(10, 20, 30), std::nullopt}}));
    EXPECT_EQ(defaults.definedWordCloudColors(), QList<QColor>{QColor(10, 20, 30)});
    EXPECT_EQ(defaults.definedLabelColor(), QColor(255, 255, 255));
    // Stays false although setForceDefinedColors(true) was called above; the freestand source
    // returns true here.
    EXPECT_FALSE(defaults.forceDefinedColors());

    // Hide was covered above. Both remaining types must switch the value display back on, whether
    // results appear during or after polling.
    for (const ZRShowResultsType shown : {ZRShowResultsType::duringPolling, ZRShowResultsType::afterPolling}) {
        software.setShowResults(shown);
        EXPECT_TRUE(defaults.showResultsValue());
    }
}

TEST(SoftwareSettingsQuestionDefaults, EveryColourListComesFromTheDefinedColours)
{
    QTemporaryDir folder;
    NotificationCenter center;
    ZRSettingsController settings(center);
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    const ZRSettingsQuestionDefaults defaults(settings, ZRSettingsQuestionDefaults::Source::softwareSettings);
    ZRSoftwareSettings& software = settings.softwareSettings();

    // An empty list is passed on as empty, with no fallback to built-in colours in any of the
    // three lists.
    software.setDefinedColors({});
    EXPECT_TRUE(defaults.definedColors().isEmpty());
    EXPECT_TRUE(defaults.definedGradientColors().isEmpty());
    EXPECT_TRUE(defaults.definedWordCloudColors().isEmpty());

    // Three different colours also prove that count and order survive. Each one becomes the first
    // colour of a gradient whose second stays unset.
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    software.setDefinedColors(colors);
    EXPECT_EQ(defaults.definedWordCloudColors(), colors);
    EXPECT_EQ(defaults.definedGradientColors(),
              (QList<ZRGradientColor>{{QColor(Qt::red), std::nullopt},
                                      {QColor(Qt::green), std::nullopt},
                                      {QColor(Qt::blue), std::nullopt}}));
}

} // namespace
