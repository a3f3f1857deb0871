#pragma once

#include "ZKUI/ZRBaseButtonCell.h"

// A flat button that shows a light grey rounded background while the mouse is over it; a press
// clears the hover look.
class ZRButtonHoverCell : public ZRBaseButtonCell
{
    Q_OBJECT

public:
    explicit ZRButtonHoverCell(QWidget* parent = nullptr);
    explicit ZRButtonHoverCell(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
