/*
 * Checks small views by the pixels they draw and the rectangles they report: a label's rounded
 * fill, the vertical centring of a title cell, and the flags and card of a floating window. Each
 * test builds its own widget. An image from grab() does not follow later changes, so every change
 * of state or size is followed by a new one. The floating window test shows real windows and waits
 * for their exposure before it goes on.
 */
#include "UI/ZRFloatingWindow.h"
#include "UI/ZRPollingLabel.h"
#include "UI/ZRPollingLabelCenteredTextFieldCell.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "support/WindowCheck.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ZRPollingLabelTests, FillsARoundedBackgroundOnlyWhenItHasOne)
{
    ZRPollingLabel label(QStringLiteral("Open"));
    label.resize(120, 40);
    const QImage plain = label.grab().toImage();
    EXPECT_EQ(plain.pixelColor(60, 2), label.palette().color(QPalette::Window));

    label.setBackgroundColor(ZRNamedColors::successDark());
    const QImage filled = label.grab().toImage();
    EXPECT_EQ(filled.pixelColor(60, 2), ZRNamedColors::successDark());
    EXPECT_EQ(filled.pixelColor(0, 0), label.palette().color(QPalette::Window)); // rounded end
    const QRectF text = label.textRect();
    // The label is 120 wide, so its middle is 60; the text is centred 5 further right, at 65.
    EXPECT_DOUBLE_EQ(text.center().x() - 5, 60);
}

TEST(ZRPollingLabelCenteredTextFieldCellTests, TitleIsCentredVertically)
{
    ZRPollingLabelCenteredTextFieldCell cell(QStringLiteral("Session ID: ABC123"));
    const double lineHeight = QFontMetricsF(cell.font()).height();
    // One line of text, in bounds at the origin and away from it; bounds lower than the line clip it.
    for (const QRectF& bounds : {QRectF(0, 0, 300, 100), QRectF(10, 20, 300, 100), QRectF(5, 5, 300, lineHeight / 2)}) {
        const QRectF title = cell.titleRect(bounds);
        // The third bounds are half a line high, so the title must shrink to them; the tolerance
        // of 1 leaves room for rounding the height.
        EXPECT_NEAR(title.height(), qMin(lineHeight, bounds.height()), 1.0) << bounds.top();
        EXPECT_NEAR(title.center().y(), bounds.center().y(), 0.01) << bounds.top();
        EXPECT_DOUBLE_EQ(title.left(), bounds.left());
        EXPECT_DOUBLE_EQ(title.width(), 300);
    }
}

TEST(ZRFloatingWindowTests, StaysAFramelessToolWindowThatNeverTakesTheKeyboard)
{
    QLineEdit presentation;
    presentation.show();
    presentation.activateWindow();
    presentation.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&presentation));

    ZRFloatingWindow window(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The type bits are masked out here because the next line checks them. The title and close
    // hints passed in must be gone: the window keeps to its own set of flags.
    EXPECT_EQ(window.windowFlags() & ~Qt::WindowType_Mask, ZRFloatingWindow::floatingFlags() & ~Qt::WindowType_Mask);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(window.canBecomeKey());
    EXPECT_FALSE(window.canBecomeMain());
    EXPECT_TRUE(window.testAttribute(Qt::WA_AlwaysShowToolTips));

    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(17, 12, 17, 12);
    layout->addWidget(new QLabel(QStringLiteral("Polling is open")));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(&window, Qt::LeftButton, {}, {20, 20});
    QTest::qWait(50);
    // The offscreen platform activates every window it shows; a real window system honours the flags.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        EXPECT_NE(QApplication::activeWindow(), &window);
        EXPECT_FALSE(window.isActiveWindow());
    }
    checkShownWindow(&window);

    // The card follows the size: white inside the margin, clear outside it.
    window.resize(260, 90);
    const QImage card = window.grab().toImage();
    EXPECT_EQ(card.pixelColor(130, 45), QColor(Qt::white));
    EXPECT_EQ(card.pixelColor(250, 45), QColor(Qt::white));
    EXPECT_EQ(card.pixelColor(2, 45).alpha(), 0);
    // At a width of 260, x = 250 is still card, while x = 257, the third column from the right, is
    // already clear margin.
    EXPECT_EQ(card.pixelColor(257, 45).alpha(), 0);
}

} // namespace
