#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QFont;
class QPainter;

// The blue count bubble at the top right of a button, in the control's y-down coordinates.
class ZRButtonBadge
{
public:
    struct Layout {
        QRectF badgeRect;
        QRectF textRect;
    };

    static constexpr double kCornerRadius = 10;

    // The count in decimal below 100, "99+" from 100 up.
    static QString text(int count);
    // The badge and its text in a cell cellWidth wide, for a text of textSize.
    static Layout layout(double cellWidth, QSizeF textSize);
    static QFont font();
    // Draws nothing when count is none.
    static void draw(QPainter& painter, double cellWidth, std::optional<int> count);
};
