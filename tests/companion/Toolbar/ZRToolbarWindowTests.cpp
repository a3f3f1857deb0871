/*
 * Shows the toolbar inside a real main window and checks, through sign-in, session start,
 * disconnect and sign-out, that the ribbon stays in one row and the window follows its width.
 * SetUp hands the fixture's toolbar to the window and waits for exposure, so the tests measure
 * live geometry. Each state change goes through the fixture, and events are then processed or a
 * condition polled before anything is compared, because visibility and window size settle at
 * different moments. Buttons are looked up afresh for each measurement, since the set shown
 * depends on the state.
 */
#include "AppKit/ZRMainWindowController.h"
#include "ToolbarFixture.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "UI/ZRCustomBox.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "support/WindowCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class ToolbarWindowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture gives up the toolbar here, so from now on the tests reach it through the
        // window's content controller.
        m_fixture.make();
        m_window.setContentViewController(m_fixture.toolbar.release());
        m_toolbar = qobject_cast<ZRToolbarViewController*>(m_window.contentViewController());
        m_window.showWindow();
        // Geometry means little before the window is exposed. A fatal failure in SetUp also keeps
        // the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.window()));
        std::printf("toolbar window %d x %d, screen %d x %d\n", m_window.window()->width(), m_window.window()->height(),
                    QGuiApplication::primaryScreen()->availableGeometry().width(),
                    QGuiApplication::primaryScreen()->availableGeometry().height());
    }

    QList<ZRRibbonButtonCell*> shownButtons() const
    {
        QList<ZRRibbonButtonCell*> buttons;
        for (ZRRibbonButtonCell* button : m_toolbar->findChildren<ZRRibbonButtonCell*>()) {
            if (button->isVisible())
                buttons << button;
        }
        // findChildren gives the buttons in object-tree order, not screen order. Sorting by x
        // makes neighbours in the list neighbours in the row, which the overlap check relies on.
        std::sort(buttons.begin(), buttons.end(), [](const auto* a, const auto* b) { return a->x() < b->x(); });
        return buttons;
    }

    // One row: every shown button on the same line, none overlapping the next, each as wide as
    // its title and icon need.
    void expectOneRow()
    {
        // Under a window manager the window's new size arrives a moment after the buttons change.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // Each poll collects the buttons again, because both their widths and which of
                // them are visible may still be changing.
                const QList<ZRRibbonButtonCell*> shown = shownButtons();
                return std::all_of(shown.begin(), shown.end(),
                                   [](const auto* button) { return button->width() >= button->sizeHint().width(); });
            },
            2000))
            << "the buttons did not get their width";
        const QList<ZRRibbonButtonCell*> buttons = shownButtons();
        // all_of is true for an empty list, so the wait above would pass with no buttons at all;
        // this count catches that. The assertion leaves only this helper, and the calling test
        // goes on.
        ASSERT_GE(buttons.size(), 8);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const ZRRibbonButtonCell* button = buttons.at(i);
            SCOPED_TRACE(button->objectName().toStdString());
            // Centres are compared rather than tops, so buttons of different heights can still
            // share a line.
            EXPECT_EQ(button->geometry().center().y(), buttons.first()->geometry().center().y());
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_GE(button->height(), 28);
            if (i > 0) {
                // QRect::right() is left + width - 1, so touching buttons pass: one at x = 0 with
                // width 50 has right() 49, and the next may start at 50 but not at 49.
                EXPECT_GT(button->x(), buttons.at(i - 1)->geometry().right());
            }
        }
    }

    // Members are destroyed in reverse order, so the window goes before the fixture and its
    // platform, which the toolbar was set up with.
    ToolbarFixture m_fixture;
    ZRMainWindowController m_window{ZRMainWindowController::Opening::atTopLeftOfScreen};
    ZRToolbarViewController* m_toolbar = nullptr;
};

TEST_F(ToolbarWindowTests, SignedOutAndSignedInTheRibbonFitsItsWindowAtTheTopLeft)
{
    QWidget* window = m_window.window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvina"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    // Placed at the top-left of the visible screen; the window system may add its frame's margin.
    const QRect available = screen->availableGeometry();
    // The frame may lie on either side of the corner: with the available area starting at 0, a
    // left edge of -8 still passes and -11 does not.
    EXPECT_LE(std::abs(window->frameGeometry().left() - available.left()), 10);
    EXPECT_LE(std::abs(window->frameGeometry().top() - available.top()), 40);
    // The title bar is on the screen, where the window can be dragged.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().top() >= available.top(); }, 2000))
        << "the frame starts at y = " << window->frameGeometry().top();
    expectOneRow();
    checkShownWindow(window, QStringLiteral("signedOut"));

    const QImage picture = m_toolbar->grab().toImage();
    // The content background around the section box, which carries the program's name.
    EXPECT_EQ(picture.pixelColor(3, 3), ZRNamedColors::customViewBackground());
    const auto* box = m_toolbar->findChild<ZRCustomBox*>(QStringLiteral("appBox"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title(), QStringLiteral("Corvina"));

    m_fixture.signIn();
    // Events that signing in has queued are delivered here, before the button's visibility is read
    // without waiting.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_fixture.button(QStringLiteral("receiverButton"))->isVisible());
    expectOneRow();
    checkShownWindow(window, QStringLiteral("signedIn"));
}

TEST_F(ToolbarWindowTests, TheWindowShrinksBackWhenTheSessionButtonsGo)
{
    QWidget* window = m_window.window();
    m_fixture.signIn();
    QCoreApplication::processEvents();
    // The window takes the ribbon's size once its layout has run, and under a window manager a moment later.
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->width() == window->sizeHint().width(); }, 2000));
    // This is the reference for the three width comparisons below. Read before the window had
    // settled on its size hint, it would hold an old width and make them meaningless.
    const int signedIn = window->width();
    m_fixture.platform.center.post(kNotificationSimulatedSessionStarted);
    QCoreApplication::processEvents();
    // If the session did not bring the chat button, a wider window would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(m_fixture.button(QStringLiteral("chatButton"))->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() > signedIn; }, 2000)) << window->width();
    expectOneRow();

    m_fixture.platform.center.post(kNotificationMobileResponsesDisconnected);
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_fixture.button(QStringLiteral("chatButton"))->isVisible());
    // Exact equality is wanted: the session has to leave no extra width behind, not merely make
    // the window narrower than before.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() == signedIn; }, 2000)) << window->width();
    m_fixture.signOut();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() < signedIn; }, 2000))
        << "signed out, the receiver button is gone";
}

} // namespace
