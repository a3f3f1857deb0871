/*
 * Answers each question default on the spot: the results display, countdown time and value format
 * are taken from the software settings at the moment of the call, so a changed setting shows at
 * the next question. The rest are constants, and the gradient colours are built from the plain
 * palette.
 */
#include "Data Objects/Questions/ZRFreestandQuestionDefaults.h"

#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKSettings/ZRSettingsController.h"

namespace {

constexpr int kDefinedColorCount = 10;

} // namespace

ZRFreestandQuestionDefaults::ZRFreestandQuestionDefaults(ZRSettingsController& settings)
    : m_settings(settings)
{
}

bool ZRFreestandQuestionDefaults::showResultsValue() const
{
    // Every value except hide counts as showing results.
    return showResults() != ZRShowResultsType::hide;
}

ZRShowResultsType ZRFreestandQuestionDefaults::showResults() const
{
    return m_settings.softwareSettings().freestandShowResults();
}

bool ZRFreestandQuestionDefaults::showCountdownTimer() const
{
    return false;
}

int ZRFreestandQuestionDefaults::countdownTime() const
{
    return m_settings.softwareSettings().freestandCountdownTime();
}

ZRChartValueFormatType ZRFreestandQuestionDefaults::chartValueFormat() const
{
    const int code = static_cast<int>(m_settings.softwareSettings().freestandChartValueFormat());
    // Only the lowest bit of the stored value decides: an odd code such as 1 or 3 gives count, an
    // even one such as 0 or 2 gives percent.
    return (code & 1) != 0 ? ZRChartValueFormatType::count : ZRChartValueFormatType::percent;
}

bool ZRFreestandQuestionDefaults::showCorrectAnswerIndicators() const
{
    return false;
}

bool ZRFreestandQuestionDefaults::useBulletsOnChart() const
{
    return true;
}

ZRChartColorType ZRFreestandQuestionDefaults::chartColorType() const
{
    return ZRChartColorType::defined;
}

QList<QColor> ZRFreestandQuestionDefaults::definedColors() const
{
    QList<QColor> colors;
    // The palette is numbered from 1, so the loop runs from 1 to 10 inclusive.
    for (int number = 1; number <= kDefinedColorCount; ++number)
        colors << ZRNamedColors::definedColor(number);
    return colors;
}

QList<ZRGradientColor> ZRFreestandQuestionDefaults::definedGradientColors() const
{
    QList<ZRGradientColor> colors;
    for (const QColor& color : definedColors())
        colors << ZRGradientColor{color, color};
    return colors;
}

QList<QColor> ZRFreestandQuestionDefaults::definedWordCloudColors() const
{
    return {QColor(80, 95, 181),  QColor(242, 141, 42), QColor(176, 101, 146), QColor(56, 151, 211),
            QColor(249, 206, 88), QColor(30, 160, 136), QColor(28, 106, 143),  QColor(163, 164, 207)};
}

QColor ZRFreestandQuestionDefaults::definedLabelColor() const
{
    return QColor(0, 0, 0);
}

bool ZRFreestandQuestionDefaults::forceDefinedColors() const
{
    return true;
}
