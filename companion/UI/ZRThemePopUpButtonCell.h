#pragma once

#include <QComboBox>
#include <QImage>

// A pop-up button that draws its own image and centred title instead of the standard bezel
// and arrows, and shows a grey background with curved corners while the pointer is over it.
class ZRThemePopUpButtonCell : public QComboBox
{
    Q_OBJECT

public:
    explicit ZRThemePopUpButtonCell(QWidget* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    // Whether the hover background shows.
    bool hoverBackground() const { return m_hoverBackground; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFont titleFont() const;
    void setHoverBackground(bool on);

    QImage m_image;
    bool m_hoverBackground = false;
};
