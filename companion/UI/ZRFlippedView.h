#pragma once

#include <QWidget>

// A container whose y grows downward, as every view's does here.
class ZRFlippedView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    bool isFlipped() const { return true; }
};
