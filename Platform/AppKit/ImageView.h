#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// Shows one image, scaled down to fit its bounds with its aspect ratio kept (never scaled up)
// and centred; nothing while the image is null.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    // Where the image is drawn, in the view's coordinates; empty without an image.
    QRect imageRect() const;
    // The rectangle an image of imageSize takes in bounds, by the rule above.
    static QRect fittedRect(const QSize& imageSize, const QRect& bounds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
