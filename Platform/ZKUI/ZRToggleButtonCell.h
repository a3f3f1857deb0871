#pragma once

#include "ZKUI/ZRBaseButtonCell.h"

// A button that stays on or off: on is filled dark primary with a white title, off outlined.
class ZRToggleButtonCell : public ZRBaseButtonCell
{
    Q_OBJECT

public:
    explicit ZRToggleButtonCell(const QString& title = {}, QWidget* parent = nullptr);

    QColor fillColor() const;
    QColor titleColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
