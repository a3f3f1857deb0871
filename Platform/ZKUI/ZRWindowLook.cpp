/*
 * Restyles existing Qt buttons and labels in place through style sheets, fonts and text options.
 * The functions keep no state and take no ownership. Each style sheet replaces whatever sheet the
 * widget had before.
 */
#include "ZKUI/ZRWindowLook.h"

#include <QLabel>
#include <QPushButton>

namespace ZRWindowLook {

void makePrimary(QPushButton* button)
{
    button->setMinimumHeight(28);
    // The border stays 2px in every state, so focus and press change colours without moving the
    // title. The focus rule comes after the pressed one and wins for the border, so a pressed
    // button with focus keeps the light border.
    button->setStyleSheet(QStringLiteral("QPushButton { background: #1F5BD8; color: white; border: 2px solid #1F5BD8; "
                                         "border-radius: 4px; padding: 3px 14px; }"
                                         "QPushButton:pressed { background: #1747A6; border-color: #1747A6; }"
                                         "QPushButton:focus { border-color: #9DBBF5; }"
                                         "QPushButton:disabled { background: #9EA3A8; border-color: #9EA3A8; }"));
}

void makeSecondary(QPushButton* button)
{
    button->setMinimumHeight(28);
    // A 1px border with 4px padding takes the same height as the primary button's 2px and 3px: 5px
    // above and below the title.
    button->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #1F2328; border: 1px solid #D1D5DB; "
                                         "border-radius: 4px; padding: 4px 14px; }"
                                         "QPushButton:pressed { background: #E5E7EB; }"
                                         "QPushButton:focus { border-color: #2F6FEB; }"
                                         "QPushButton:disabled { color: #9EA3A8; background: #F4F5F7; }"));
}

void makeHeader(QLabel* label)
{
    QFont font = label->font();
    // Scales the label's present size, so a 10 point font becomes 12; a second call would enlarge
    // it again.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    // Plain text shows markup characters literally; the label's default would detect and render
    // rich text.
    label->setTextFormat(Qt::PlainText);
}

void makeExplanation(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #6B7280;"));
}

void makeStatus(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #C62828;"));
}

} // namespace ZRWindowLook
