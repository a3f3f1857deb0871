#pragma once

#include <QPushButton>

class QPainter;

// A button that tracks the mouse: mouseInside is true while the pointer is over it, and the
// subclasses hear mouseEntered and mouseExited. With resetMouseInsideOnHighlight a press clears
// mouseInside, so a hover look disappears while the button is pressed.
class ZRBaseButtonCell : public QPushButton
{
    Q_OBJECT

public:
    explicit ZRBaseButtonCell(QWidget* parent = nullptr);
    explicit ZRBaseButtonCell(const QString& title, QWidget* parent = nullptr);

    bool mouseInside() const;
    bool resetMouseInsideOnHighlight() const;
    void setResetMouseInsideOnHighlight(bool reset);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    virtual void mouseEntered();
    virtual void mouseExited();

    // Paints a rounded background, then the icon and the title centred side by side.
    void paintContent(QPainter& painter, const QColor& fill, const QColor& border, const QColor& title) const;

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_mouseInside = false;
    bool m_resetMouseInsideOnHighlight = false;
};
