#pragma once

#include <QColor>
#include <QString>

// One bar or slice of a chart: its label, its count, its colour and whether it is a correct answer.
struct ZRChartEntry {
    QString label;
    double count = 0;
    QColor color;
    bool correct = false;
};
