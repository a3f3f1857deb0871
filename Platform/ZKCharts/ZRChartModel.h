#pragma once

#include "ZKCharts/ZRChartEntry.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// Everything a chart picture shows, in plain values.
struct ZRChartModel {
    QList<ZRChartEntry> entries;
    // Base of the percentages; when not positive, the sum of the counts is used.
    double totalResponses = 0;
    // Bars scale to the larger of this and the largest count.
    double maxValue = 0;
    bool valuesAsCount = false;
    QColor labelColor = Qt::black;
    // Correct entries get a mark: correctMark, or a drawn check mark when it is null.
    bool markCorrect = false;
    QImage correctMark;

    // "12" when valuesAsCount, otherwise the rounded percentage, "40%".
    QString valueText(const ZRChartEntry& entry) const;
    // The count that fills the whole bar length; never below 1.
    double scaleMaximum() const;
    double countSum() const;
};
