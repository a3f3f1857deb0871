/*
 * Tests the hot-spot editor: loading stored rectangles, changing them by mouse and keyboard, and
 * exporting them again as groups. Events are sent straight to a rectangle view, and the results
 * are read as image rectangles, with a recorder counting the changes reported. Three coordinate
 * systems meet here: image rectangles and widget geometry count y from the top, while frame()
 * counts it from the bottom. Frame and geometry are 5 points larger than the image rectangle on
 * each side, to make room for the handles. layOut() has to run before rectangles are loaded or
 * added, since it sets the picture size they depend on.
 */
#include "Correct Answers/ZRHotSpotRectangleView.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRHotspotCorrectAnswerViewController.h"
#include "CorrectAnswerRecorder.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "support/WindowCheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

using Rectangle = ZRHotSpotRectangleView;

// A point of a rectangle in its own y-down widget coordinates.
void sendMouse(Rectangle* rectangle, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    // A move event has no button that changed, only buttons held down, so Qt expects NoButton here
    // while the held ones go in separately.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is taken from where the widget is at this moment. If a rectangle has
    // moved during a drag, a later point is relative to its new place.
    QMouseEvent event(type, at, rectangle->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(rectangle, &event);
}

// Sends a press, a move for each point and a release at the last one. With no points the release
// comes where the press was, which makes a plain click.
void drag(Rectangle* rectangle, QPointF from, const std::vector<QPointF>& through)
{
    sendMouse(rectangle, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (const QPointF& point : through)
        sendMouse(rectangle, QEvent::MouseMove, point, Qt::LeftButton);
    sendMouse(rectangle, QEvent::MouseButtonRelease, through.empty() ? from : through.back(), Qt::NoButton);
}

// Sent directly to the rectangle, so the test needs no keyboard focus. The repeat flag marks the
// event as coming from a key held down, which is what makes the steps grow.
void key(Rectangle* rectangle, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
{
    QKeyEvent event(QEvent::KeyPress, code, modifiers, QString(), repeat);
    QApplication::sendEvent(rectangle, &event);
}

// Puts all shapes into one group of type 2, so tests can see how loading and exporting split them.
std::shared_ptr<ZRHotSpotQuestion> questionWith(const QList<ZRHotSpotRectangleShape>& shapes)
{
    auto question = std::make_shared<ZRHotSpotQuestion>();
    question->setGroups({{2, shapes}});
    return question;
}

// The overlay at the displayed picture's size, as the chart view lays it out.
class HotSpotOverlayTest : public ::testing::Test
{
protected:
    // Sets the picture size and the widget size alike, so that one point of the overlay is one
    // point of the displayed picture. It may be called again to show the same overlay at another
    // size.
    void layOut(QSizeF size)
    {
        overlay.setDelegate(&recorder);
        overlay.setImageSize(size);
        overlay.resize(size.toSize());
        overlay.view();
    }

    QList<QRectF> imageRects() const
    {
        QList<QRectF> rects;
        for (Rectangle* rectangle : overlay.hotspotRectangles())
            rects.append(rectangle->imageRect());
        return rects;
    }

    // Declared before the overlay so that it is destroyed after it and the delegate stays valid
    // throughout.
    CorrectAnswerRecorder recorder;
    ZRHotspotCorrectAnswerViewController overlay;
};

TEST_F(HotSpotOverlayTest, StoredRectangleBecomesAFrameWithHandlesAndComesBack)
{
    layOut({400, 300});
    overlay.setQuestion(questionWith({ZRHotSpotRectangleShape(QRectF(10, 20, 100, 50), {400, 300})}));
    overlay.loadRectangles();

    ASSERT_EQ(overlay.hotspotRectangles().size(), 1);
    Rectangle* rectangle = overlay.hotspotRectangles().first();
    // The frame's y counts from the bottom: 300 - 20 - 50 - 5 = 225. The widget geometry below
    // counts from the top: 20 - 5 = 15.
    EXPECT_EQ(rectangle->frame(), QRectF(5, 225, 110, 60));
    EXPECT_EQ(rectangle->geometry(), QRect(5, 15, 110, 60));
    EXPECT_FALSE(rectangle->selected());
    const QList<ZRHotSpotGroup> groups = overlay.hotSpotGroups();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first().groupType, 2);
    ASSERT_EQ(groups.first().shapes.size(), 1);
    EXPECT_EQ(groups.first().shapes.first().imageRect(), QRectF(10, 20, 100, 50));
    EXPECT_EQ(groups.first().shapes.first().imageSize(), QSizeF(400, 300));
}

TEST_F(HotSpotOverlayTest, StoredRectanglesFollowTheDisplayedSize)
{
    // Stored over a 400 x 300 picture, shown at two chart-area sizes.
    const struct {
        // The rectangle scales with the picture but the 5-point margin does not: at double size 80
        // x 60 becomes 160 x 120 and the frame 170 x 130, with its y at 600 - 60 - 120 - 5 = 415.
        QSizeF shown;
        QRectF rect;
        QRectF frame;
    } sizes[] = {
        {{400, 300}, {40, 30, 80, 60}, {35, 205, 90, 70}},
        {{800, 600}, {80, 60, 160, 120}, {75, 415, 170, 130}},
        {{200, 150}, {20, 15, 40, 30}, {15, 100, 50, 40}},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.shown.width());
        layOut(size.shown);
        overlay.setQuestion(questionWith({ZRHotSpotRectangleShape(QRectF(40, 30, 80, 60), {400, 300})}));
        overlay.loadRectangles();
        ASSERT_EQ(overlay.hotspotRectangles().size(), 1);
        EXPECT_EQ(overlay.hotspotRectangles().first()->imageRect(), size.rect);
        EXPECT_EQ(overlay.hotspotRectangles().first()->frame(), size.frame);

        // Saved at this size, the area is the same part of the picture.
        auto saved = std::make_shared<ZRHotSpotQuestion>();
        // The exported shapes carry the size they were shown at, so loading them over 400 x 300
        // must scale back to the first rectangle, whichever size they were saved at.
        saved->setGroups(overlay.hotSpotGroups());
        overlay.setImageSize({400, 300});
        overlay.setQuestion(saved);
        overlay.loadRectangles();
        EXPECT_EQ(imageRects(), QList<QRectF>{QRectF(40, 30, 80, 60)});
    }
}

TEST_F(HotSpotOverlayTest, LoadingSkipsShapesWithoutRectangleAndSplitsGroups)
{
    layOut({400, 300});
    auto question = std::make_shared<ZRHotSpotQuestion>();
    // Has an image size but no rectangle, so loading must pass over it and keep the shapes on both
    // sides of it.
    ZRHotSpotRectangleShape empty;
    empty.setImageSize({400, 300});
    question->setGroups({{2,
                          {ZRHotSpotRectangleShape({0, 0, 10, 10}, {400, 300}), empty,
                           ZRHotSpotRectangleShape({50, 50, 20, 20}, {400, 300})}},
                         {1, {ZRHotSpotRectangleShape({100, 100, 30, 30}, {400, 300})}}});
    overlay.setQuestion(question);
    overlay.loadRectangles();
    EXPECT_EQ(imageRects(), (QList<QRectF>{{0, 0, 10, 10}, {50, 50, 20, 20}, {100, 100, 30, 30}}));
    // Two groups went in and three come out, as each loaded rectangle is exported as a group of
    // its own.
    EXPECT_EQ(overlay.hotSpotGroups().size(), 3);

    overlay.setQuestion(nullptr);
    overlay.loadRectangles();
    EXPECT_TRUE(overlay.hotspotRectangles().isEmpty());
    // Loading and emptying come from the program and not from the user, so neither is reported as
    // a change.
    EXPECT_EQ(recorder.hotSpotChanges, 0);
}

TEST_F(HotSpotOverlayTest, RectanglesWithoutAreaAreNeverExported)
{
    layOut({400, 300});
    // Zero width and negative height are loaded as rectangles but left out of the export. The 1 x
    // 1 shape has an area and is kept at that size: the 10-point minimum applies to resizing, not
    // to loading.
    overlay.setQuestion(questionWith({ZRHotSpotRectangleShape({10, 10, 0, 40}, {400, 300}),
                                      ZRHotSpotRectangleShape({10, 10, 40, -5}, {400, 300}),
                                      ZRHotSpotRectangleShape({60, 60, 1, 1}, {400, 300})}));
    overlay.loadRectangles();
    EXPECT_EQ(overlay.hotspotRectangles().size(), 3);
    const QList<ZRHotSpotGroup> groups = overlay.hotSpotGroups();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first().shapes.first().imageRect(), QRectF(60, 60, 1, 1));
}

