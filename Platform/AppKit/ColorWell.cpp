#include "AppKit/ColorWell.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

constexpr int kWidth = 44;
constexpr int kHeight = 28;
constexpr int kInset = 5;

} // namespace

ColorWell::ColorWell(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColorWell::chooseColor);
}

void ColorWell::setColor(const QColor& color)
{
    if (!color.isValid() || color == m_color)
        return;
    m_color = color;
    update();
}

QSize ColorWell::sizeHint() const
{
    return {kWidth, kHeight};
}

void ColorWell::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0, 64));
    painter.setBrush(m_color);
    painter.drawRect(rect().adjusted(kInset, kInset, -kInset - 1, -kInset - 1));
}

// The panel belongs to the well and opens without a loop of its own; a choice arrives when it is
// accepted, never after the well is gone.
void ColorWell::chooseColor()
{
    auto* panel = new QColorDialog(m_color, this);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setOption(QColorDialog::ShowAlphaChannel, false);
    connect(panel, &QColorDialog::colorSelected, this, &ColorWell::applyChosenColor);
    panel->open();
}

void ColorWell::applyChosenColor(const QColor& chosen)
{
    if (!chosen.isValid())
        return;
    setColor(chosen);
    Q_EMIT colorChanged();
}
