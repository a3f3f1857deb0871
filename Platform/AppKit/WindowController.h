#pragma once

#include "AppKit/ViewController.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// Owns a top-level window and the view controller shown in it.
class WindowController : public QObject
{
    Q_OBJECT

public:
    // A plain window, or window (taken over; it must have no parent).
    explicit WindowController(QWidget* window = nullptr, QObject* parent = nullptr);
    ~WindowController() override;

    QWidget* window() const { return m_window; }
    ViewController* contentViewController() const { return m_contentViewController; }
    // The window takes controller and loads its view; an earlier content is deleted.
    void setContentViewController(ViewController* controller);

    // The first time, a window that nobody placed is sized from its layout and centred on its
    // parent window or its screen.
    void showWindow();
    void close();

private:
    QPointer<QWidget> m_window;
    QPointer<ViewController> m_contentViewController;
};
