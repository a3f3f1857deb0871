/*
 * Derives value texts and the bar scale from a model's counts.
 */
#include "ZKCharts/ZRChartModel.h"

#include <algorithm>
#include <cmath>

QString ZRChartModel::valueText(const ZRChartEntry& entry) const
{
    if (valuesAsCount)
        return QString::number(std::llround(entry.count));
    const double base = totalResponses > 0 ? totalResponses : countSum();
    // A count of 3 among 8 responses is 37.5 and reads "38%". Entries are rounded separately, so
    // three equal ones read "33%" each and don't add up to 100.
    const double percent = base > 0 ? entry.count / base * 100.0 : 0.0;
    return QString::number(std::llround(percent)) + u'%';
}

double ZRChartModel::scaleMaximum() const
{
    double largest = std::max(maxValue, 1.0);
    for (const ZRChartEntry& entry : entries)
        largest = std::max(largest, entry.count);
    return largest;
}

double ZRChartModel::countSum() const
{
    double sum = 0;
    for (const ZRChartEntry& entry : entries)
        sum += std::max(entry.count, 0.0);
    return sum;
}
