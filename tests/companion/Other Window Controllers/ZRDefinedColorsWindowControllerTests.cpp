/*
 * Tests the window for ten chart colours and a label colour, together with the colour well it is
 * built from. A test hands over colours and a handler, runs the window modally, picks colours
 * through the real colour dialogs and closes with apply or close. The handler's recorded calls
 * then show what came back, including absent, invalid and surplus entries. The colours have to be
 * set before the window runs, and the picks have to happen while it is up.
 */
#include "AppKit/ColorWell.h"
#include "Other Window Controllers/ZRDefinedColorsWindowController.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "support/WindowCheck.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Colors = QList<std::optional<QColor>>;

const QColor kWhite = QColor::fromRgbF(1, 1, 1, 1);

// The hues are 36 degrees apart, from 0 to 324, so a colour that lands in the wrong well is
// noticed. QColor equality also compares the colour model, so these HSV colours would not match
// after a conversion to RGB.
Colors tenColors()
{
    Colors colors;
    for (int i = 0; i < 10; ++i)
        colors << QColor::fromHsv(i * 36, 200, 220);
    return colors;
}

// What the apply handler was given, each time.
struct Applied {
    QList<std::pair<Colors, std::optional<QColor>>> calls;

    ZRDefinedColorsWindowController::ApplyHandler handler()
    {
        return [this](const Colors& colors, const std::optional<QColor>& label) { calls.append({colors, label}); };
    }
};

// Runs the window modally, as the options pane does; act runs while it is up and must end it.
void runModal(ZRDefinedColorsWindowController& controller,
              const std::function<void(ZRDefinedColorsWindowController&)>& act)
{
    // runModal returns with the window still up, so act runs after it and not from inside a nested
    // event loop.
    controller.runModal();
    ASSERT_TRUE(controller.isRunningModal());
    act(controller);
    EXPECT_FALSE(controller.window()->isVisible());
}

// Clicks the well and answers its colour panel: a colour to choose, or none to cancel.
void pickInPanel(ColorWell* well, const std::optional<QColor>& choice)
{
    QTest::mouseClick(well, Qt::LeftButton);
    // The dialog is looked up as a child of the well, so each well's panel is found separately.
    auto* panel = well->findChild<QColorDialog*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    if (choice) {
        panel->setCurrentColor(*choice);
        panel->accept();
    } else {
        panel->reject();
    }
    // The panel deletes itself once closed; the next pick finds a new one.
    const QPointer<QColorDialog> closed = panel;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !closed; }, 2000));
}

// The well goes while its panel is up: the panel goes with it, and nothing is reported.
TEST(ColorWellTest, WellDestroyedWhileItsPanelIsUpTakesThePanelAlong)
{
    auto well = std::make_unique<ColorWell>();
    well->show();
    bool reported = false;
    QObject::connect(well.get(), &ColorWell::colorChanged, [&] { reported = true; });
    QTest::mouseClick(well.get(), Qt::LeftButton);
    const QPointer<QColorDialog> panel = well->findChild<QColorDialog*>();
    ASSERT_TRUE(panel && panel->isVisible());

    well.reset();

    EXPECT_FALSE(panel);
    // Gives the event loop a moment, so that a report queued during the destruction would still
    // arrive and fail the test.
    QTest::qWait(20);
    EXPECT_FALSE(reported);
}

TEST(DefinedColorsWindowTest, AnAbsentColourShowsWhiteAndComesBackAbsent)
{
    ZRDefinedColorsWindowController controller;
    Colors colors = tenColors();
    // List entries count from 0 and wells from 1, so entry 2 is shown by well 3.
    colors[2].reset();
    Applied applied;
    controller.setDefinedColors(colors, QColor(Qt::darkBlue), applied.handler());
    EXPECT_EQ(controller.chartColor(3)->color(), kWhite);
    EXPECT_EQ(controller.chartColor(1)->color(), *colors[0]);
    EXPECT_EQ(controller.labelColor()->color(), QColor(Qt::darkBlue));

    runModal(controller, [](ZRDefinedColorsWindowController& c) {
        checkShownWindow(c.window());
        expectCentred(c.window());
        QTest::mouseClick(c.applyButton(), Qt::LeftButton);
    });
    ASSERT_EQ(applied.calls.size(), 1);
    // The third well showed white, yet its entry must come back empty: an untouched placeholder is
    // not taken for a chosen white.
    EXPECT_EQ(applied.calls.first().first, colors);
    EXPECT_EQ(applied.calls.first().second, QColor(Qt::darkBlue));
}

