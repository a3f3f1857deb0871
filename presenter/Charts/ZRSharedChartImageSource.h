#pragma once

#include "Charts/ZRChartImageSource.h"

class ZRChartGenerator;
class ZRHotSpotPlotGenerator;
class ZRWordCloudGenerator;

// The pictures of the shared generators. A chart's set-up and its request run under the chart
// generator's lock, so two draws in flight never mix their layouts.
class ZRSharedChartImageSource final : public ZRChartImageSource
{
public:
    ZRSharedChartImageSource(ZRChartGenerator& chartGenerator, ZRWordCloudGenerator& wordCloudGenerator,
                             ZRHotSpotPlotGenerator& plotGenerator);

    ZRChartPicture freestandChartImage(const ChartSetup& setup, const ZRResults& results, const ZRQuestion& question,
                                       bool chartOption, ZRChartValueFormatType valueFormat, bool showCorrectAnswers,
                                       double maxValue, double width, double height) override;
    QImage wordCloudImage(const ZRResults& results, const ZRQuestion& question, double width, double height) override;
    QImage displayPlotImage(const ZRHotSpotQuestion& question, const QList<ZRResponse>& responses,
                            bool showCorrectAreas) override;

private:
    ZRChartGenerator& m_chartGenerator;
    ZRWordCloudGenerator& m_wordCloudGenerator;
    ZRHotSpotPlotGenerator& m_plotGenerator;
};
