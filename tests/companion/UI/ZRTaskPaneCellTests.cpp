/*
 * Checks how the pop-up button cell, the header cell and the titled box paint themselves, by
 * grabbing each widget into an image and looking for colours in it. The two region helpers answer
 * opposite questions: whether a colour occurs at all, and whether anything but that colour occurs.
 * Tests pick regions where the layout leaves one answer possible, so they do not depend on the
 * exact shape of the glyphs.
 */
#include "UI/ZRCustomBox.h"
#include "UI/ZRHeaderTextFieldCell.h"
#include "UI/ZRThemePopUpButtonCell.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QEnterEvent>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whether some pixel of the region has the colour.
bool regionHas(const QImage& image, const QRect& region, const QColor& colour)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    // An empty region has no pixel to visit and gives false, so an EXPECT_FALSE on one would pass
    // without checking anything.
    return false;
}

// Whether some pixel of the region differs from the colour.
bool regionDiffers(const QImage& image, const QRect& region, const QColor& colour)
{
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return true;
    // False means the whole region is of the one colour.
    return false;
}

QImage filledImage(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before use.
    image.fill(colour);
    return image;
}

TEST(ZRThemePopUpButtonCellTests, ImageWithoutTitleIsCentredBothWaysAndDimmedWhenDisabled)
{
    ZRThemePopUpButtonCell cell;
    cell.setImage(filledImage(QSize(10, 10), Qt::red));
    cell.resize(40, 30);
    const QImage shown = cell.grab().toImage();
    // Centred in 40 by 30, the 10 by 10 image covers x 15 to 24 and y 10 to 19. The point (20, 15)
    // is inside it, (20, 3) above it and (5, 15) to its left.
    EXPECT_EQ(shown.pixelColor(20, 15), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(20, 3), QColor(Qt::red)); // not at the top without a title
    EXPECT_NE(shown.pixelColor(5, 15), QColor(Qt::red));

    cell.setEnabled(false);
    const QColor dimmed = cell.grab().toImage().pixelColor(20, 15);
    EXPECT_NE(dimmed, QColor(Qt::red));
    // Dimming must keep the hue: the pixel is no longer pure red, but red still outweighs green.
    EXPECT_GT(dimmed.red(), dimmed.green());
}

TEST(ZRThemePopUpButtonCellTests, TitleGoesBelowTheImageInTheTitleColour)
{
    ZRThemePopUpButtonCell cell;
    cell.addItem(QStringLiteral("WWWW"));
    cell.setImage(filledImage(QSize(10, 10), Qt::red));
    cell.resize(cell.sizeHint());
    const QImage shown = cell.grab().toImage();
    EXPECT_EQ(shown.pixelColor(cell.width() / 2, 5), QColor(Qt::red)); // image at the top
    // The area starts at row 10, just under the image, so a match can come from the title alone.
    const QRect titleArea(0, 10, cell.width(), cell.height() - 10);
    EXPECT_TRUE(regionHas(shown, titleArea, ZRNamedColors::customTextColor()));

    cell.setEnabled(false);
    EXPECT_FALSE(regionHas(cell.grab().toImage(), titleArea, ZRNamedColors::customTextColor()));
}

TEST(ZRThemePopUpButtonCellTests, HoverShowsAGreyBackgroundThatPressingAndLeavingClear)
{
    ZRThemePopUpButtonCell cell;
    cell.addItem(QStringLiteral("A"));
    cell.resize(60, 30);
    EXPECT_FALSE(regionHas(cell.grab().toImage(), QRect(30, 2, 1, 1), ZRNamedColors::customGray8()));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&cell, &enter);
    EXPECT_TRUE(cell.hoverBackground());
    const QImage hovered = cell.grab().toImage();
    EXPECT_EQ(hovered.pixelColor(30, 2), ZRNamedColors::customGray8());
    EXPECT_NE(hovered.pixelColor(0, 0), ZRNamedColors::customGray8()); // rounded corner

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&cell, &leave);
    EXPECT_FALSE(cell.hoverBackground());

    // Leaving has cleared the hover, so the pointer enters again to give the press something to
    // clear.
    QCoreApplication::sendEvent(&cell, &enter);
    QTest::mousePress(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(cell.hoverBackground());
}

TEST(ZRHeaderTextFieldCellTests, FillsWithThePrimaryColourAndCentresItsText)
{
    ZRHeaderTextFieldCell cell;
    cell.resize(200, 30);
    const QImage empty = cell.grab().toImage();
    EXPECT_FALSE(regionDiffers(empty, empty.rect(), ZRNamedColors::primaryButton()));

    cell.setText(QStringLiteral("Multiple Choice"));
    const QImage titled = cell.grab().toImage();
    EXPECT_TRUE(regionDiffers(titled, QRect(80, 5, 40, 20), ZRNamedColors::primaryButton()));
    // The side strips cover x 0 to 29 and 170 to 199. Both stay bare while the middle, x 80 to
    // 119, has text, which shows that the text is centred.
    EXPECT_FALSE(regionDiffers(titled, QRect(0, 0, 30, 30), ZRNamedColors::primaryButton()));
    EXPECT_FALSE(regionDiffers(titled, QRect(170, 0, 30, 30), ZRNamedColors::primaryButton()));
}

TEST(ZRCustomBoxTests, DrawsItsHeaderStripAndEdgeEvenWithoutATitle)
{
    ZRCustomBox box;
    box.resize(200, 80);
    QPalette palette = box.palette();
    // On a black background, any pixel of another colour was drawn by the box itself.
    palette.setColor(QPalette::Window, Qt::black);
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    const QImage drawn = box.grab().toImage();
    EXPECT_TRUE(regionDiffers(drawn, QRect(60, 12, 80, 1), Qt::black)); // separator
    EXPECT_TRUE(regionDiffers(drawn, QRect(199, 6, 1, 68), Qt::black)); // dotted edge
    EXPECT_FALSE(regionDiffers(drawn, QRect(20, 30, 160, 40), Qt::black)); // no frame inside

    box.setTitle(QStringLiteral("Scoring Settings"));
    const QImage titled = box.grab().toImage();
    // The title may change rows 0 to 11. Rows 14 to 79 must match the untitled drawing exactly;
    // rows 12 and 13, around the separator, are in neither comparison.
    EXPECT_NE(titled.copy(8, 0, 190, 12), drawn.copy(8, 0, 190, 12));
    EXPECT_EQ(titled.copy(0, 14, 200, 66), drawn.copy(0, 14, 200, 66)); // the title stays in its strip
}

} // namespace
