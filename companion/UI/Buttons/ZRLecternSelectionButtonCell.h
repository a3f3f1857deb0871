#pragma once

#include "UI/Buttons/CustomNSButtonCell.h"

#include <optional>

// A strip button that can be selected: its background, title and icon follow the selection, and
// it shows a count badge. Changing the selection or the count redraws it.
class ZRLecternSelectionButtonCell : public CustomNSButtonCell
{
    Q_OBJECT

public:
    explicit ZRLecternSelectionButtonCell(const QString& title = {}, QWidget* parent = nullptr);

    bool isSelected() const;
    void setIsSelected(bool selected);
    void toggleSelection();
    std::optional<int> badgeCount() const;
    void setBadgeCount(std::optional<int> count);

    QColor selectedBackgroundColor() const;
    void setSelectedBackgroundColor(const QColor& color);
    QColor unselectedBackgroundColor() const;
    void setUnselectedBackgroundColor(const QColor& color);
    std::optional<QColor> selectedTitleAndIconColor() const;
    void setSelectedTitleAndIconColor(const std::optional<QColor>& color);
    std::optional<QColor> unselectedTitleAndIconColor() const;
    void setUnselectedTitleAndIconColor(const std::optional<QColor>& color);

    QColor titleColor() const override;
    // Whether the icon is tinted: only when both title-and-icon colours are set.
    bool tintsIcon() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QColor iconTint() const override;

private:
    bool m_isSelected = false;
    std::optional<int> m_badgeCount;
    QColor m_selectedBackgroundColor;
    QColor m_unselectedBackgroundColor = Qt::transparent;
    std::optional<QColor> m_selectedTitleAndIconColor;
    std::optional<QColor> m_unselectedTitleAndIconColor;
};
