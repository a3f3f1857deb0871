#pragma once

#include <QList>
#include <QString>

// The geometry of a horizontal bar chart on its slide, as the add-in reports it after the chart
// was moved or its answers re-aligned: the chart's frame in points from the slide's top left
// corner and the top of each bar, in points from the frame's top, in answer order. A new
// object is empty (all zero, no bars).
//
// Text form (see ZRKeyValueText): "left=<n>&top=<n>&width=<n>&height=<n>&bars=<n>,<n>,...",
// for example "left=40&top=150&width=600&height=300&bars=10,70,130". A missing or unreadable
// number is 0, unreadable bar entries are skipped; any text gives chart data.
class ZRHorizontalChartData
{
public:
    ZRHorizontalChartData() = default;
    ZRHorizontalChartData(double left, double top, double width, double height, QList<double> barOffsets);
    explicit ZRHorizontalChartData(const QString& powerPointString);

    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    const QList<double>& barOffsets() const { return m_barOffsets; }

    QString powerPointString() const;

    friend bool operator==(const ZRHorizontalChartData&, const ZRHorizontalChartData&) = default;

private:
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    QList<double> m_barOffsets;
};
