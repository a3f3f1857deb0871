/*
 * Checks that opening an alert returns at once with a message box on screen, and that the pressed
 * button's position arrives later through the completion. Both tests look the box up among the
 * application's top-level widgets, answer it, and wait for it to be destroyed.
 */
#include "AppKit/Alert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Returns the first visible message box, or null if there is none. A box left over from another
// test could be found instead, so a test should not end with one open.
QMessageBox* shownAlert()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

TEST(AlertTests, OpensWithoutWaitingAndAnswersTheButtonPressedThroughItsCompletion)
{
    std::optional<int> answer;
    Alert{QStringLiteral("Corvina"), QStringLiteral("Remove it?"), {QStringLiteral("Yes"), QStringLiteral("No")}}.open(
        [&answer](int button) { answer = button; });

    const QPointer<QMessageBox> box = shownAlert();
    ASSERT_NE(box, nullptr) << "the alert is up once open() returned";
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "hidden behind a floating window";
    EXPECT_EQ(box->text(), QStringLiteral("Remove it?"));
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);

    // Searched by text because buttons() need not keep the given order. "No" was second in the
    // alert's list, so its answer is 1.
    for (QAbstractButton* button : buttons) {
        if (button->text() == QStringLiteral("No"))
            button->click();
    }
    EXPECT_EQ(answer, 1);
    QTRY_VERIFY(box.isNull());
}

TEST(AlertTests, WithoutButtonsItHasOneOkButtonThatEscapeAnswers)
{
    std::optional<int> answer;
    Alert{QStringLiteral("Corvina"), QStringLiteral("Unable to open polling."), {}}.open(
        [&answer](int button) { answer = button; });

    const QPointer<QMessageBox> box = shownAlert();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().first()->text(), QStringLiteral("OK"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(answer, 0);
    QTRY_VERIFY(box.isNull());
}

} // namespace
