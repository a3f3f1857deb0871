#pragma once

#include "ZKUI/ZRBaseButtonCell.h"

#include <QImage>

#include <optional>

// A ribbon button: icon above the title, each shifted by its own padding, a count badge, and a
// light rounded background while the mouse is over it that a press or leaving clears.
class ZRRibbonButtonCell : public ZRBaseButtonCell
{
    Q_OBJECT

public:
    static constexpr double kHoverCornerRadius = 3;

    explicit ZRRibbonButtonCell(const QString& title = {}, QWidget* parent = nullptr);

    double imagePaddingLeft() const;
    void setImagePaddingLeft(double padding);
    double imagePaddingTop() const;
    void setImagePaddingTop(double padding);
    double textPaddingLeft() const;
    void setTextPaddingLeft(double padding);
    double textPaddingTop() const;
    void setTextPaddingTop(double padding);
    std::optional<int> badgeCount() const;
    void setBadgeCount(std::optional<int> count);
    QString imageName() const;
    void setImageName(const QString& imageName);
    // A picture shown in place of the named icon (a presenter's avatar); a null image shows the icon.
    QImage image() const;
    void setImage(const QImage& image);
    // Drawn with a thin rounded outline.
    bool isBordered() const;
    void setBordered(bool bordered);

    bool showsHoverBackground() const;
    QColor hoverBackgroundColor() const;
    QColor titleColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mouseEntered() override;
    void mouseExited() override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF imageSize() const;
    QRectF imageFrame() const;
    QRectF titleFrame() const;

    double m_imagePaddingLeft = 0;
    double m_imagePaddingTop = 0;
    double m_textPaddingLeft = 0;
    double m_textPaddingTop = 0;
    std::optional<int> m_badgeCount;
    QString m_imageName;
    QImage m_image;
    bool m_bordered = false;
    bool m_showsHoverBackground = false;
};
