#pragma once

#include <QImage>
#include <QWidget>

// Shows a QR code image on white, scaled to fit its square and centred, with a white margin of
// at least four modules around it whatever the code's size.
class ZRQRCodeImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ZRQRCodeImageView(QWidget* parent = nullptr);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    // The side of the image that the view's size hint leaves room for.
    void setShownSide(int side);

    // Where the image is drawn within the view.
    QRect imageRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    int m_shownSide = 280;
};
