#pragma once

#include "ZKUI/ZRBaseButtonCell.h"

#include <optional>

// The product's button: primary (filled, white title) or secondary (outlined); pressed primary
// buttons darken, disabled ones turn grey. A background colour set on the cell replaces the
// primary fill.
class ZRThemeButtonCell : public ZRBaseButtonCell
{
    Q_OBJECT

public:
    explicit ZRThemeButtonCell(QWidget* parent = nullptr);
    explicit ZRThemeButtonCell(const QString& title, QWidget* parent = nullptr);

    bool isPrimary() const;
    void setPrimary(bool primary);
    std::optional<QColor> backgroundColor() const;
    void setBackgroundColor(const std::optional<QColor>& color);

    QColor titleColor() const;
    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isPrimary = true;
    std::optional<QColor> m_backgroundColor;
};
