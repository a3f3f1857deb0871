#pragma once

#include "ZKDataObjects/ZRQuestionDefaultsProtocol.h"

class ZRSettingsController;

// A program's question defaults, read from the settings on every call, so new questions follow
// later settings changes.
// - Following the software settings (the companion), each default is the setting of its name.
//   There is one list of defined colours: the word-cloud colours are that list and each gradient
//   is one of its colours without an end colour; defined colours are never forced.
// - Following the Freestand settings (the presenter), results, countdown time and value format are
//   the Freestand settings; everything else is fixed: no countdown shape, no correct-answer
//   indicators, bullets on the chart, and the forced defined colours of a fixed palette.
class ZRSettingsQuestionDefaults final : public ZRQuestionDefaultsProtocol
{
public:
    enum class Source {
        softwareSettings,
        freestandSettings,
    };

    ZRSettingsQuestionDefaults(ZRSettingsController& settings, Source source);

    Source source() const { return m_source; }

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
    bool followsFreestand() const { return m_source == Source::freestandSettings; }

    ZRSettingsController& m_settings;
    Source m_source;
};
