#pragma once

#include <QColor>

// The data model's named colours.
class ZRNamedColors
{
public:
    // Tinted icons, links and focus.
    static QColor accent1();
    // The fill of primary buttons and header cells.
    static QColor primaryButton();
    // Pressed primary buttons and selected toggles.
    static QColor primaryDark();
    // Correct answers and the open state.
    static QColor successDark();
    // Wrong answers, stop and errors.
    static QColor dangerDark();
    // Body text.
    static QColor customTextColor();
    // Secondary text and disabled titles.
    static QColor customGray();
    // Separators and hover backgrounds.
    static QColor customGray2();
    // Borders.
    static QColor customGray4();
    static QColor customGray5();
    // Strong secondary text and dark backgrounds.
    static QColor customGray8();
    // The background of the product's own windows.
    static QColor customViewBackground();
};
