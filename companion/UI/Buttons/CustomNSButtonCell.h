#pragma once

#include <QPushButton>

class QPainter;

// A borderless button whose icon and title are drawn shifted by their own paddings; the title is
// body text when enabled and secondary grey when not. The icon is a named image of the icon font.
class CustomNSButtonCell : public QPushButton
{
    Q_OBJECT

public:
    explicit CustomNSButtonCell(const QString& title = {}, QWidget* parent = nullptr);

    double imagePaddingLeft() const;
    void setImagePaddingLeft(double padding);
    double imagePaddingTop() const;
    void setImagePaddingTop(double padding);
    double textPaddingLeft() const;
    void setTextPaddingLeft(double padding);
    double textPaddingTop() const;
    void setTextPaddingTop(double padding);

    QString imageName() const;
    void setImageName(const QString& imageName);
    // While pressed, the icon and the title show in the pressed colour.
    bool showsAlternateWhilePressed() const;
    void setShowsAlternateWhilePressed(bool shows);

    // The frames before the paddings: the icon centred above the title, or the title alone.
    QRectF imageFrame() const;
    QRectF titleFrame() const;
    virtual QColor titleColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

    virtual void drawImage(QPainter& painter, const QRectF& frame) const;
    // Gives the moved frame the title was drawn in.
    virtual QRectF drawTitle(QPainter& painter, const QRectF& frame) const;
    virtual QColor iconTint() const;
    // The image and the title, each in its padded frame.
    void drawContent(QPainter& painter) const;

private:
    double m_imagePaddingLeft = 0;
    double m_imagePaddingTop = 0;
    double m_textPaddingLeft = 0;
    double m_textPaddingTop = 0;
    QString m_imageName;
    bool m_showsAlternateWhilePressed = false;
};
