/*
 * Checks that work given to a window watcher runs from the event loop, once the window is exposed
 * or a time-out has passed, and is dropped when the watcher is destroyed first.
 */
#include "AppKit/FirstPaintWatcher.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using std::chrono::milliseconds;

TEST(FirstPaintWatcherTests, WorkRunsOnceAfterTheShownWindowIsExposed)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    int runs = 0;
    bool exposedWhenRun = false;

    // The one-minute time-out lies far beyond the ten-second wait below, so a run seen there comes
    // from the exposure.
    FirstPaintWatcher watcher(window, milliseconds(60000), [&] {
        ++runs;
        exposedWhenRun = window.windowHandle()->isExposed();
    });
    EXPECT_EQ(runs, 0) << "the work ran before the event loop";

    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 10000));
    EXPECT_TRUE(exposedWhenRun);
    // Exposes the window a second time, which must not run the work again.
    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

TEST(FirstPaintWatcherTests, AWindowHiddenAtOnceGetsTheWorkAfterTheTimeOut)
{
    QWidget window;
    window.show();
    window.hide();
    bool ran = false;

    FirstPaintWatcher watcher(window, milliseconds(20), [&] { ran = true; });

    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 10000));
}

TEST(FirstPaintWatcherTests, AnEndedWatcherDropsItsWork)
{
    QWidget window;
    window.show();
    bool ran = false;
    auto watcher = std::make_unique<FirstPaintWatcher>(window, milliseconds(20), [&] { ran = true; });

    watcher.reset();
    // Waits five times the 20 ms time-out, so work left behind would have run.
    QTest::qWait(100);

    EXPECT_FALSE(ran);
}

} // namespace
