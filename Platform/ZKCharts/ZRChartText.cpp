/*
 * Turns label text into wrapped, elided lines drawn straight onto a painter. The painters set the
 * font with font() and the pen first, and drawFitted measures and draws with whatever the painter
 * then holds. drawFitted passes its text through plainText itself, so callers hand over raw
 * labels.
 */
#include "ZKCharts/ZRChartText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <utility>
#include <vector>

// Rounds to whole pixels and never goes below 1, since Qt rejects a pixel size of zero or less:
// 0.3 gives 1, 27.2 gives 27.
QFont ZRChartText::font(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString ZRChartText::plainText(const QString& text)
{
    QString plain = text;
    // Each character is replaced one for one, so "a\nb" becomes "a b" and a label cannot force a
    // line break of its own.
    for (QChar& character : plain) {
        const auto category = character.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            character = u' ';
    }
    return plain.trimmed();
}

void ZRChartText::drawFitted(QPainter& painter, const QRectF& rect, const QString& text, Qt::Alignment alignment,
                             int maxLines)
{
    const QString plain = plainText(text);
    if (plain.isEmpty() || rect.width() <= 0 || maxLines < 1)
        return;
    const QFontMetricsF metrics(painter.font());
    // The height of rect can lower the caller's maxLines but not below one line: a height of 50
    // with a line spacing of 20 allows 2 lines, and a height of 10 still allows 1.
    const int fittingLines = qMax(1, static_cast<int>(rect.height() / metrics.lineSpacing()));
    maxLines = qMin(maxLines, fittingLines);

    QTextLayout layout(plain, painter.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<QString> lines;
    layout.beginLayout();
    while (static_cast<int>(lines.size()) < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        const bool last = static_cast<int>(lines.size()) == maxLines - 1;
        const int start = line.textStart();
        // The last permitted line takes the whole rest of the text, not just what the layout
        // fitted, so that elidedText finds it too wide and ends it with an ellipsis. Earlier lines
        // take only their own characters.
        QString lineText = last ? plain.mid(start) : plain.mid(start, line.textLength());
        lineText = metrics.elidedText(lineText.trimmed(), Qt::ElideRight, rect.width());
        lines.push_back(std::move(lineText));
    }
    layout.endLayout();

    const qreal blockHeight = metrics.lineSpacing() * static_cast<qreal>(lines.size());
    qreal top = rect.top();
    if (alignment & Qt::AlignBottom)
        top = rect.bottom() - blockHeight;
    else if (alignment & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - blockHeight) / 2;
    for (const QString& line : lines) {
        const qreal width = metrics.horizontalAdvance(line);
        qreal left = rect.left();
        if (alignment & Qt::AlignRight)
            left = rect.right() - width;
        else if (alignment & Qt::AlignHCenter)
            left = rect.left() + (rect.width() - width) / 2;
        // drawText takes the baseline, not the top of the line, hence the added ascent.
        painter.drawText(QPointF(left, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}
