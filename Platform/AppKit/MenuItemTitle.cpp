/*
 * Doubles each ampersand: "R&D" becomes "R&&D", which Qt draws as "R&D".
 */
#include "AppKit/MenuItemTitle.h"

QString MenuItemTitle::plain(const QString& outsideText)
{
    QString title = outsideText;
    return title.replace(u'&', QStringLiteral("&&"));
}
