/*
 * Answers each question default from one of two sources, chosen at construction and tested through
 * followsFreestand() in the methods. No setting is cached: the object holds a reference to the
 * controller, which must outlive it, and fetches the software settings again where they are
 * needed. The Freestand values also come from ZRSoftwareSettings, under their own getters; the
 * fixed ones are written out here.
 */
#include "ZKSettings/ZRSettingsQuestionDefaults.h"

#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKSettings/ZRSettingsController.h"

namespace {

constexpr int kFreestandDefinedColorCount = 10;

} // namespace

ZRSettingsQuestionDefaults::ZRSettingsQuestionDefaults(ZRSettingsController& settings, Source source)
    : m_settings(settings)
    , m_source(source)
{
}

bool ZRSettingsQuestionDefaults::showResultsValue() const
{
    // Derived from showResults(), so the two answers agree for either source: afterPolling gives
    // true and hide gives false.
    return showResults() != ZRShowResultsType::hide;
}

ZRShowResultsType ZRSettingsQuestionDefaults::showResults() const
{
    const ZRSoftwareSettings& settings = m_settings.softwareSettings();
    return followsFreestand() ? settings.freestandShowResults() : settings.showResults();
}

bool ZRSettingsQuestionDefaults::showCountdownTimer() const
{
    return !followsFreestand() && m_settings.softwareSettings().showCountdownTimer();
}

int ZRSettingsQuestionDefaults::countdownTime() const
{
    const ZRSoftwareSettings& settings = m_settings.softwareSettings();
    return followsFreestand() ? settings.freestandCountdownTime() : settings.countdownTime();
}

ZRChartValueFormatType ZRSettingsQuestionDefaults::chartValueFormat() const
{
    const ZRSoftwareSettings& settings = m_settings.softwareSettings();
    if (!followsFreestand())
        return settings.chartValueFormat();
    // The Freestand format is reduced to two choices by the lowest bit of its enum value: an odd
    // value such as 3 gives count, an even one such as 2 gives percent. Renumbering the enum would
    // therefore change the result.
    const int code = static_cast<int>(settings.freestandChartValueFormat());
    return (code & 1) != 0 ? ZRChartValueFormatType::count : ZRChartValueFormatType::percent;
}

bool ZRSettingsQuestionDefaults::showCorrectAnswerIndicators() const
{
    return !followsFreestand() && m_settings.softwareSettings().showCorrectAnswerIndicators();
}

bool ZRSettingsQuestionDefaults::useBulletsOnChart() const
{
    return followsFreestand() || m_settings.softwareSettings().useBulletsOnChart();
}

ZRChartColorType ZRSettingsQuestionDefaults::chartColorType() const
{
    return followsFreestand() ? ZRChartColorType::defined : m_settings.softwareSettings().chartColorType();
}

QList<QColor> ZRSettingsQuestionDefaults::definedColors() const
{
    if (!followsFreestand())
        return m_settings.softwareSettings().definedColors();
    QList<QColor> colors;
    // Numbers start at 1 and include the limit, so the list holds colours 1 to 10 in that order.
    for (int number = 1; number <= kFreestandDefinedColorCount; ++number)
        colors << ZRNamedColors::definedColor(number);
    return colors;
}

QList<ZRGradientColor> ZRSettingsQuestionDefaults::definedGradientColors() const
{
    QList<ZRGradientColor> gradients;
    // With Freestand, start and end are the same colour, which gives an even fill; otherwise the
    // end stays absent. The result has as many entries as definedColors(), in the same order.
    for (const QColor& color : definedColors())
        gradients << ZRGradientColor{color, followsFreestand() ? std::optional<QColor>(color) : std::nullopt};
    return gradients;
}

QList<QColor> ZRSettingsQuestionDefaults::definedWordCloudColors() const
{
    if (!followsFreestand())
        return m_settings.softwareSettings().definedColors();
    // Word clouds have a palette of eight colours here, apart from the ten of definedColors(), so
    // an index valid for one list may not fit the other.
    return {QColor(80, 95, 181),  QColor(242, 141, 42), QColor(176, 101, 146), QColor(56, 151, 211),
            QColor(249, 206, 88), QColor(30, 160, 136), QColor(28, 106, 143),  QColor(163, 164, 207)};
}

QColor ZRSettingsQuestionDefaults::definedLabelColor() const
{
    return followsFreestand() ? QColor(0, 0, 0) : m_settings.softwareSettings().definedLabelColor();
}

bool ZRSettingsQuestionDefaults::forceDefinedColors() const
{
    return followsFreestand();
}
