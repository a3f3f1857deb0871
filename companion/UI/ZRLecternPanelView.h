#pragma once

#include <QWidget>

// A plain panel of the floating control strip.
class ZRLecternPanelView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
