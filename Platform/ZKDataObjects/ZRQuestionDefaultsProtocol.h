#pragma once

#include "ZKDataObjects/ZRChartColorType.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRGradientColor.h"
#include "ZKDataObjects/ZRShowResultsType.h"

#include <QColor>
#include <QList>

// The defaults a new question starts from. Each application installs one provider as
// ZRQuestionDefaults::sharedDefaults(); questions read it when they are created, on any thread.
class ZRQuestionDefaultsProtocol
{
public:
    virtual ~ZRQuestionDefaultsProtocol() = default;

    // Whether results are shown at all (showResults is not hide).
    virtual bool showResultsValue() const = 0;
    virtual ZRShowResultsType showResults() const = 0;
    virtual bool showCountdownTimer() const = 0;
    // Seconds.
    virtual int countdownTime() const = 0;
    virtual ZRChartValueFormatType chartValueFormat() const = 0;
    virtual bool showCorrectAnswerIndicators() const = 0;
    virtual bool useBulletsOnChart() const = 0;
    virtual ZRChartColorType chartColorType() const = 0;
    virtual QList<QColor> definedColors() const = 0;
    virtual QList<ZRGradientColor> definedGradientColors() const = 0;
    virtual QList<QColor> definedWordCloudColors() const = 0;
    virtual QColor definedLabelColor() const = 0;
    virtual bool forceDefinedColors() const = 0;
};
