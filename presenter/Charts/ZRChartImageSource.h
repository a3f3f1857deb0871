#pragma once

#include "ZKCharts/ZRChartPicture.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRResponse.h"

#include <QImage>
#include <QList>

#include <optional>

class ZRHotSpotQuestion;
class ZRQuestion;
class ZRResults;

// Where the chart view's pictures come from. Called from several background threads at once.
class ZRChartImageSource
{
public:
    // The chart generator's set-up for one picture: its layout (0 bars, 3 the presenter's pie)
    // and, when given, its top inset.
    struct ChartSetup {
        int layout = 0;
        std::optional<double> topInset;
    };

    virtual ~ZRChartImageSource() = default;

    virtual ZRChartPicture freestandChartImage(const ChartSetup& setup, const ZRResults& results,
                                               const ZRQuestion& question, bool chartOption,
                                               ZRChartValueFormatType valueFormat, bool showCorrectAnswers,
                                               double maxValue, double width, double height) = 0;
    virtual QImage wordCloudImage(const ZRResults& results, const ZRQuestion& question, double width,
                                  double height) = 0;
    virtual QImage displayPlotImage(const ZRHotSpotQuestion& question, const QList<ZRResponse>& responses,
                                    bool showCorrectAreas) = 0;
};
