#pragma once

#include "UI/Buttons/CustomNSButtonCell.h"

#include <optional>

// A toolbar button with a count badge; its owner asks for a redraw after changing the count.
class ZRToolbarButtonCell : public CustomNSButtonCell
{
    Q_OBJECT

public:
    using CustomNSButtonCell::CustomNSButtonCell;

    std::optional<int> badgeCount() const;
    void setBadgeCount(std::optional<int> count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> m_badgeCount;
};
