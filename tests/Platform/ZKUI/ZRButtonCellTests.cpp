/*
 * Checks how the buttons, the icon engine, the progress bar and the clickable view look and react,
 * without showing them on screen. Looks are judged by grabbing a widget into an image and
 * comparing single pixels with the named colours. Hover is driven by enter and leave events sent
 * straight to the widget, clicks by QTest. Cells are resized before pixels are sampled, since the
 * sampled points assume that size.
 */
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKUI/ZRButtonHoverCell.h"
#include "ZKUI/ZRClickableView.h"
#include "ZKUI/ZRIconEngine.h"
#include "ZKUI/ZRImageThemeButtonCell.h"
#include "ZKUI/ZRProgressBarView.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "ZKUI/ZRToggleButtonCell.h"

#include <QEnterEvent>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// grab() renders the widget afresh, so a state changed just before shows up without a pass of the
// event loop. The point counts image pixels, which match widget coordinates at a device pixel
// ratio of 1.
QColor pixelAt(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

void sendEnter(QWidget& widget)
{
    // The three points are the local, scene and global positions. sendEvent() delivers
    // synchronously, so the hover state can be read right after this helper returns.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&widget, &enter);
}

void sendLeave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

TEST(ZRIconEngineTests, EveryImageNameIsAGlyphOfTheIconFont)
{
    const QRawFont font(ZRIconEngine::fontFile(), 24);
    // A font that cannot be loaded would make the names below fail one by one, so the test stops
    // here and prints the path.
    ASSERT_TRUE(font.isValid()) << ZRIconEngine::fontFile().toStdString();
    for (const QString& name : ZRIconEngine::imageNames())
        EXPECT_TRUE(font.supportsCharacter(QChar(*ZRIconEngine::glyph(name)))) << name.toStdString();
    EXPECT_FALSE(ZRIconEngine::glyph(QStringLiteral("no_such_image")));
}

TEST(ZRIconEngineTests, ImageIsDrawnInTheTintAndUnknownNamesGiveNone)
{
    const QImage image = ZRIconEngine::image(QStringLiteral("stop"), 32, ZRNamedColors::dangerDark());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(16, 16), ZRNamedColors::dangerDark()); // the stop square fills the centre
    // The corner stays transparent: the tint colours the glyph, not its background.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(ZRIconEngine::image(QStringLiteral("no_such_image"), 32, Qt::black).isNull());
    EXPECT_TRUE(ZRIconEngine::icon(QStringLiteral("no_such_image"), Qt::black).isNull());
    EXPECT_FALSE(ZRIconEngine::icon(QStringLiteral("countdown_play"), Qt::black).isNull());
}

TEST(ZRBaseButtonCellTests, TracksTheMouseAndAPressClearsTheHoverWhenAsked)
{
    ZRButtonHoverCell cell(QStringLiteral("Help"));
    cell.resize(80, 28);
    EXPECT_FALSE(cell.mouseInside());
    sendEnter(cell);
    EXPECT_TRUE(cell.mouseInside());
    // Halfway across and 3 pixels below the top edge, so the background is sampled rather than the
    // title.
    EXPECT_EQ(pixelAt(cell, {40, 3}), ZRNamedColors::customGray2());
    // No leave event has been sent, so the press alone has to clear the hover.
    QTest::mousePress(&cell, Qt::LeftButton);
    EXPECT_FALSE(cell.mouseInside());
    QTest::mouseRelease(&cell, Qt::LeftButton);
    // Enters again first, so that the leave has a hover to clear.
    sendEnter(cell);
    sendLeave(cell);
    EXPECT_FALSE(cell.mouseInside());
    EXPECT_EQ(pixelAt(cell, {40, 3}), cell.palette().color(QPalette::Window));
}

TEST(ZRThemeButtonCellTests, PrimaryIsFilledSecondaryIsOutlinedAndDisabledIsGrey)
{
    ZRThemeButtonCell cell(QStringLiteral("Insert"));
    cell.resize(100, 30);
    EXPECT_TRUE(cell.isPrimary());
    EXPECT_EQ(pixelAt(cell, {4, 4}), ZRNamedColors::primaryButton());
    EXPECT_EQ(cell.titleColor(), QColor(Qt::white));

    cell.setBackgroundColor(ZRNamedColors::successDark());
    EXPECT_EQ(pixelAt(cell, {4, 4}), ZRNamedColors::successDark());

    // The background colour set above must no longer show: a secondary button is white inside,
    // with the grey outline found at the top edge, y = 0.
    cell.setPrimary(false);
    EXPECT_EQ(pixelAt(cell, {4, 4}), QColor(Qt::white));
    EXPECT_EQ(pixelAt(cell, {50, 0}), ZRNamedColors::customGray4());
    EXPECT_EQ(cell.titleColor(), ZRNamedColors::customTextColor());
    cell.setEnabled(false);
    EXPECT_EQ(cell.titleColor(), ZRNamedColors::customGray5());
    EXPECT_GE(cell.sizeHint().height(), 28);
}

TEST(ZRToggleButtonCellTests, ClickTogglesTheFilledLook)
{
    ZRToggleButtonCell cell(QStringLiteral("Teams"));
    cell.resize(90, 28);
    EXPECT_EQ(pixelAt(cell, {4, 4}), QColor(Qt::white));
    QTest::mouseClick(&cell, Qt::LeftButton);
    EXPECT_TRUE(cell.isChecked());
    EXPECT_EQ(pixelAt(cell, {4, 4}), ZRNamedColors::primaryDark());
    EXPECT_EQ(cell.titleColor(), QColor(Qt::white));
}

TEST(ZRImageThemeButtonCellTests, IconFollowsTheNameAndUnknownNamesShowNone)
{
    ZRImageThemeButtonCell cell(QStringLiteral("play"), QStringLiteral("Start"));
    EXPECT_FALSE(cell.icon().isNull());
    // The cell already shows an icon, so an unknown name has to remove it rather than keep the old
    // one.
    cell.setImageName(QStringLiteral("no_such_image"));
    EXPECT_TRUE(cell.icon().isNull());
}

TEST(ZRSmallViewTests, ProgressIsClampedAndClickableViewReportsClicksInside)
{
    ZRProgressBarView bar;
    // Progress stays within 0 to 1, so 1.5 becomes 1.0. NaN compares false with both bounds and
    // would slip through a plain clamp, so it needs its own handling and becomes 0.0.
    bar.setProgress(1.5);
    EXPECT_EQ(bar.progress(), 1.0);
    bar.setProgress(std::nan(""));
    EXPECT_EQ(bar.progress(), 0.0);
    // A quarter of a width of 200 is 50.
    EXPECT_EQ(ZRProgressBarView::filledWidth(200, 0.25), 50);

    ZRClickableView view;
    view.resize(40, 40);
    QSignalSpy clicked(&view, &ZRClickableView::clicked);
    QTest::mouseClick(&view, Qt::LeftButton, {}, {10, 10});
    // A right click inside the view must not emit the signal, so the count stays at 1.
    QTest::mouseClick(&view, Qt::RightButton, {}, {10, 10});
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
