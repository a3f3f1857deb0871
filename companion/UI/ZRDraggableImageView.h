#pragma once

#include <QLabel>

// An image view that moves its window when dragged.
class ZRDraggableImageView : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
