/*
 * Holds the two colours that paintEvent() reads; both start transparent, so the bubble is
 * invisible until they are set.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A chat bubble: a rounded rectangle 5 points inside its bounds, filled and outlined.
class ZRChatCustomView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kInset = 5;
    static constexpr int kCornerRadius = 10;

    explicit ZRChatCustomView(QWidget* parent = nullptr);

    QColor borderColor() const { return m_borderColor; }
    // Only stores the colour; the caller must then call update() to repaint a shown bubble, as
    // ZRChatTableCellView::setMessage() does.
    void setBorderColor(const QColor& colour) { m_borderColor = colour; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& colour) { m_backgroundColor = colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_borderColor = Qt::transparent;
    QColor m_backgroundColor = Qt::transparent;
};
