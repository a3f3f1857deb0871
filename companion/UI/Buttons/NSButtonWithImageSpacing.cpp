/*
 * Adds a horizontal and a vertical padding to the button size that the platform style asks for.
 * The setters call updateGeometry() so that a layout reads sizeHint() again.
 */
#include "UI/Buttons/NSButtonWithImageSpacing.h"

#include <cmath>

NSButtonWithImageSpacing::NSButtonWithImageSpacing(const QString& title, QWidget* parent)
    : QPushButton(title, parent)
{
}

double NSButtonWithImageSpacing::horizontalPadding() const
{
    return m_horizontalPadding;
}

void NSButtonWithImageSpacing::setHorizontalPadding(double padding)
{
    m_horizontalPadding = padding;
    updateGeometry();
}

double NSButtonWithImageSpacing::verticalPadding() const
{
    return m_verticalPadding;
}

void NSButtonWithImageSpacing::setVerticalPadding(double padding)
{
    m_verticalPadding = padding;
    updateGeometry();
}

QSize NSButtonWithImageSpacing::sizeHint() const
{
    const QSize platform = QPushButton::sizeHint();
    // Each padding is added once to the total, not once per side: 6 widens the button by 6. Halves
    // round away from zero, so 2.5 adds 3.
    return {platform.width() + int(std::lround(m_horizontalPadding)),
            platform.height() + int(std::lround(m_verticalPadding))};
}
