#pragma once

#include <QWidget>

// A frameless tool window that floats above the slide show without taking the keyboard: it never
// becomes the active window, keeps no title bar or close button whatever flags it is given, shows
// tool tips while the program is inactive, and draws a white rounded card with a light grey border
// inside a transparent margin, redrawn to every new size.
class ZRFloatingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ZRFloatingWindow(QWidget* parent = nullptr, Qt::WindowFlags requestedFlags = {});

    static Qt::WindowFlags floatingFlags();

    bool isMovableByWindowBackground() const { return false; }
    bool allowsToolTipsWhenApplicationIsInactive() const { return true; }
    bool canBecomeKey() const { return false; }
    bool canBecomeMain() const { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
