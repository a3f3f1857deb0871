#pragma once

#include "ZKDataObjects/ZRQuestionDefaultsProtocol.h"

#include <memory>

// The built-in question defaults, and the holder of the installed provider.
class ZRQuestionDefaults : public ZRQuestionDefaultsProtocol
{
public:
    // The installed provider; the built-in defaults until one is installed. Safe on any thread.
    static std::shared_ptr<const ZRQuestionDefaultsProtocol> sharedDefaults();
    // Installs a provider; none restores the built-in defaults.
    static void setSharedDefaults(std::shared_ptr<const ZRQuestionDefaultsProtocol> defaults);

    bool showResultsValue() const override { return true; }
    ZRShowResultsType showResults() const override { return ZRShowResultsType::afterPolling; }
    bool showCountdownTimer() const override { return false; }
    int countdownTime() const override { return 30; }
    ZRChartValueFormatType chartValueFormat() const override { return ZRChartValueFormatType::percent; }
    bool showCorrectAnswerIndicators() const override { return false; }
    bool useBulletsOnChart() const override { return false; }
    ZRChartColorType chartColorType() const override { return ZRChartColorType::scheme; }
    QList<QColor> definedColors() const override { return {}; }
    QList<ZRGradientColor> definedGradientColors() const override { return {}; }
    QList<QColor> definedWordCloudColors() const override { return {}; }
    QColor definedLabelColor() const override { return QColor(0, 0, 0); }
    bool forceDefinedColors() const override { return false; }
};
