/*
 * Opens a file panel as a sheet on a parent window and checks what its completion receives on
 * accept, on reject and when the parent goes away. SetUp() leaves the panel open and unanswered
 * for each test.
 */
#include "AppKit/OpenPanel.h"

#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OpenPanelTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent->show();
        OpenPanel::beginSheetModal(m_parent.get(), QStringLiteral("Images (*.png)"),
                                   [this](const std::optional<QString>& chosen) {
                                       ++m_completions;
                                       m_chosen = chosen;
                                   });
        m_panel = m_parent->findChild<QFileDialog*>(OpenPanel::kObjectName);
    }

    // Held by pointer so that a test can destroy the parent while the panel is open.
    std::unique_ptr<QWidget> m_parent = std::make_unique<QWidget>();
    QPointer<QFileDialog> m_panel;
    int m_completions = 0;
    // Empty both before an answer and after a cancel; m_completions tells the two apart.
    std::optional<QString> m_chosen;
};

TEST_F(OpenPanelTests, OpensAsASheetAndHandsOverTheChosenFile)
{
    ASSERT_TRUE(m_panel);
    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_EQ(m_panel->windowModality(), Qt::WindowModal);
    EXPECT_EQ(m_completions, 0) << "the panel waited for its answer";
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("map.png"));
    // An open dialog accepts existing files, so an empty one is created first.
    QFile(file).open(QIODevice::WriteOnly);
    m_panel->selectFile(file);

    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(m_panel.data(), "accept");

    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(m_chosen, file);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_panel; }, 2000));
}

TEST_F(OpenPanelTests, CancelChoosesNothing)
{
    ASSERT_TRUE(m_panel);

    m_panel->reject();

    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(m_chosen);
}

// The window the sheet belongs to goes while the panel is up.
TEST_F(OpenPanelTests, ParentDestroyedWhileOpenTakesThePanelAndChoosesNothing)
{
    ASSERT_TRUE(m_panel);

    m_parent.reset();

    EXPECT_FALSE(m_panel);
    QTest::qWait(20);
    EXPECT_FALSE(m_chosen);
}

} // namespace
