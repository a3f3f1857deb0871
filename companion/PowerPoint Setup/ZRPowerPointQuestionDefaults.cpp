/*
 * Serves question defaults as a thin reader over the settings controller: a getter calls
 * softwareSettings() anew and keeps nothing, so two calls in a row can differ. The controller is
 * held by reference and must outlive this object.
 */
#include "PowerPoint Setup/ZRPowerPointQuestionDefaults.h"

#include "ZKSettings/ZRSettingsController.h"

ZRPowerPointQuestionDefaults::ZRPowerPointQuestionDefaults(ZRSettingsController& settings)
    : m_settings(settings)
{
}

ZRPowerPointQuestionDefaults::ZRPowerPointQuestionDefaults()
    : ZRPowerPointQuestionDefaults(ZRSettingsController::sharedInstance())
{
}

bool ZRPowerPointQuestionDefaults::showResultsValue() const
{
    // The decision rests on the text form of the type: whatever does not map to exactly "HIDE"
    // counts as showing results, so a change of that text in textForShowResultsType would turn
    // this true for hidden results too.
    return textForShowResultsType(showResults()) != QLatin1String("HIDE");
}

ZRShowResultsType ZRPowerPointQuestionDefaults::showResults() const
{
    return m_settings.softwareSettings().showResults();
}

bool ZRPowerPointQuestionDefaults::showCountdownTimer() const
{
    return m_settings.softwareSettings().showCountdownTimer();
}

int ZRPowerPointQuestionDefaults::countdownTime() const
{
    return m_settings.softwareSettings().countdownTime();
}

ZRChartValueFormatType ZRPowerPointQuestionDefaults::chartValueFormat() const
{
    return m_settings.softwareSettings().chartValueFormat();
}

bool ZRPowerPointQuestionDefaults::showCorrectAnswerIndicators() const
{
    return m_settings.softwareSettings().showCorrectAnswerIndicators();
}

bool ZRPowerPointQuestionDefaults::useBulletsOnChart() const
{
    return m_settings.softwareSettings().useBulletsOnChart();
}

ZRChartColorType ZRPowerPointQuestionDefaults::chartColorType() const
{
    return m_settings.softwareSettings().chartColorType();
}

QList<QColor> ZRPowerPointQuestionDefaults::definedColors() const
{
    return m_settings.softwareSettings().definedColors();
}

QList<ZRGradientColor> ZRPowerPointQuestionDefaults::definedGradientColors() const
{
    QList<ZRGradientColor> gradients;
    // Order and duplicates are kept, and an empty list gives no gradients. Red and blue become
    // {red, none} and {blue, none}.
    for (const QColor& color : m_settings.softwareSettings().definedColors())
        gradients.append({color, std::nullopt});
    return gradients;
}

QList<QColor> ZRPowerPointQuestionDefaults::definedWordCloudColors() const
{
    return m_settings.softwareSettings().definedColors();
}

QColor ZRPowerPointQuestionDefaults::definedLabelColor() const
{
    return m_settings.softwareSettings().definedLabelColor();
}

bool ZRPowerPointQuestionDefaults::forceDefinedColors() const
{
    // Fixed answer that consults no setting.
    return false;
}
