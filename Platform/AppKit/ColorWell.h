#pragma once

#include <QColor>
#include <QPushButton>

// A colour well: a button showing its colour that opens the colour panel when clicked. A colour
// chosen in the panel becomes the well's colour and is reported with colorChanged; closing the
// panel without a choice, or with no valid colour, changes nothing.
class ColorWell : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorWell(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // An invalid colour is ignored. Not reported.
    void setColor(const QColor& color);

    QSize sizeHint() const override;

Q_SIGNALS:
    void colorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseColor();
    void applyChosenColor(const QColor& chosen);

    QColor m_color = Qt::white;
};
