/*
 * Chooses the colours of a flat button from its hover and enabled states and leaves the drawing to
 * paintContent().
 */
#include "ZKUI/ZRButtonHoverCell.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>

ZRButtonHoverCell::ZRButtonHoverCell(QWidget* parent)
    : ZRBaseButtonCell(parent)
{
    setResetMouseInsideOnHighlight(true);
}

ZRButtonHoverCell::ZRButtonHoverCell(const QString& title, QWidget* parent)
    : ZRButtonHoverCell(parent)
{
    setText(title);
}

void ZRButtonHoverCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill = mouseInside() ? ZRNamedColors::customGray2() : QColor(Qt::transparent);
    // The transparent border has alpha 0, so paintContent() skips the outline.
    paintContent(painter, fill, Qt::transparent,
                 isEnabled() ? ZRNamedColors::customTextColor() : ZRNamedColors::customGray());
}
