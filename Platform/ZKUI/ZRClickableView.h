#pragma once

#include "Foundation/WeakDelegate.h"
#include "ZKUI/ZRClickableViewDelegate.h"

#include <QColor>
#include <QWidget>

// A view that reports a click: a press and a release inside it with the left button. It emits
// clicked() and tells its delegate its clickIndex. While the pointer is over it, it is filled
// with highlightColor (nothing while that is invalid).
class ZRClickableView : public QWidget
{
    Q_OBJECT

public:
    explicit ZRClickableView(QWidget* parent = nullptr);

    int clickIndex() const { return m_clickIndex; }
    void setClickIndex(int index) { m_clickIndex = index; }
    ZRClickableViewDelegate* delegate() const { return m_delegate.get(); }
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        m_delegate.set(delegate);
    }
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    bool isHighlighted() const { return m_hovered && m_highlightColor.isValid(); }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
    bool m_hovered = false;
    int m_clickIndex = 0;
    WeakDelegate<ZRClickableViewDelegate> m_delegate;
    QColor m_highlightColor;
};
