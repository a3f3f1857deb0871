#pragma once

#include <QColor>
#include <QLabel>

#include <optional>

// A rounded status label: an optional filled background with radius 20 and the text centred,
// nudged 2.5 points up. The text keeps the label's own text colour.
class ZRPollingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ZRPollingLabel(const QString& text = {}, QWidget* parent = nullptr);

    std::optional<QColor> backgroundColor() const;
    void setBackgroundColor(const std::optional<QColor>& color);
    // Where the text is drawn for the current size, font and text.
    QRectF textRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_backgroundColor;
};
