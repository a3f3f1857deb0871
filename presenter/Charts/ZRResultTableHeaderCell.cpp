/*
 * A horizontal header that paints its sections itself: white background, left-aligned title in the
 * shared text colour, and no reaction to clicks.
 */
#include "Charts/ZRResultTableHeaderCell.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>

ZRResultTableHeaderCell::ZRResultTableHeaderCell(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    QFont large = font();
    large.setPixelSize(kFontPixelSize);
    setFont(large);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSectionsClickable(false);
    setHighlightSections(false);
}

void ZRResultTableHeaderCell::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, Qt::white);
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    painter->setFont(font());
    painter->setPen(ZRNamedColors::customTextColor());
    // Leaves 8 pixels free on each side, so a section 100 wide has 84 for its title. A longer
    // title is cut with an ellipsis, measured in the font set above.
    const QRect titleRect = rect.adjusted(8, 0, -8, 0);
    painter->drawText(titleRect, static_cast<int>(defaultAlignment()),
                      painter->fontMetrics().elidedText(title, Qt::ElideRight, titleRect.width()));
    painter->restore();
}
