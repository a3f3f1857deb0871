/*
 * Converts a chart's frame and bar positions to and from the text exchanged with the add-in. The
 * reading constructor and powerPointString must use the same five keys, or a value written by one
 * is lost to the other.
 */
#include "ZKDataObjects/ZRHorizontalChartData.h"

#include "ZKDataObjects/ZRKeyValueText.h"

#include <utility>

ZRHorizontalChartData::ZRHorizontalChartData(double left, double top, double width, double height,
                                             QList<double> barOffsets)
    : m_left(left)
    , m_top(top)
    , m_width(width)
    , m_height(height)
    , m_barOffsets(std::move(barOffsets))
{
}

ZRHorizontalChartData::ZRHorizontalChartData(const QString& powerPointString)
{
    const ZRKeyValueText text(powerPointString);
    m_left = text.number(QStringLiteral("left")).value_or(0);
    m_top = text.number(QStringLiteral("top")).value_or(0);
    m_width = text.number(QStringLiteral("width")).value_or(0);
    m_height = text.number(QStringLiteral("height")).value_or(0);
    // Without "bars" the empty text stands in. Offsets count from the frame's top: with top 150,
    // an offset of 70 is 220 on the slide.
    m_barOffsets = numberListFromText(text.value(QStringLiteral("bars")).value_or(QString()));
}

QString ZRHorizontalChartData::powerPointString() const
{
    ZRKeyValueText text;
    text.setNumber(QStringLiteral("left"), m_left);
    text.setNumber(QStringLiteral("top"), m_top);
    text.setNumber(QStringLiteral("width"), m_width);
    text.setNumber(QStringLiteral("height"), m_height);
    text.setValue(QStringLiteral("bars"), textForNumberList(m_barOffsets));
    return text.text();
}
