/*
 * Puts a styled label into a menu in place of an ordinary entry.
 */
#include "ZKUI/ZRHeaderMenuItem.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QLabel>

ZRHeaderMenuItem::ZRHeaderMenuItem(const QString& title, QObject* parent)
    : QWidgetAction(parent)
{
    setText(title);
    setEnabled(false);
}

QWidget* ZRHeaderMenuItem::createWidget(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    // The label takes the text as it is now; a later setText() on the action does not reach it.
    label->setText(text());
    label->setContentsMargins(12, 6, 12, 2);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    QPalette palette = label->palette();
    // Without a colour group this sets the colour for the disabled state too.
    palette.setColor(QPalette::WindowText, ZRNamedColors::customGray());
    label->setPalette(palette);
    return label;
}
