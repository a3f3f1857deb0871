/*
 * Drives the sign-in window and the region chooser through simulated keys and clicks, then checks
 * labels, visibility, the signed-in account and the posted notifications. The sign-in tests share
 * process-wide objects (settings, account info, default notification center), so SetUp resets the
 * settings and the account before it builds a new window from the storyboard. The region test uses
 * its own settings object, but it also changes the process-wide current region and has to undo
 * that.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/Window/ZRSelectRegionWindowController.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSignIn/Window/ZRSignInViewController.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRSignInInfo.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/WindowCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows a new sign-in window for each test and records the cookies of each sign-in notification in
// m_signIns, so the list's size is also the number of sign-ins seen.
class ZRSignInWindowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path comes first, because loadSettings reads from it. The folder is new, so no
        // settings from an earlier test are loaded.
        ZRSettingsController::sharedInstance().setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json")));
        ZRSettingsController::sharedInstance().loadSettings();
        // The shared account outlives a test; one left signed in would break the checks for a null
        // account.
        ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
        m_token = NotificationCenter::defaultCenter().addObserver(
            kNotificationUserSignedIn, [this](const Notification& notification) {
                if (const auto* info = notification.object<ZRSignInInfo>())
                    m_signIns << info->cookies;
            });
        // Registration has to come before the lookup by name below.
        registerSignInStoryboard();
        m_window = controllerCast<WindowController>(
            Storyboard::named(QStringLiteral("SignIn")).instantiateController(QStringLiteral("signInWindow")));
        ASSERT_TRUE(m_window);
        m_window->showWindow();
        // Key and mouse events are sent only once the window is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window->window()));
    }

    template <class T>
    T* child(const QString& name) const
    {
        T* found = m_window->window()->findChild<T*>(name);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing child is
        // recorded as a failure and null is returned.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void type(const QString& field, const QString& text) const
    {
        auto* edit = child<QLineEdit>(field);
        edit->setFocus();
        // Keys are added to the text already in the field, which the offline test relies on to
        // complete a half-typed address.
        QTest::keyClicks(edit, text);
    }

    QTemporaryDir m_folder;
    QList<QStringList> m_signIns;
    ObserverToken m_token;
    std::unique_ptr<WindowController> m_window;
};

TEST_F(ZRSignInWindowTests, TheServiceFormSaysTheServiceIsNotReachable)
{
    EXPECT_EQ(child<QComboBox>(QStringLiteral("regionPopUp"))->currentText(), ZRServerURLs::defaultRegion().name);
    // The label starts hidden, so its being visible later is the result of the failed sign-in.
    EXPECT_FALSE(child<QLabel>(QStringLiteral("serviceStatusLabel"))->isVisible());
    checkShownWindow(m_window->window());
    expectCentred(m_window->window());

    type(QStringLiteral("emailField"), QStringLiteral("ada@example.org"));
    type(QStringLiteral("passwordField"), QStringLiteral("secret"));
    // Return in the password field submits the form, with no button pressed.
    QTest::keyClick(child<QLineEdit>(QStringLiteral("passwordField")), Qt::Key_Return);

    auto* status = child<QLabel>(QStringLiteral("serviceStatusLabel"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), QStringLiteral("The sign-in service is not reachable."));
    // The typed password is removed after the failed attempt.
    EXPECT_TRUE(child<QLineEdit>(QStringLiteral("passwordField"))->text().isEmpty());
    EXPECT_TRUE(m_signIns.isEmpty());
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
    checkShownWindow(m_window->window(), QStringLiteral("service-failed"));
}

TEST_F(ZRSignInWindowTests, WorkOfflineRefusesABadAddressThenSignsTheAccountIn)
{
    type(QStringLiteral("firstNameField"), QStringLiteral("Ada"));
    type(QStringLiteral("lastNameField"), QStringLiteral("Byron"));
    // The address has nothing after the @, so it must be refused although both names are filled
    // in.
    type(QStringLiteral("offlineEmailField"), QStringLiteral("ada@"));
    QTest::mouseClick(child<QPushButton>(QStringLiteral("workOfflineButton")), Qt::LeftButton);

    auto* status = child<QLabel>(QStringLiteral("offlineStatusLabel"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), QStringLiteral("Enter a valid e-mail address."));
    EXPECT_TRUE(m_signIns.isEmpty());
    checkShownWindow(m_window->window(), QStringLiteral("bad-address"));

    type(QStringLiteral("offlineEmailField"), QStringLiteral("example.org"));
    QTest::keyClick(child<QLineEdit>(QStringLiteral("offlineEmailField")), Qt::Key_Return);

    // The earlier error message has to disappear once the address is accepted.
    EXPECT_FALSE(status->isVisible());
    // A hard stop, because first() below needs a non-empty list. One entry also means that the
    // refused attempt posted nothing.
    ASSERT_EQ(m_signIns.size(), 1);
    const auto account = ZRAccountInfo::sharedInfo().userAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->email(), QStringLiteral("ada@example.org"));
    EXPECT_EQ(m_signIns.first(), QStringList{QStringLiteral("ZROfflineAccount=") + account->userId()});
}

TEST_F(ZRSignInWindowTests, EscapeAndCancelCloseTheWindow)
{
    QTest::keyClick(child<QLineEdit>(QStringLiteral("emailField")), Qt::Key_Escape);
    EXPECT_FALSE(m_window->window()->isVisible());

    // The closed window is only hidden and the same controller can show it again, so both ways of
    // closing are tested on one window.
    m_window->showWindow();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_FALSE(m_window->window()->isVisible());
    EXPECT_TRUE(m_signIns.isEmpty());
}

// Runs the window modally, presses the named button and waits for the run's completion.
void runAndPress(ZRModalWindowController& controller, const QString& button)
{
    bool ended = false;
    // The callback writes to the local variable ended, so the function waits for it before
    // returning. runModal itself returns while the window is still open, which lets the lines
    // below find and click the button.
    controller.runModal([&] { ended = true; });
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_EQ(window, controller.window());
    auto* found = window->findChild<QPushButton*>(button);
    ASSERT_TRUE(found);
    checkShownWindow(window);
    expectCentred(window);
    QTest::mouseClick(found, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 2000));
}

TEST(ZRSelectRegionWindowTests, ContinueStoresTheRegionAndCancelStoresNone)
{
    QTemporaryDir folder;
    ZRSettingsController settings(NotificationCenter::defaultCenter());
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));

    {
        // The block destroys the cancelled controller before the second one is created. Both work
        // on the same settings, so the empty region checked afterwards shows that cancelling wrote
        // nothing.
        ZRSelectRegionWindowController cancelled(settings);
        runAndPress(cancelled, QStringLiteral("cancelButton"));
    }
    EXPECT_TRUE(settings.systemSettings().region().isEmpty());

    ZRSelectRegionWindowController chooser(settings);
    // No region is picked by hand, so Continue stores the preselected one, which is the default
    // region.
    runAndPress(chooser, QStringLiteral("continueButton"));
    EXPECT_EQ(settings.systemSettings().region(), ZRServerURLs::defaultRegion().id);
    EXPECT_EQ(ZRServerURLs::currentRegion(), ZRServerURLs::defaultRegion());
    // The current region is process-wide and would otherwise carry over into later tests.
    ZRServerURLs::setCurrentRegion(std::nullopt);
}

} // namespace
