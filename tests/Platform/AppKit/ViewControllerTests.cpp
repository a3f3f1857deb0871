/*
 * Checks when a view controller's load, appear and disappear hooks run, and who owns what among
 * controllers, windows and sheets. A controller is itself the widget it returns as its view. A
 * window controller takes over its content and deletes it on replacement or with the window, while
 * a sheet puts the presented controller into a window of its own until it is ended. QPointers let
 * the tests observe the deletions.
 */
#include "AppKit/SheetWindow.h"
#include "AppKit/ViewController.h"
#include "AppKit/WindowController.h"

#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keeps counts instead of flags, so a hook that runs twice is noticed.
class CountingController : public ViewController
{
    Q_OBJECT
public:
    int loads = 0;
    int appearances = 0;
    int disappearances = 0;

protected:
    void viewDidLoad() override { ++loads; }
    void viewDidAppear() override { ++appearances; }
    void viewDidDisappear() override { ++disappearances; }
};

TEST(ViewControllerTests, ViewLoadsOnceOnFirstUse)
{
    CountingController controller;
    // Construction must not load the view: a virtual call from the base constructor would not
    // reach the override of viewDidLoad().
    EXPECT_FALSE(controller.isViewLoaded());

    EXPECT_EQ(controller.view(), &controller);
    controller.view();
    controller.show();

    EXPECT_TRUE(controller.isViewLoaded());
    EXPECT_EQ(controller.loads, 1);
}

TEST(ViewControllerTests, ShowingAndHidingTheWindowReachTheController)
{
    WindowController windowController;
    auto* content = new CountingController;
    windowController.setContentViewController(content);
    // Becoming a window's content loads the view before the window is shown.
    EXPECT_EQ(content->loads, 1);

    windowController.showWindow();
    windowController.close();

    EXPECT_EQ(content->appearances, 1);
    EXPECT_EQ(content->disappearances, 1);
}

TEST(WindowControllerTests, OwnsItsWindowAndContent)
{
    QPointer<QWidget> window;
    QPointer<ViewController> content;
    {
        // The inner scope destroys the controller while the QPointers outside it live on to show
        // what went with it.
        WindowController controller;
        controller.setContentViewController(new CountingController);
        window = controller.window();
        content = controller.contentViewController();
        ASSERT_TRUE(window && content);
        EXPECT_EQ(content->window(), window.data());
    }
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(content.isNull());
}

TEST(WindowControllerTests, NewContentReplacesTheOldOne)
{
    // With a QMainWindow the content becomes the central widget, which lets the test ask the
    // window which controller is installed.
    WindowController controller(new QMainWindow);
    QPointer<ViewController> first = new CountingController;
    controller.setContentViewController(first);
    auto* second = new CountingController;
    controller.setContentViewController(second);

    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(static_cast<QMainWindow*>(controller.window())->centralWidget(), second);
}

TEST(SheetWindowTests, SheetSitsOnTheParentWindowUntilEnded)
{
    WindowController parent;
    parent.setContentViewController(new CountingController);
    parent.showWindow();
    auto* content = new CountingController;

    QPointer<SheetWindow> sheet = parent.contentViewController()->presentAsSheet(content);

    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->sheetParent(), parent.window());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(content->window(), sheet.data());
    EXPECT_TRUE(sheet->isVisible());

    // The spy must be connected before the sheet ends, and the count is read without waiting
    // because the signal comes during endSheet().
    QSignalSpy ended(sheet.data(), &SheetWindow::sheetEnded);
    sheet->endSheet();
    EXPECT_EQ(ended.count(), 1);
    // The sheet's destruction follows later through the event loop, so it needs a wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.isNull(); }, 5000));
    EXPECT_TRUE(parent.window()->isVisible());
}

} // namespace

#include "ViewControllerTests.moc"
