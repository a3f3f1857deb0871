/*
 * Colours a checkable button from its checked, enabled and hover states, worked out at each
 * repaint and passed to paintContent.
 */
#include "ZKUI/ZRToggleButtonCell.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>

ZRToggleButtonCell::ZRToggleButtonCell(const QString& title, QWidget* parent)
    : ZRBaseButtonCell(title, parent)
{
    // Without this a click would not toggle the button, and isChecked() would stay false.
    setCheckable(true);
}

QColor ZRToggleButtonCell::fillColor() const
{
    // Checked is tested first, so hovering changes the fill only while the button is off.
    if (isChecked())
        return isEnabled() ? ZRNamedColors::primaryDark() : ZRNamedColors::customGray5();
    return mouseInside() ? ZRNamedColors::customGray2() : QColor(Qt::white);
}

QColor ZRToggleButtonCell::titleColor() const
{
    if (isChecked())
        return Qt::white;
    return isEnabled() ? ZRNamedColors::customTextColor() : ZRNamedColors::customGray5();
}

void ZRToggleButtonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintContent(painter, fillColor(), isChecked() ? QColor(Qt::transparent) : ZRNamedColors::customGray4(),
                 titleColor());
}
