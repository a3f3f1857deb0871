/*
 * Checks where windows land: first the frame arithmetic of WindowPlacement with fixed rectangles,
 * then real windows shown through WindowController. The arithmetic cases need no screen, while the
 * controller tests compare the shown window with the screen or with a parent window through the
 * helpers of WindowCheck. Both controller tests fill the window with a small controller whose
 * wrapping label leaves the size to the layout.
 */
#include "AppKit/ViewController.h"
#include "AppKit/WindowController.h"
#include "AppKit/WindowPlacement.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PlacementCase {
    const char* name;
    QSize frame;
    QRect around;
    QRect available;
    QRect placed;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const PlacementCase& placement, std::ostream* out)
{
    *out << placement.name;
}

class WindowPlacementTests : public ::testing::TestWithParam<PlacementCase>
{};

TEST_P(WindowPlacementTests, CentresOnWhatItIsGivenInsideTheAvailableArea)
{
    const PlacementCase& placement = GetParam();
    EXPECT_EQ(WindowPlacement::centeredFrame(placement.frame, placement.around, placement.available), placement.placed);
}

const QRect kScreen(0, 0, 1920, 1080);
const QRect kBelowMenuBar(0, 25, 1920, 1055);

// The expected frames are centred and then pushed inside the available area. For
// parentAtTheBottomRight the centred corner is 1800 + (120 - 400) / 2 = 1660 and 1000 + (80 - 200)
// / 2 = 940, pulled back to 1920 - 400 = 1520 and 1080 - 200 = 880. A frame larger than the area
// keeps its size and starts at the top left corner.
INSTANTIATE_TEST_SUITE_P(
    Frames, WindowPlacementTests,
    ::testing::Values(PlacementCase{"onTheScreen", {400, 200}, kScreen, kScreen, {760, 440, 400, 200}},
                      PlacementCase{"onAParent", {200, 100}, {100, 100, 600, 400}, kScreen, {300, 250, 200, 100}},
                      PlacementCase{"parentAtTheLeftEdge", {400, 200}, {0, 500, 100, 100}, kScreen, {0, 450, 400, 200}},
                      PlacementCase{
                          "parentAtTheBottomRight", {400, 200}, {1800, 1000, 120, 80}, kScreen, {1520, 880, 400, 200}},
                      PlacementCase{"belowTheMenuBar", {400, 1055}, kBelowMenuBar, kBelowMenuBar, {760, 25, 400, 1055}},
                      PlacementCase{"largerThanTheScreen", {2000, 1200}, kScreen, kScreen, {0, 0, 2000, 1200}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

class MessageController : public ViewController
{
public:
    MessageController()
    {
        auto* label =
            new QLabel(QStringLiteral("A message that the window must show whole, on one line or several."), this);
        label->setObjectName(QStringLiteral("message"));
        label->setWordWrap(true);
        (new QVBoxLayout(this))->addWidget(label);
    }
};

TEST(WindowControllerPlacementTests, FirstShowSizesFromTheLayoutAndCentresOnTheScreenThenStays)
{
    WindowController controller;
    controller.setContentViewController(new MessageController);

    controller.showWindow();

    QWidget* window = controller.window();
    checkShownWindow(window);
    expectCentred(window);

    // Moves the window off its centred place, so that centring again on the second show would be
    // noticed.
    const QPoint moved = window->pos() + QPoint(30, 20);
    window->move(moved);
    controller.close();
    controller.showWindow();
    EXPECT_EQ(window->pos(), moved);
}

TEST(WindowControllerPlacementTests, AWindowWithAParentCentresOnIt)
{
    WindowController parent;
    parent.setContentViewController(new MessageController);
    parent.window()->resize(600, 400);
    parent.window()->move(parent.window()->screen()->availableGeometry().topLeft() + QPoint(40, 40));
    parent.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.window()));
    auto* child = new QWidget(parent.window(), Qt::Window);
    WindowController controller(child);
    controller.setContentViewController(new MessageController);

    controller.showWindow();

    checkShownWindow(child);
    expectCentred(child, parent.window());
}

} // namespace
