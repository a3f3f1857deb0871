#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class SheetWindow;
class StoryboardSegue;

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

    // What the storyboard connects: the segue of that identifier makes its destination with
    // makeDestination. A later connection of the same identifier replaces the earlier one.
    using SegueDestinationFactory = std::function<std::unique_ptr<QObject>()>;
    void connectSegue(const QString& identifier, const SegueDestinationFactory& makeDestination);
    // Makes the segue's destination and hands it to prepare(); a destination that prepare()
    // did not give a parent is deleted afterwards. An identifier nobody connected does nothing.
    void performSegue(const QString& identifier, QObject* sender = nullptr);

    // Shows viewController's view as the only child view controller inside inView (a view of
    // this controller), which takes it; the child shown there before is deleted.
    void displayViewController(ViewController* viewController, QWidget* inView);

protected:
    // Each performed segue, before its destination is shown; the base does nothing.
    virtual void prepare(const StoryboardSegue& segue, QObject* sender);
    virtual void viewDidLoad() {}
    virtual void viewDidAppear() {}
    virtual void viewDidDisappear() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_viewLoaded = false;
    QHash<QString, SegueDestinationFactory> m_segues;
};
