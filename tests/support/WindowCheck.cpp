/*
 * Checks a window that is already shown and then saves its picture. checkShownWindow() first
 * asserts that the window is usable, since later steps need its native handle and screen, then
 * checks its place and its labels with expectations that let the run go on. A misplaced window or
 * a clipped label is thus reported and the picture is still written. expectCentred() is
 * independent of these steps and compares frame centres.
 */
#include "support/WindowCheck.h"

#include "support/WindowScreenshot.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString describe(const QWidget* widget)
{
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("(unnamed)") : widget->objectName();
    return QString::fromUtf8(widget->metaObject()->className()) + u' ' + name;
}

std::string text(const QString& value)
{
    return value.toStdString();
}

// Whether every ancestor up to the window shows the whole label; a scroll area's
// content may lie outside its viewport on purpose.
bool shownWhole(const QLabel* label, const QWidget* window)
{
    // The rectangle is moved into each ancestor's coordinates in turn. A label 80 wide at x = 30
    // covers 30 to 109, so a parent 100 wide does not contain it and the answer is false.
    QRect rect = label->rect();
    const QWidget* child = label;
    for (const QWidget* parent = label->parentWidget(); parent; parent = parent->parentWidget()) {
        rect.translate(child->pos());
        // The second test recognises a scroll area's viewport by its parent. Content widgets below
        // the viewport have been checked by then.
        if (qobject_cast<const QAbstractScrollArea*>(parent)
            || qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
            return true;
        if (!parent->rect().contains(rect))
            return false;
        // Stops here because a dialog's parentWidget() may be another window, which does not clip
        // it.
        if (parent == window)
            return true;
        child = parent;
    }
    return true;
}

void checkLabel(const QLabel* label, const QWidget* window)
{
    SCOPED_TRACE(text(describe(label) + QStringLiteral(" \"") + label->text() + u'"'));
    if (label->wordWrap()) {
        // The height a wrapped label needs depends on the width it was given, so its size hint is
        // no measure here.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "a wrapped label is cut at the bottom";
    } else {
        const QSize needed = label->sizeHint();
        EXPECT_GE(label->width(), needed.width()) << "a label is narrower than its text";
        EXPECT_GE(label->height(), needed.height()) << "a label is lower than its text";
    }
    EXPECT_TRUE(shownWhole(label, window)) << "a label lies partly outside its parent";
}

// <test suite>.<test name>[-<part>], in a subfolder named after the platform unless it is xcb.
QString screenshotName(const QString& part)
{
    // Null when no test is running; the name then starts with "window".
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = test ? QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name())
                        : QStringLiteral("window");
    if (!part.isEmpty())
        name += u'-' + part;
    // Parameterised names hold slashes.
    name.replace(u'/', u'_');
    // Added after the slashes are replaced, so this one stays a folder separator: suite Main, test
    // Opens/0 and part wide give offscreen/Main.Opens_0-wide on the offscreen platform.
    if (const QString platform = QGuiApplication::platformName(); platform != QStringLiteral("xcb"))
        name.prepend(platform + u'/');
    return name;
}

} // namespace

void checkShownWindow(QWidget* window, const QString& part)
{
    ASSERT_TRUE(window);
    SCOPED_TRACE(
        text(QStringLiteral("window ") + describe(window) + QStringLiteral(" \"") + window->windowTitle() + u'"'));
    ASSERT_TRUE(window->isWindow());
    ASSERT_TRUE(window->isVisible()) << "the window was never shown";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << "the window is shown but not mapped";

    const QScreen* screen = window->screen();
    ASSERT_TRUE(screen);
    // A window manager answers a resize or a move a moment later: give it that moment.
    const auto frameNow = [window] { return window->windowHandle()->frameGeometry(); };
    // Tries for up to 1000 ms; the frame is read again afterwards so that the message shows the
    // final position.
    const bool inside = QTest::qWaitFor([&] { return screen->availableGeometry().contains(frameNow()); }, 1000);
    const QRect frame = frameNow();
    EXPECT_TRUE(inside) << "the window (" << frame.x() << ", " << frame.y() << ", " << frame.width() << " x "
                        << frame.height() << ") is not inside the screen";

    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Labels on hidden pages, labels of child windows and labels without text are left out.
        if (label->isVisibleTo(window) && label->window() == window && !label->text().isEmpty())
            checkLabel(label, window);
    }

    const QString name = screenshotName(part);
    EXPECT_TRUE(saveWindowScreenshot(*window, name)) << "cannot write the picture " << text(name);
}

void expectCentred(const QWidget* window, const QWidget* parent)
{
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->screen());
    const QRect frame = window->frameGeometry();
    const QRect around = parent ? parent->frameGeometry() : window->screen()->availableGeometry();
    // The frame's left border and title bar height. With margins of 4 and 30, the window may be
    // off by up to 5 px across and 31 px down; the extra pixel allows for centres rounded to whole
    // pixels.
    const QPoint margins = window->geometry().topLeft() - frame.topLeft();
    const QPoint offCentre = frame.center() - around.center();
    EXPECT_LE(std::abs(offCentre.x()), margins.x() + 1) << "the window is " << offCentre.x() << " px off centre across";
    EXPECT_LE(std::abs(offCentre.y()), margins.y() + 1) << "the window is " << offCentre.y() << " px off centre down";
}
