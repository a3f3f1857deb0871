/*
 * Paints a selectable button in layers: a background chosen by the selection, then the base
 * class's icon and title, then the count badge. The base content asks the virtual titleColor() and
 * iconTint() for its colours, which is how the selection reaches it. Each setter stores its value
 * and schedules a repaint; none changes the geometry.
 */
#include "UI/Buttons/ZRLecternSelectionButtonCell.h"

#include "UI/Buttons/ZRButtonBadge.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>

// The selected background starts as the named dark primary colour, while the unselected one starts
// transparent and lets whatever lies behind the button show through.
ZRLecternSelectionButtonCell::ZRLecternSelectionButtonCell(const QString& title, QWidget* parent)
    : CustomNSButtonCell(title, parent)
    , m_selectedBackgroundColor(ZRNamedColors::primaryDark())
{
}

bool ZRLecternSelectionButtonCell::isSelected() const
{
    return m_isSelected;
}

void ZRLecternSelectionButtonCell::setIsSelected(bool selected)
{
    m_isSelected = selected;
    update();
}

void ZRLecternSelectionButtonCell::toggleSelection()
{
    // Goes through the setter so that the repaint is requested here too.
    setIsSelected(!m_isSelected);
}

std::optional<int> ZRLecternSelectionButtonCell::badgeCount() const
{
    return m_badgeCount;
}

void ZRLecternSelectionButtonCell::setBadgeCount(std::optional<int> count)
{
    m_badgeCount = count;
    update();
}

QColor ZRLecternSelectionButtonCell::selectedBackgroundColor() const
{
    return m_selectedBackgroundColor;
}

void ZRLecternSelectionButtonCell::setSelectedBackgroundColor(const QColor& color)
{
    m_selectedBackgroundColor = color;
    update();
}

QColor ZRLecternSelectionButtonCell::unselectedBackgroundColor() const
{
    return m_unselectedBackgroundColor;
}

void ZRLecternSelectionButtonCell::setUnselectedBackgroundColor(const QColor& color)
{
    m_unselectedBackgroundColor = color;
    update();
}

std::optional<QColor> ZRLecternSelectionButtonCell::selectedTitleAndIconColor() const
{
    return m_selectedTitleAndIconColor;
}

void ZRLecternSelectionButtonCell::setSelectedTitleAndIconColor(const std::optional<QColor>& color)
{
    m_selectedTitleAndIconColor = color;
    update();
}

std::optional<QColor> ZRLecternSelectionButtonCell::unselectedTitleAndIconColor() const
{
    return m_unselectedTitleAndIconColor;
}

void ZRLecternSelectionButtonCell::setUnselectedTitleAndIconColor(const std::optional<QColor>& color)
{
    m_unselectedTitleAndIconColor = color;
    update();
}

QColor ZRLecternSelectionButtonCell::titleColor() const
{
    // Only the colour for the current state counts. A set colour also wins while the button is
    // disabled; the base colour, which depends on the enabled state, is used only when this state
    // has none.
    const std::optional<QColor>& chosen = m_isSelected ? m_selectedTitleAndIconColor : m_unselectedTitleAndIconColor;
    if (chosen)
        return *chosen;
    return CustomNSButtonCell::titleColor();
}

bool ZRLecternSelectionButtonCell::tintsIcon() const
{
    return m_selectedTitleAndIconColor && m_unselectedTitleAndIconColor;
}

QColor ZRLecternSelectionButtonCell::iconTint() const
{
    // Stricter than titleColor(): with only the selected colour set, a selected button shows its
    // title in that colour but its icon in the base tint. Both values can be dereferenced here
    // because tintsIcon() has checked both.
    if (tintsIcon())
        return m_isSelected ? *m_selectedTitleAndIconColor : *m_unselectedTitleAndIconColor;
    return CustomNSButtonCell::iconTint();
}

void ZRLecternSelectionButtonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background has to come first, since it covers the whole widget, and the badge last so
    // that it lies over the icon and title.
    painter.fillRect(rect(), m_isSelected ? m_selectedBackgroundColor : m_unselectedBackgroundColor);
    drawContent(painter);
    ZRButtonBadge::draw(painter, width(), m_badgeCount);
}
