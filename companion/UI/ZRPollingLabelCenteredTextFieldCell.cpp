/*
 * Measures the wrapped text, has ZRControlGeometry place a rectangle of that height, and draws
 * into it with the same flags, since other flags could wrap differently and put the text off
 * centre.
 */
#include "UI/ZRPollingLabelCenteredTextFieldCell.h"

#include "UI/ZRControlGeometry.h"

#include <QPainter>

ZRPollingLabelCenteredTextFieldCell::ZRPollingLabelCenteredTextFieldCell(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

QRectF ZRPollingLabelCenteredTextFieldCell::titleRect(const QRectF& bounds) const
{
    const double textHeight =
        QFontMetricsF(font())
            .boundingRect(bounds, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap, text())
            .height();
    // The cap keeps long text from claiming more than the field: 60 of text in bounds 40 high
    // counts as 40.
    return ZRControlGeometry::centredTitleRect(bounds, qMin(textHeight, bounds.height()));
}

void ZRPollingLabelCenteredTextFieldCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF bounds = contentsRect();
    painter.drawText(titleRect(bounds), int(alignment() & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap, text());
}
