#pragma once

#include "ZKDataObjects/ZRQuestionDefaultsProtocol.h"

class ZRSettingsController;

// The presenter's question defaults: results, countdown time and value format follow the
// Freestand settings, read afresh on every call; everything else is fixed (no countdown shape,
// no correct-answer indicators, bullets on the chart, the defined colours of a fixed palette).
class ZRFreestandQuestionDefaults final : public ZRQuestionDefaultsProtocol
{
public:
    explicit ZRFreestandQuestionDefaults(ZRSettingsController& settings);

    bool showResultsValue() const override;
    ZRShowResultsType showResults() const override;
    bool showCountdownTimer() const override;
    int countdownTime() const override;
    ZRChartValueFormatType chartValueFormat() const override;
    bool showCorrectAnswerIndicators() const override;
    bool useBulletsOnChart() const override;
    ZRChartColorType chartColorType() const override;
    QList<QColor> definedColors() const override;
    QList<ZRGradientColor> definedGradientColors() const override;
    QList<QColor> definedWordCloudColors() const override;
    QColor definedLabelColor() const override;
    bool forceDefinedColors() const override;

private:
    ZRSettingsController& m_settings;
};
