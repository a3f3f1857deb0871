/*
 * Works out the fill, border and title colours of a primary or secondary button from its current
 * state at each repaint. The setters store a value and call update(); paintEvent then derives the
 * colours afresh and hands them to paintContent, so no colour is cached between paints.
 */
#include "ZKUI/ZRThemeButtonCell.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>

ZRThemeButtonCell::ZRThemeButtonCell(QWidget* parent)
    : ZRBaseButtonCell(parent)
{
}

ZRThemeButtonCell::ZRThemeButtonCell(const QString& title, QWidget* parent)
    : ZRBaseButtonCell(title, parent)
{
}

bool ZRThemeButtonCell::isPrimary() const
{
    return m_isPrimary;
}

void ZRThemeButtonCell::setPrimary(bool primary)
{
    m_isPrimary = primary;
    update();
}

std::optional<QColor> ZRThemeButtonCell::backgroundColor() const
{
    return m_backgroundColor;
}

void ZRThemeButtonCell::setBackgroundColor(const std::optional<QColor>& color)
{
    m_backgroundColor = color;
    update();
}

QColor ZRThemeButtonCell::titleColor() const
{
    if (!isEnabled())
        return ZRNamedColors::customGray5();
    return m_isPrimary ? QColor(Qt::white) : ZRNamedColors::customTextColor();
}

// The order of the tests is the order of precedence: disabled beats secondary, and secondary beats
// pressed. A custom background therefore shows only on an enabled primary button that is not held
// down.
QColor ZRThemeButtonCell::fillColor() const
{
    if (!isEnabled())
        return ZRNamedColors::customGray2();
    if (!m_isPrimary)
        return isDown() ? ZRNamedColors::customGray2() : QColor(Qt::white);
    if (isDown())
        return ZRNamedColors::primaryDark();
    return m_backgroundColor.value_or(ZRNamedColors::primaryButton());
}

void ZRThemeButtonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A disabled button reads as one: grey fill, border and title.
    const bool outlined = !m_isPrimary || !isEnabled();
    paintContent(painter, fillColor(), outlined ? ZRNamedColors::customGray4() : QColor(Qt::transparent), titleColor());
}