struct Gesture {
    const char* name;
    // Drives the selected rectangle whose image rectangle is (100, 100, 100, 50) over 400 x 300:
    // frame (95, 145, 110, 60), widget geometry (95, 95, 110, 60).
    std::function<void(Rectangle*)> perform;
    QRectF imageRect;
    // One for a whole drag, however it moves, and one for each key event that is acted on.
    int reportedChanges;
};

// Uses WithParamInterface because the fixture already derives from Test; TestWithParam would bring
// in a second Test base.
class GestureTest : public HotSpotOverlayTest, public ::testing::WithParamInterface<Gesture>
{};

TEST_P(GestureTest, LeavesTheRectangleAndReportsIt)
{
    layOut({400, 300});
    overlay.addRectangle({100, 100, 100, 50}, true);
    Rectangle* rectangle = overlay.hotspotRectangles().first();
    ASSERT_TRUE(rectangle->selected());
    // Adding a rectangle from code is not reported, so the count after the gesture belongs to the
    // gesture alone.
    EXPECT_EQ(recorder.hotSpotChanges, 0);

    GetParam().perform(rectangle);

    EXPECT_EQ(rectangle->imageRect(), GetParam().imageRect);
    EXPECT_EQ(recorder.hotSpotChanges, GetParam().reportedChanges);
    // The release has to end the drag, or later mouse moves would go on changing the rectangle.
    EXPECT_EQ(rectangle->mouseDragMode(), Rectangle::MouseDragMode::none);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTest,
    ::testing::Values(
        Gesture{"PlainClick",
                [](Rectangle* r) {
                    // Press and release without a move keep the rectangle as it is, but the
                    // release still reports once.
                    drag(r, {50, 30}, {});
                },
                {100, 100, 100, 50},
                1},
        Gesture{"Move",
                [](Rectangle* r) {
                    drag(r, {50, 30}, {{60, 20}});
                },
                {110, 90, 100, 50},
                1},
        Gesture{"MoveOutOfThePicture",
                [](Rectangle* r) {
                    // The mouse may take a rectangle outside the picture: 50 to -150 is 200 to the
                    // left, so x ends at -100. The arrow keys, in contrast, stop at the edges.
                    drag(r, {50, 30}, {{-150, 30}});
                },
                {-100, 100, 100, 50},
                1},
        Gesture{"ResizeTopRight",
                [](Rectangle* r) {
                    // The right and top edges land on the pointer itself. In the overlay it ends
                    // at (95 + 127, 95 - 7) = (222, 88), so the width is 222 - 100 = 122 and the
                    // height 150 - 88 = 62.
                    drag(r, {107, 3}, {{127, -7}});
                },
                {100, 88, 122, 62},
                1},
        Gesture{"ResizeBottomRight",
                [](Rectangle* r) {
                    // The right edge lands on the pointer at 95 + 117 = 212, for a width of 112.
                    // The bottom edge moves by the distance dragged, 10, for a height of 60.
                    drag(r, {107, 57}, {{117, 67}});
                },
                {100, 100, 112, 60},
                1},
        Gesture{"ResizeTopLeft",
                [](Rectangle* r) {
                    // The left edge moves by the distance dragged, from 100 to 90, and the top
                    // edge lands on the pointer at 95 - 17 = 78. The bottom right corner stays at
                    // (200, 150), which gives 110 x 72.
                    drag(r, {3, 3}, {{-7, -17}});
                },
                {90, 78, 110, 72},
                1},
        Gesture{"ResizeBottomLeft",
                [](Rectangle* r) {
                    // Left and bottom edges both move by the distance dragged, 10 right and 10 up,
                    // so the size becomes 90 x 40 and the top stays at 100.
                    drag(r, {3, 57}, {{13, 47}});
                },
                {110, 100, 90, 40},
                1},
        // The corner zone is 10 points; 3 from the left edge halfway up moves.
        Gesture{"PressAtTheLeftEdgeMoves",
                [](Rectangle* r) {
                    drag(r, {3, 30}, {{13, 30}});
                },
                {110, 100, 100, 50},
                1},
        // Past the opposite corner the image rectangle stays 10 x 10.
        Gesture{"TopRightPastBottomLeft",
                [](Rectangle* r) {
                    // The bottom left corner stays at (100, 150), so the smallest size puts the
                    // top at 150 - 10 = 140.
                    drag(r, {107, 3}, {{-50, 120}});
                },
                {100, 140, 10, 10},
                1},
        Gesture{"BottomLeftPastTopRight",
                [](Rectangle* r) {
                    // Here the opposite corner is not kept. The bottom left corner follows the
                    // drag by 197 and -157 to (297, -7), and the 10-point height above it puts the
                    // top at -17.
                    drag(r, {3, 57}, {{200, -100}});
                },
                {297, -17, 10, 10},
                1},
        Gesture{"ArrowRight", [](Rectangle* r) { key(r, Qt::Key_Right); }, {101, 100, 100, 50}, 1},
        Gesture{"ArrowUpThenDown",
                [](Rectangle* r) {
                    // Three separate presses move 1 point each: 100 - 1 + 1 + 1 = 101, with a
                    // report for each press.
                    key(r, Qt::Key_Up);
                    key(r, Qt::Key_Down);
                    key(r, Qt::Key_Down);
                },
                {100, 101, 100, 50},
                3},
        // Held: 1, 2, 3 ... points per repeat; pressed again: 1.
        Gesture{"HeldArrowAccelerates",
                [](Rectangle* r) {
                    // The press moves 1, the three repeats 2, 3 and 4, and the new press 1 again:
                    // 11 points in all, from 100 to 89.
                    key(r, Qt::Key_Left);
                    for (int i = 0; i < 3; ++i)
                        key(r, Qt::Key_Left, Qt::NoModifier, true);
                    key(r, Qt::Key_Left);
                },
                {89, 100, 100, 50},
                5},
        Gesture{
            "ShiftRightWidens", [](Rectangle* r) { key(r, Qt::Key_Right, Qt::ShiftModifier); }, {100, 100, 101, 50}, 1},
        Gesture{"ShiftDownHeightens",
                [](Rectangle* r) { key(r, Qt::Key_Down, Qt::ShiftModifier); },
                {100, 100, 100, 51},
                1},
        Gesture{
            "ShiftLeftNarrows", [](Rectangle* r) { key(r, Qt::Key_Left, Qt::ShiftModifier); }, {100, 100, 99, 50}, 1},
        Gesture{"ShiftUpLowers", [](Rectangle* r) { key(r, Qt::Key_Up, Qt::ShiftModifier); }, {100, 100, 100, 49}, 1},
        Gesture{"OtherKeyDoesNothing",
                [](Rectangle* r) {
                    key(r, Qt::Key_A);
                    key(r, Qt::Key_A, Qt::ShiftModifier);
                },
                {100, 100, 100, 50},
                0},
        Gesture{"ShiftDeleteDoesNothing",
                [](Rectangle* r) { key(r, Qt::Key_Backspace, Qt::ShiftModifier); },
                {100, 100, 100, 50},
                0}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

TEST_F(HotSpotOverlayTest, ShrinkingByKeyStopsAtTenPoints)
{
    layOut({400, 300});
    overlay.addRectangle({100, 100, 14, 13}, true);
    Rectangle* rectangle = overlay.hotspotRectangles().first();
    key(rectangle, Qt::Key_Left, Qt::ShiftModifier);
    // This repeat takes the width from 13 to 11. The next would take off 3 and reach 8, so it is
    // held at 10.
    key(rectangle, Qt::Key_Left, Qt::ShiftModifier, true);
    key(rectangle, Qt::Key_Left, Qt::ShiftModifier, true);
    key(rectangle, Qt::Key_Up, Qt::ShiftModifier, true);
    key(rectangle, Qt::Key_Up, Qt::ShiftModifier, true);
    // Width 14 shrinks by 1 and 2, then stops at 10; height 13 stops at 10 with its top edge kept.
    EXPECT_EQ(rectangle->imageRect(), QRectF(100, 100, 10, 10));
    // Five key events in a row, and the count went on when the key changed from Left to Up,
    // because the later events were all repeats.
    EXPECT_EQ(rectangle->acceleration(), 5);
}

TEST_F(HotSpotOverlayTest, KeyboardStopsAtThePictureEdges)
{
    layOut({400, 300});
    overlay.addRectangle({385, 2, 10, 10}, true);
    Rectangle* rectangle = overlay.hotspotRectangles().first();
    // Only the very first Right is a fresh press, so the step grows over both keys. The steps soon
    // exceed the room left, and the rectangle must go right up to the edge instead of stopping
    // short: x = 400 - 10 = 390 and y = 0.
    for (int i = 0; i < 8; ++i) {
        key(rectangle, Qt::Key_Right, Qt::NoModifier, i > 0);
        key(rectangle, Qt::Key_Up, Qt::NoModifier, true);
    }
    // The image rectangle's edges stop at the picture's; the frame's handles reach 5 points past.
    EXPECT_EQ(rectangle->imageRect(), QRectF(390, 0, 10, 10));
    EXPECT_EQ(rectangle->frame(), QRectF(385, 285, 20, 20));
    // Widening is limited by the picture's edge as well, so at x = 390 there is no room for
    // another point.
    key(rectangle, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(rectangle->imageRect(), QRectF(390, 0, 10, 10));
}

TEST_F(HotSpotOverlayTest, UnselectedRectangleTakesNoKeysAndClickSelectsOne)
{
    layOut({400, 300});
    overlay.setQuestion(questionWith({ZRHotSpotRectangleShape({10, 10, 50, 50}, {400, 300}),
                                      ZRHotSpotRectangleShape({200, 100, 50, 50}, {400, 300})}));
    overlay.loadRectangles();
    Rectangle* first = overlay.hotspotRectangles().at(0);
    Rectangle* second = overlay.hotspotRectangles().at(1);
    // Rectangles loaded from a question start unselected, and so neither the arrow nor the delete
    // key may act on them.
    key(first, Qt::Key_Right);
    key(first, Qt::Key_Backspace);
    EXPECT_EQ(first->imageRect(), QRectF(10, 10, 50, 50));
    EXPECT_EQ(recorder.hotSpotChanges, 0);

    drag(first, {30, 30}, {});
    EXPECT_TRUE(first->selected());
    // Selecting the second rectangle has to deselect the first, or keys could act on both.
    drag(second, {30, 30}, {});
    EXPECT_FALSE(first->selected());
    EXPECT_TRUE(second->selected());
    // The selected rectangle is drawn on top.
    EXPECT_EQ(overlay.children().last(), second);
}

TEST_F(HotSpotOverlayTest, DeleteKeyAndClearRemoveRectanglesAndReportOnce)
{
    layOut({400, 300});
    overlay.addRectangle({10, 10, 50, 50}, false);
    overlay.addRectangle({100, 10, 50, 50}, true);
    overlay.addRectangle({200, 10, 50, 50}, false);
    // Backspace without Shift removes the selected rectangle; the other two keep their order.
    key(overlay.hotspotRectangles().at(1), Qt::Key_Backspace);
    EXPECT_EQ(imageRects(), (QList<QRectF>{{10, 10, 50, 50}, {200, 10, 50, 50}}));
    EXPECT_EQ(recorder.hotSpotChanges, 1);

    // The argument decides whether the removal is reported. The two rectangles left go together in
    // a single report, so the count rises from 1 to 2.
    overlay.clearRectangles(true);
    EXPECT_TRUE(overlay.hotspotRectangles().isEmpty());
    EXPECT_TRUE(overlay.hotSpotGroups().isEmpty());
    EXPECT_EQ(recorder.hotSpotChanges, 2);
    overlay.clearRectangles(false);
    EXPECT_EQ(recorder.hotSpotChanges, 2);
}

TEST(HotSpotControlsTests, ButtonsReachTheDelegate)
{
    CorrectAnswerRecorder recorder;
    ZRHotspotCorrectAnswerControlsViewController controls;
    controls.setDelegate(&recorder);
    controls.view();
    EXPECT_TRUE(controls.addHotspotButton()->isPrimary());
    EXPECT_FALSE(controls.clearButton()->isPrimary());

    QTest::mouseClick(controls.addHotspotButton(), Qt::LeftButton);
    QTest::mouseClick(controls.clearButton(), Qt::LeftButton);
    // The sender is neither of the two buttons, so this call must reach no delegate method, and
    // both counts stay at 1.
    controls.buttonClicked(&recorder);
    EXPECT_EQ(recorder.addedHotSpots, 1);
    EXPECT_EQ(recorder.clearedHotSpots, 1);
}

TEST(HotSpotEditorWindowTests, RectanglesAndButtonsOnScreen)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Hot-spot editor"));
    window.setStyleSheet(QStringLiteral("background: white"));
    // The window is the parent of both widgets and deletes them when it goes out of scope, so they
    // are not deleted here.
    auto* overlay = new ZRHotspotCorrectAnswerViewController(&window);
    overlay->setImageSize({480, 300});
    overlay->setGeometry(0, 0, 480, 300);
    overlay->addRectangle({40, 40, 120, 80}, false);
    overlay->addRectangle({220, 120, 160, 100}, true);
    auto* controls = new ZRHotspotCorrectAnswerControlsViewController(&window);
    controls->view();
    controls->setGeometry(0, 300, 480, controls->sizeHint().height());
    // Tall enough for the 300-point picture and the controls placed below it at their preferred
    // height.
    window.resize(480, 300 + controls->sizeHint().height());
    window.show();
    // An assertion rather than an expectation, because the check that follows needs a window that
    // is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    checkShownWindow(&window);
}

} // namespace
