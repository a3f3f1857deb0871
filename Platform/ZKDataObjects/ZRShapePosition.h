#pragma once

#include <QString>

// Where the add-in placed a slide's answer shape, in points from the slide's top left corner.
//
// Text form (see ZRKeyValueText): "left=<n>&top=<n>&width=<n>&height=<n>", for example
// "left=36&top=120.5&width=400&height=220". A missing or unreadable number is 0; any text
// gives a position.
class ZRShapePosition
{
public:
    ZRShapePosition() = default;
    ZRShapePosition(double left, double top, double width, double height);
    explicit ZRShapePosition(const QString& powerPointString);

    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }

    QString powerPointString() const;

    friend bool operator==(const ZRShapePosition&, const ZRShapePosition&) = default;

private:
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
};
