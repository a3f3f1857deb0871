#pragma once

#include <QString>

// Menu titles made from outside text (courses, questions): every "&" shows as itself, never as
// a shortcut mark.
class MenuItemTitle
{
public:
    static QString plain(const QString& outsideText);
};
