#pragma once

#include "ZKUI/ZRBaseButtonCell.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <optional>

// The strip's polling buttons: a filled shape whose corners are each square or rounded, another
// fill while the mouse is inside, and, where asked, the cell's own layout of image and title.
class ZRFreestandPollingButtonCell : public ZRBaseButtonCell
{
    Q_OBJECT

public:
    static constexpr qreal kCornerRadius = 8;
    static constexpr qreal kImageX = 24;
    static constexpr qreal kTitleGap = 4;
    static constexpr qreal kTitleWidth = 60;

    struct Corners {
        bool topLeft = false;
        bool topRight = false;
        bool bottomRight = false;
        bool bottomLeft = false;
    };

    explicit ZRFreestandPollingButtonCell(QWidget* parent = nullptr);
    explicit ZRFreestandPollingButtonCell(const QString& title, QWidget* parent = nullptr);

    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    std::optional<QColor> hoverColor() const { return m_hoverColor; }
    void setHoverColor(const std::optional<QColor>& color);
    Corners corners() const { return m_corners; }
    void setCorners(Corners corners);
    bool customDrawingNeeded() const { return m_customDrawingNeeded; }
    void setCustomDrawingNeeded(bool needed);

    // The fill of the moment: the hover colour while the mouse is inside and one is set.
    QColor currentFill() const;
    // The custom layout draws the image at half strength while the button is disabled.
    qreal customImageOpacity() const;

    // The button shape in bounds, rounded at the given corners.
    static QPainterPath shapePath(const QRectF& bounds, Corners corners);
    // Where the custom layout puts the image and the title in a cell of height cellHeight.
    static QRectF customImageRect(const QSizeF& imageSize, qreal cellHeight);
    static QRectF customTitleRect(qreal imageWidth, qreal titleHeight, qreal cellHeight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawCustomContent(QPainter& painter) const;

    QColor m_fillColor;
    std::optional<QColor> m_hoverColor;
    Corners m_corners;
    bool m_customDrawingNeeded = false;
};
