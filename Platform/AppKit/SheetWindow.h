#pragma once

#include <QDialog>
#include <QPointer>

class ViewController;

// A sheet: a window-modal dialog on a parent window, showing one view controller. It deletes
// itself once closed.
class SheetWindow : public QDialog
{
    Q_OBJECT

public:
    SheetWindow(QWidget* parentWindow, ViewController* contentViewController);

    QWidget* sheetParent() const { return parentWidget(); }
    ViewController* contentViewController() const { return m_contentViewController; }

    // The parent ends the sheet: sheetEnded, then the sheet closes.
    void endSheet();

Q_SIGNALS:
    void sheetEnded();

private:
    QPointer<ViewController> m_contentViewController;
};
