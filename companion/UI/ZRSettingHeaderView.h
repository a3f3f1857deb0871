#pragma once

#include <QWidget>

// A plain header view of the settings panes.
class ZRSettingHeaderView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
