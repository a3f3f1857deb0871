#pragma once

#include "ZKDataObjects/ZRQuestionDefaultsProtocol.h"

class ZRSettingsController;

// The companion's question defaults: each is read from the software settings when it is
// asked for, so new questions follow later settings changes. The companion has one list of
// defined colours: the word-cloud colours are that list and each gradient is one of its
// colours without an end colour; defined colours are never forced.
class ZRPowerPointQuestionDefaults final : public ZRQuestionDefaultsProtocol
{
public:
    explicit ZRPowerPointQuestionDefaults(ZRSettingsController& settings);
    ZRPowerPointQuestionDefaults();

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