TEST(DefinedColorsWindowTest, ChosenColoursReachTheHandler)
{
    ZRDefinedColorsWindowController controller;
    Applied applied;
    controller.setDefinedColors(tenColors(), std::nullopt, applied.handler());
    EXPECT_EQ(controller.labelColor()->color(), kWhite);

    runModal(controller, [](ZRDefinedColorsWindowController& c) {
        pickInPanel(c.chartColor(10), QColor(Qt::red));
        pickInPanel(c.chartColor(4), std::nullopt);
        pickInPanel(c.labelColor(), QColor(Qt::green));
        QTest::mouseClick(c.applyButton(), Qt::LeftButton);
    });
    ASSERT_EQ(applied.calls.size(), 1);
    Colors expected = tenColors();
    // Well 10 is entry 9. Well 4, whose panel was cancelled, keeps its original colour.
    expected[9] = QColor(Qt::red);
    EXPECT_EQ(applied.calls.first().first, expected) << "a cancelled panel changes nothing";
    EXPECT_EQ(applied.calls.first().second, QColor(Qt::green));
}

TEST(DefinedColorsWindowTest, CloseHandsNothingBack)
{
    ZRDefinedColorsWindowController controller;
    Applied applied;
    controller.setDefinedColors(tenColors(), QColor(Qt::black), applied.handler());
    runModal(controller, [](ZRDefinedColorsWindowController& c) {
        // A colour is really changed first, so an apply by mistake would have something to report.
        pickInPanel(c.chartColor(10), QColor(Qt::red));
        QTest::mouseClick(c.closeButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(applied.calls.isEmpty());
}

TEST(DefinedColorsWindowTest, AShortListKeepsTheWellsAndTakesOnlyItsOwnEntries)
{
    ZRDefinedColorsWindowController controller;
    // Fills the ten wells first, so that the later short list has earlier colours to leave alone.
    controller.setDefinedColors(tenColors(), QColor(Qt::black), {});
    Applied applied;
    const Colors shortList{QColor(Qt::cyan), QColor(Qt::magenta)};
    controller.setDefinedColors(shortList, QColor(Qt::black), applied.handler());
    EXPECT_EQ(controller.chartColor(1)->color(), *tenColors()[0]) << "fewer than ten leave the wells";

    runModal(controller, [](ZRDefinedColorsWindowController& c) {
        pickInPanel(c.chartColor(2), QColor(Qt::yellow));
        pickInPanel(c.chartColor(5), QColor(Qt::blue));
        QTest::mouseClick(c.applyButton(), Qt::LeftButton);
    });
    ASSERT_EQ(applied.calls.size(), 1);
    // The result has the length of the short list. Entry 0 stays cyan although well 1 still shows
    // the older colour, entry 1 takes the picked yellow, and the blue picked in well 5 has no
    // entry and is dropped.
    EXPECT_EQ(applied.calls.first().first, (Colors{QColor(Qt::cyan), QColor(Qt::yellow)}));
}

TEST(DefinedColorsWindowTest, ColoursThatAreNotValidComeBackAbsent)
{
    ZRDefinedColorsWindowController controller;
    Colors colors = tenColors();
    // This optional holds a value, but an invalid colour. It is shown as white like an absent one
    // and is expected back as an empty optional, hence the reset before the comparison.
    colors[5] = QColor();
    Applied applied;
    controller.setDefinedColors(colors, QColor(), applied.handler());
    EXPECT_EQ(controller.chartColor(6)->color(), kWhite);
    runModal(controller,
             [](ZRDefinedColorsWindowController& c) { QTest::mouseClick(c.applyButton(), Qt::LeftButton); });
    ASSERT_EQ(applied.calls.size(), 1);
    colors[5].reset();
    EXPECT_EQ(applied.calls.first().first, colors);
    EXPECT_EQ(applied.calls.first().second, std::nullopt);
}

TEST(DefinedColorsWindowTest, ApplyWithoutAHandlerOnlyCloses)
{
    ZRDefinedColorsWindowController controller;
    // Calling an empty std::function throws, so apply has to test the handler first and still
    // close the window, which runModal checks.
    controller.setDefinedColors(tenColors(), std::nullopt, {});
    runModal(controller,
             [](ZRDefinedColorsWindowController& c) { QTest::mouseClick(c.applyButton(), Qt::LeftButton); });
    EXPECT_EQ(ZRDefinedColorsWindowController::kWindowNibName, QStringLiteral("DefinedColorsWindow"));
}

} // namespace
