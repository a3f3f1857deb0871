/*
 * Checks the window and the button cell of the freestand strip. The window listens to a
 * notification center and moves between two levels: it stays on top normally and steps down while
 * an alert shows. One test posts the notifications itself, another lets the alert handler cause
 * them and reads the level from inside the alert. The cell tests cover its shape, its fill under
 * the pointer, its layout numbers and the pixels it paints.
 */
#include "Foundation/NotificationCenter.h"
#include "Freestand/ZRFreestandFloatingWindow.h"
#include "Freestand/ZRFreestandPollingButtonCell.h"
#include "ZKAlert/ZKAlertNotifications.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAlert/ZRAlertResponder.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QEnterEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Notes the strip's level while it answers.
class LevelRecordingResponder final : public ZRAlertResponder
{
public:
    explicit LevelRecordingResponder(const ZRFreestandFloatingWindow& window)
        : m_window(window)
    {
    }
    // The level is read before the completion is called, because completing may end the alert and
    // raise the window again.
    void respond(const QString&, const QString&, const QStringList&, Completion completion) override
    {
        levelDuringAlert = m_window.level();
        completion(0);
    }

    int levelDuringAlert = 0;

private:
    // A reference, so the window has to outlive the responder; the test declares the window first.
    const ZRFreestandFloatingWindow& m_window;
};

TEST(ZRFreestandFloatingWindowTests, AFramelessWindowOnTopThatStepsDownWhileAlertsShow)
{
    // A center of its own keeps alerts from elsewhere in the program out of this test.
    NotificationCenter center;
    ZRFreestandFloatingWindow window(center);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window.level(), ZRFreestandFloatingWindow::kPopUpMenuLevel);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // It can take the keyboard, so sheets attach to it.
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));

    // Qt hides a widget when its window flags change, so the window is shown first to test that it
    // comes back after each change of level.
    window.show();
    center.post(kNotificationShowingModalAlert);
    EXPECT_EQ(window.level(), ZRFreestandFloatingWindow::kFloatingLevel);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible()) << "stepping down keeps the strip shown";
    // The notifications are not counted: after two "showing" posts a single "hide" restores the
    // level, and one more "hide" changes nothing.
    center.post(kNotificationShowingModalAlert);
    center.post(kNotificationHideModalAlert);
    EXPECT_EQ(window.level(), ZRFreestandFloatingWindow::kPopUpMenuLevel);
    center.post(kNotificationHideModalAlert);
    EXPECT_EQ(window.level(), ZRFreestandFloatingWindow::kPopUpMenuLevel);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
}

TEST(ZRFreestandFloatingWindowTests, TheProgramsAlertsLowerTheStripWhileTheyShow)
{
    // The alert handler is given no center, so the window has to listen to the default one to hear
    // about its alerts.
    ZRFreestandFloatingWindow window(NotificationCenter::defaultCenter());
    LevelRecordingResponder responder(window);
    ZRAlertHandler::setResponder(&responder);
    ZRAlertHandler::showAlert(QStringLiteral("Corvina"), QStringLiteral("Unable to open polling."));
    // The handler keeps a plain pointer to a local object, so it is taken back before the
    // responder goes away.
    ZRAlertHandler::setResponder(nullptr);
    EXPECT_EQ(responder.levelDuringAlert, ZRFreestandFloatingWindow::kFloatingLevel);
    EXPECT_EQ(window.level(), ZRFreestandFloatingWindow::kPopUpMenuLevel);
}

using Cell = ZRFreestandPollingButtonCell;

TEST(ZRFreestandPollingButtonCellTests, EachCornerIsRoundedOrSquareByItsFlag)
{
    const QRectF bounds(0, 0, 100, 40);
    // Points just inside each corner: inside the shape only where that corner is square.
    const QPointF topLeft(1, 1), topRight(99, 1), bottomRight(99, 39), bottomLeft(1, 39);
    struct Case {
        Cell::Corners corners;
        bool topLeftIn, topRightIn, bottomRightIn, bottomLeftIn;
    };
    // The first and last flags round the two left corners and the middle two the right ones. The
    // expected values are the opposite of the flags, since a rounded corner excludes its point.
    const Case cases[] = {
        {{}, true, true, true, true},
        {{true, false, false, true}, false, true, true, false},
        {{false, true, true, false}, true, false, false, true},
        {{true, true, true, true}, false, false, false, false},
    };
    for (const Case& c : cases) {
        const QPainterPath path = Cell::shapePath(bounds, c.corners);
        EXPECT_EQ(path.contains(topLeft), c.topLeftIn);
        EXPECT_EQ(path.contains(topRight), c.topRightIn);
        EXPECT_EQ(path.contains(bottomRight), c.bottomRightIn);
        EXPECT_EQ(path.contains(bottomLeft), c.bottomLeftIn);
        EXPECT_TRUE(path.contains(QPointF(50, 20)));
        // Rounding cuts away corners only; the shape still reaches all four edges.
        EXPECT_EQ(path.boundingRect(), bounds);
    }
}

TEST(ZRFreestandPollingButtonCellTests, HoverFillsWithTheHoverColourUnlessThereIsNone)
{
    Cell cell(QStringLiteral("Open"));
    cell.resize(100, 40);
    cell.show();
    EXPECT_EQ(cell.currentFill(), ZRNamedColors::accent1());
    // The event is sent by hand, so the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&cell, &enter);
    EXPECT_EQ(cell.currentFill(), ZRNamedColors::accent1Hover());
    // The pointer is still inside, so this shows that without a hover colour the cell falls back
    // to its normal fill.
    cell.setHoverColor(std::nullopt);
    EXPECT_EQ(cell.currentFill(), ZRNamedColors::accent1());
    // A press leaves the hover look as it is.
    QTest::mousePress(&cell, Qt::LeftButton);
    EXPECT_TRUE(cell.mouseInside());
    QTest::mouseRelease(&cell, Qt::LeftButton);
}

TEST(ZRFreestandPollingButtonCellTests, TheCustomLayoutPlacesImageAndTitleAndDimsTheDisabledImage)
{
    // The image is centred in the height of 40: (40 - 20) / 2 gives 10.
    EXPECT_EQ(Cell::customImageRect(QSizeF(20, 20), 40), QRectF(24, 10, 20, 20));
    // The title starts at 48, which is 4 past the image's right edge at 44, and its top is (40 -
    // 16) / 2, which is 12.
    EXPECT_EQ(Cell::customTitleRect(20, 16, 40), QRectF(48, 12, 60, 40));
    Cell cell;
    EXPECT_DOUBLE_EQ(cell.customImageOpacity(), 1.0);
    cell.setEnabled(false);
    EXPECT_DOUBLE_EQ(cell.customImageOpacity(), 0.5);
}

TEST(ZRFreestandPollingButtonCellTests, ThePaintedShapeShowsTheFillAndTheRoundedCorners)
{
    Cell cell(QStringLiteral("Open"));
    cell.resize(100, 40);
    cell.setCorners({true, false, false, true});
    QImage picture(cell.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting transparent means that a pixel the cell leaves unpainted keeps alpha 0.
    picture.fill(Qt::transparent);
    // The flags leave out the window background, which would otherwise fill the rounded corners
    // too.
    cell.render(&picture, {}, {}, QWidget::DrawChildren);
    // Sampled close to the top edge, since the title could cover the fill in the middle.
    EXPECT_EQ(picture.pixelColor(50, 3), ZRNamedColors::accent1());
    EXPECT_EQ(picture.pixelColor(98, 1), ZRNamedColors::accent1()) << "the right corners are square";
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "the left corners are rounded";
}

} // namespace
