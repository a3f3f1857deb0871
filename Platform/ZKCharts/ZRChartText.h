#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Text of the pictures. Everything is drawn in "DejaVu Sans" (the fonts-dejavu-core package,
// which scripts/install-deps installs) at pixel sizes, as plain text: nothing in a label is
// interpreted as markup.
class ZRChartText
{
public:
    static QFont font(qreal pixelSize, bool bold = false);

    // Control characters (line breaks, tabs and the like) become spaces; the ends are trimmed.
    static QString plainText(const QString& text);

    // Draws text wrapped into rect in at most maxLines lines, eliding the last line when the
    // text does not fit. Horizontal and vertical alignment are taken from alignment.
    static void drawFitted(QPainter& painter, const QRectF& rect, const QString& text, Qt::Alignment alignment,
                           int maxLines);
};
