#pragma once

#include <QPushButton>

// The product's themed button: filled in the primary colour, or outlined when it is not primary.
class ZRThemeButtonCell : public QPushButton
{
    Q_OBJECT

public:
    explicit ZRThemeButtonCell(const QString& title = {}, QWidget* parent = nullptr);

    bool isPrimary() const { return m_primary; }
    void setPrimary(bool primary);

private:
    bool m_primary = true;
};
