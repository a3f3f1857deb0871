#pragma once

#include <QColor>

// The data model's named colours.
class ZRNamedColors
{
public:
    static QColor accent1();
    static QColor customGray5();
    static QColor customTextColor();
    // Strong secondary text and dark backgrounds.
    static QColor customGray8();
    // The background of the product's own windows.
    static QColor customViewBackground();
    // The fill of primary buttons and header cells.
    static QColor primaryButton();
    // Pressed primary buttons and selected toggles.
    static QColor primaryDark();
    // Correct answers and the open state.
    static QColor successDark();
    // Wrong answers, stop and errors.
    static QColor dangerDark();
    // Secondary text and disabled titles.
    static QColor customGray();
    // Separators and hover backgrounds.
    static QColor customGray2();
    // Borders.
    static QColor customGray4();
    // Chat bubbles: the presenter's and the participants'.
    static QColor chatInstructorBorder();
    static QColor chatInstructorBackground();
    static QColor chatLearnerBorder();
    static QColor chatLearnerBackground();
    // The ten defined chart colours, numbered 1 to 10; black for any other number.
    static QColor definedColor(int number);
};
