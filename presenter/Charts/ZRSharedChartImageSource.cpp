/*
 * Forwards picture requests to three generators held by reference, which must outlive this object.
 * A chart request first puts its inset and layout into the chart generator and then asks it for
 * the picture; these settings are state of the generator, not arguments of the request, which is
 * why the steps share one lock. Word clouds and hot-spot plots pass all their input in the call
 * and go straight through.
 */
#include "Charts/ZRSharedChartImageSource.h"

#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"

ZRSharedChartImageSource::ZRSharedChartImageSource(ZRChartGenerator& chartGenerator,
                                                   ZRWordCloudGenerator& wordCloudGenerator,
                                                   ZRHotSpotPlotGenerator& plotGenerator)
    : m_chartGenerator(chartGenerator)
    , m_wordCloudGenerator(wordCloudGenerator)
    , m_plotGenerator(plotGenerator)
{
}

ZRChartPicture ZRSharedChartImageSource::freestandChartImage(const ChartSetup& setup, const ZRResults& results,
                                                             const ZRQuestion& question, bool chartOption,
                                                             ZRChartValueFormatType valueFormat,
                                                             bool showCorrectAnswers, double maxValue, double width,
                                                             double height)
{
    // Kept in a named variable so that the lock lasts until the picture has been made and the
    // function returns.
    const auto held = m_chartGenerator.lock();
    // A set-up without an inset leaves the generator's inset as it is.
    if (setup.topInset)
        m_chartGenerator.setChartTopInset(*setup.topInset);
    m_chartGenerator.setChartLayout(setup.layout);
    return m_chartGenerator.freestandChartImage(results, question, chartOption, valueFormat, showCorrectAnswers,
                                                maxValue, width, height);
}

QImage ZRSharedChartImageSource::wordCloudImage(const ZRResults& results, const ZRQuestion& question, double width,
                                                double height)
{
    return m_wordCloudGenerator.wordCloudImage(results, question, width, height);
}

QImage ZRSharedChartImageSource::displayPlotImage(const ZRHotSpotQuestion& question, const QList<ZRResponse>& responses,
                                                  bool showCorrectAreas)
{
    return m_plotGenerator.displayPlotImage(question, responses, showCorrectAreas);
}
