/*
 * Checks the button cells by setting their state and then reading both their getters and the
 * pixels they paint. The cells are never shown in a window; each is given a fixed size and
 * rendered to an image, so the sampled points depend on that size. An image records one moment, so
 * a new one is taken after every change. Hover is driven by events sent straight to the cell.
 */
#include "UI/Buttons/NSButtonWithImageSpacing.h"
#include "UI/Buttons/ZRLecternSelectionButtonCell.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "UI/Buttons/ZRToolbarButtonCell.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// grab() renders the widget off-screen, so the cell need not be shown first.
QImage picture(QWidget& widget)
{
    return widget.grab().toImage();
}

// Whether any pixel of the picture has the colour.
bool shows(const QImage& image, const QColor& color)
{
    // The match is exact, so blended edge pixels of antialiased text do not count; at least one
    // pixel has to carry the full colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

TEST(ZRToolbarButtonCellTests, TitleColourFollowsTheEnabledStateAndTheBadgeIsBlue)
{
    ZRToolbarButtonCell cell(QStringLiteral("Chat"));
    cell.resize(80, 50);
    EXPECT_EQ(cell.titleColor(), ZRNamedColors::customTextColor());
    EXPECT_TRUE(shows(picture(cell), ZRNamedColors::customTextColor()));
    cell.setEnabled(false);
    EXPECT_EQ(cell.titleColor(), ZRNamedColors::customGray());
    EXPECT_TRUE(shows(picture(cell), ZRNamedColors::customGray()));
    EXPECT_FALSE(shows(picture(cell), ZRNamedColors::customTextColor()));

    // With no blue before the count is set, the blue pixel below can only come from the badge.
    EXPECT_FALSE(shows(picture(cell), QColor(Qt::blue)));
    cell.setBadgeCount(3);
    // The cell is 80 wide, so the point is (68, 9): 12 in from the right edge and about halfway
    // down a badge 19 high.
    EXPECT_EQ(picture(cell).pixelColor(80 - 12, 9), QColor(Qt::blue));
}

TEST(ZRLecternSelectionButtonCellTests, SelectionFillsTheBackgroundAndTintsOnlyWithBothColours)
{
    ZRLecternSelectionButtonCell cell(QStringLiteral("Results"));
    cell.setImageName(QStringLiteral("results"));
    cell.resize(90, 60);
    EXPECT_FALSE(cell.isSelected());
    // In a 90 by 60 cell, (2, 58) is at the bottom-left corner, where the background shows instead
    // of the title or icon.
    EXPECT_EQ(picture(cell).pixelColor(2, 58), cell.palette().color(QPalette::Window));
    cell.toggleSelection();
    EXPECT_TRUE(cell.isSelected());
    EXPECT_EQ(picture(cell).pixelColor(2, 58), ZRNamedColors::primaryDark());

    // Without title-and-icon colours: body text, and grey when disabled; the icon keeps its own colour.
    EXPECT_FALSE(cell.tintsIcon());
    EXPECT_EQ(cell.titleColor(), ZRNamedColors::customTextColor());
    cell.setEnabled(false);
    EXPECT_EQ(cell.titleColor(), ZRNamedColors::customGray());
    cell.setEnabled(true);

    cell.setSelectedTitleAndIconColor(QColor(Qt::white));
    // One colour is enough to change the title of a selected cell, but the icon is tinted only
    // once both colours are set, even though the cell is still selected at that point.
    EXPECT_FALSE(cell.tintsIcon());
    EXPECT_EQ(cell.titleColor(), QColor(Qt::white));
    cell.setUnselectedTitleAndIconColor(ZRNamedColors::accent1());
    EXPECT_TRUE(cell.tintsIcon());
    cell.setIsSelected(false);
    EXPECT_EQ(cell.titleColor(), ZRNamedColors::accent1());
    EXPECT_TRUE(shows(picture(cell), ZRNamedColors::accent1()));
}

TEST(ZRLecternSelectionButtonCellTests, ValuesAreStoredBeforeTheCellIsShown)
{
    ZRLecternSelectionButtonCell cell;
    cell.setIsSelected(true);
    cell.setBadgeCount(0);
    EXPECT_TRUE(cell.isSelected());
    // A count of 0 and no count are different values. Comparing an empty optional with 0 fails, so
    // this shows that 0 was really stored; the check after nullopt tests for absence, not for
    // zero.
    EXPECT_EQ(cell.badgeCount(), 0);
    cell.setBadgeCount(std::nullopt);
    EXPECT_FALSE(cell.badgeCount());
}

TEST(ZRRibbonButtonCellTests, HoverShowsARoundedBackgroundThatLeavingOrPressingClears)
{
    ZRRibbonButtonCell cell(QStringLiteral("Refresh"));
    cell.setImageName(QStringLiteral("refresh"));
    cell.resize(80, 56);
    // The middle of the 80 wide cell, one pixel below the top edge: inside the hover shape but
    // away from its rounded corners.
    const QPoint inside(40, 1);
    EXPECT_EQ(picture(cell).pixelColor(inside), cell.palette().color(QPalette::Window));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // sendEvent delivers at once and does not take ownership, so the same stack event can be sent
    // again further down.
    QCoreApplication::sendEvent(&cell, &enter);
    EXPECT_TRUE(cell.showsHoverBackground());
    EXPECT_NE(picture(cell).pixelColor(inside), cell.palette().color(QPalette::Window));
    EXPECT_NE(picture(cell).pixelColor(0, 0), picture(cell).pixelColor(inside)); // rounded corner

    QTest::mousePress(&cell, Qt::LeftButton);
    EXPECT_FALSE(cell.showsHoverBackground());
    QTest::mouseRelease(&cell, Qt::LeftButton);

    // The press has cleared the hover, so it has to be switched on again; otherwise the leave
    // event would have nothing to clear.
    QCoreApplication::sendEvent(&cell, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&cell, &leave);
    EXPECT_FALSE(cell.showsHoverBackground());
    EXPECT_EQ(picture(cell).pixelColor(inside), cell.palette().color(QPalette::Window));
}

TEST(ZRRibbonButtonCellTests, APictureIsDrawnAtItsOwnSize)
{
    ZRRibbonButtonCell cell(QStringLiteral("Ada"));
    cell.setImageName(QStringLiteral("user"));
    QImage avatar(35, 35, QImage::Format_ARGB32);
    avatar.fill(Qt::red);
    cell.setImage(avatar);
    // At its size hint the cell has room for the whole picture, so a small result would mean
    // scaling and not clipping.
    cell.resize(cell.sizeHint());
    const QImage drawn = picture(cell);
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            red += drawn.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    }
    // The avatar has 35 * 35 = 1225 red pixels and 33 * 33 = 1089 are required, which allows a
    // one-pixel blended border. Scaled to 32 by 32 it could give at most 1024 and would fail.
    EXPECT_GE(red, 33 * 33) << "drawn smaller than itself";
}

TEST(ZRButtonPaddingTests, PaddingsMoveTheContentAndWidenTheNaturalSize)
{
    NSButtonWithImageSpacing plain(QStringLiteral("Join"));
    NSButtonWithImageSpacing padded(QStringLiteral("Join"));
    padded.setHorizontalPadding(10);
    padded.setVerticalPadding(4);
    // Each padding is added once, not once per side: 10 more in width and 4 more in height.
    EXPECT_EQ(padded.sizeHint(), plain.sizeHint() + QSize(10, 4));

    ZRToolbarButtonCell cell(QStringLiteral("Go"));
    cell.resize(60, 40);
    const QImage before = picture(cell);
    cell.setTextPaddingLeft(10);
    cell.setTextPaddingTop(4);
    const QImage after = picture(cell);
    // The title moved by exactly the paddings.
    EXPECT_EQ(after.copy(10, 4, 50, 36), before.copy(0, 0, 50, 36));
}

} // namespace
