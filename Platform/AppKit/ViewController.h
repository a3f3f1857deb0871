#pragma once

#include <QWidget>

class SheetWindow;

// A view controller is its own view. viewDidLoad runs once, the first time the view is asked
// for: through view(), when it is first shown, or when a window takes it as its content.
class ViewController : public QWidget
{
    Q_OBJECT

public:
    explicit ViewController(QWidget* parent = nullptr);

    QWidget* view();
    bool isViewLoaded() const { return m_viewLoaded; }
    void loadViewIfNeeded();

    // Shows controller in a window-modal sheet on this view's window; the sheet owns it.
    SheetWindow* presentAsSheet(ViewController* controller);

protected:
    virtual void viewDidLoad() {}
    virtual void viewDidAppear() {}
    virtual void viewDidDisappear() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_viewLoaded = false;
};
