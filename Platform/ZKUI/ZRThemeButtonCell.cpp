#include "ZRThemeButtonCell.h"

#include "ZRWindowLook.h"

namespace {

// A disabled button reads as one: grey fill or border, grey title.
const QString kDisabledLook = QStringLiteral(
    "QPushButton:disabled { background: #E5E7EB; color: #9EA3A8; border: 1px solid #D1D5DB; }");

} // namespace

ZRThemeButtonCell::ZRThemeButtonCell(const QString& title, QWidget* parent)
    : QPushButton(title, parent)
{
    setPrimary(true);
}

void ZRThemeButtonCell::setPrimary(bool primary)
{
    m_primary = primary;
    if (primary)
        ZRWindowLook::makePrimary(this);
    else
        ZRWindowLook::makeSecondary(this);
    setStyleSheet(styleSheet() + kDisabledLook);
}
