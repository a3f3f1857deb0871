#include "UI/ZRCustomBox.h"

#include "UI/ZRControlGeometry.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace {

// The mini control size's system font.
constexpr int kTitlePixelSize = 9;

QColor whiteWithAlpha(double white, double alpha)
{
    return QColor::fromRgbF(float(white), float(white), float(white), float(alpha));
}

} // namespace

ZRCustomBox::ZRCustomBox(QWidget* parent)
    : QWidget(parent)
    , m_contentLayout(new QVBoxLayout(this))
{
    m_contentLayout->setContentsMargins(8, int(ZRControlGeometry::kCustomBoxHeaderHeight) + 6, 8, 4);
    m_contentLayout->setSpacing(6);
}

void ZRCustomBox::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void ZRCustomBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF boxSize = size();

    const QRectF separator = ZRControlGeometry::customBoxSeparatorRect(boxSize);
    QRadialGradient fade(separator.center(), separator.width() / 2);
    fade.setColorAt(0, whiteWithAlpha(0.7, 1));
    fade.setColorAt(1, whiteWithAlpha(1, 0));
    painter.fillRect(separator, fade);

    // Strongest just above the separator, fading towards the top and the sides: a circular
    // gradient centred at the strip's bottom middle, squeezed to the strip's height.
    const QRectF shading = ZRControlGeometry::customBoxShadingRect(boxSize);
    const double radius = shading.width() / 2;
    QRadialGradient shade(QPointF(0, 0), radius);
    shade.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.08F));
    shade.setColorAt(1, whiteWithAlpha(1, 0));
    painter.save();
    painter.translate(shading.center().x(), shading.bottom());
    painter.scale(1, shading.height() / radius);
    painter.fillRect(QRectF(-radius, -radius, shading.width(), radius), shade);
    painter.restore();

    const ZRControlGeometry::Line edge = ZRControlGeometry::customBoxEdge(boxSize);
    QPen dots(whiteWithAlpha(0.21, 0.5), 1);
    dots.setDashPattern({1, 2});
    painter.setPen(dots);
    painter.drawLine(QPointF(edge.x, edge.top), QPointF(edge.x, edge.bottom));
    dots.setColor(whiteWithAlpha(1, 0.7));
    dots.setDashOffset(2);
    painter.setPen(dots);
    painter.drawLine(QPointF(edge.x, edge.top), QPointF(edge.x, edge.bottom));

    QFont titleFont = font();
    titleFont.setPixelSize(kTitlePixelSize);
    painter.setFont(titleFont);
    painter.setPen(ZRNamedColors::customTextColor());
    painter.drawText(ZRControlGeometry::customBoxTitleRect(boxSize), Qt::AlignHCenter | Qt::AlignVCenter, m_title);
}
