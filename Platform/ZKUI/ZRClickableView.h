#pragma once

#include <QWidget>

// A view that reports a click: a press and a release inside it with the left button.
class ZRClickableView : public QWidget
{
    Q_OBJECT

public:
    explicit ZRClickableView(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
