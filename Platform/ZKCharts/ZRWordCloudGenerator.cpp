/*
 * Turns each result row into a word, picks a colour list from the question's chart settings and
 * hands both to ZRWordCloudPainter with the picture's size. The scheme colours are the only state
 * kept between calls, copied in and out under the mutex.
 */
#include "ZKCharts/ZRWordCloudGenerator.h"

#include "ZKCharts/ZRPictureSize.h"
#include "ZKCharts/ZRWordCloudPainter.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKDataObjects/ZRResults.h"

ZRWordCloudGenerator& ZRWordCloudGenerator::sharedGenerator()
{
    static ZRWordCloudGenerator generator;
    return generator;
}

QList<QColor> ZRWordCloudGenerator::schemeColors() const
{
    // The copy is made before the lock is released, so a caller never reads the list while another
    // thread replaces it.
    const std::lock_guard held(m_mutex);
    return m_schemeColors;
}

void ZRWordCloudGenerator::setSchemeColors(const QList<QColor>& colors)
{
    const std::lock_guard held(m_mutex);
    m_schemeColors = colors;
}

QImage ZRWordCloudGenerator::wordCloudImage(const ZRResults& results, const ZRQuestion& question, double width,
                                            double height) const
{
    const ZRChartSettings& settings = question.chartSettings();
    QList<QColor> colors;
    // schemeColors() locks m_mutex itself and std::mutex is not recursive, so this method must not
    // hold the lock here.
    if (settings.chartColorType() == ZRChartColorType::scheme && !settings.forceDefinedColors())
        colors = schemeColors();
    else
        colors =
            settings.definedWordCloudColors().isEmpty() ? settings.definedColors() : settings.definedWordCloudColors();
    QList<ZRWordCloudWord> words;
    for (const ZRResult& row : results.results())
        words.append({row.name, static_cast<double>(row.count)});
    return ZRWordCloudPainter::paint(words, colors, pictureSizeFromPoints(width, height));
}
