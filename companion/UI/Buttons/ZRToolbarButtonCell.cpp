/*
 * Paints the base button's icon and title, then the count badge over them. setBadgeCount() only
 * stores the count, which the next paint picks up.
 */
#include "UI/Buttons/ZRToolbarButtonCell.h"

#include "UI/Buttons/ZRButtonBadge.h"

#include <QPainter>

std::optional<int> ZRToolbarButtonCell::badgeCount() const
{
    return m_badgeCount;
}

void ZRToolbarButtonCell::setBadgeCount(std::optional<int> count)
{
    m_badgeCount = count;
}

void ZRToolbarButtonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawContent(painter);
    ZRButtonBadge::draw(painter, width(), m_badgeCount);
}
