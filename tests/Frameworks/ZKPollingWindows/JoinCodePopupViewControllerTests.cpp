/*
 * Tests the join code pop-up in a real window: what it shows for a polling session, and how its
 * size is saved and used again. A test calls makeWindow first, which also sets the popup that the
 * lookups go through. The session's details appear some time after setPollingSession, so tests
 * wait for the QR image before they read the label. The pop-up stores its size in the user
 * defaults when its window closes or hides; applying it again is left to the tests.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Foundation/SizeText.h"
#include "PollingWindowFixture.h"
#include "ZKPollingWindows/JoinCodePopupViewController.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKPollingWindows/ZRQRCodeImageView.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/QRCodeReader.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

class JoinCodePopupViewControllerTests : public PollingWindowFixture
{
protected:
    // A pop-up in a window, as the storyboard makes it, on this fixture's settings.
    std::unique_ptr<WindowController> makeWindow()
    {
        auto window = std::make_unique<WindowController>();
        // Each call replaces the pointer, so label and qrCode look only at the latest window's
        // pop-up, and only while that window exists.
        popup = new JoinCodePopupViewController(settings);
        window->setContentViewController(popup);
        return window;
    }

    QLabel* label(const char* name) const { return popup->findChild<QLabel*>(QString::fromLatin1(name)); }
    ZRQRCodeImageView* qrCode() const { return popup->findChild<ZRQRCodeImageView*>(QStringLiteral("imageQRCode")); }
    std::optional<QString> savedSize()
    {
        return settings.userDefaults()->string(JoinCodePopupViewController::userDefaultsKey);
    }

    JoinCodePopupViewController* popup = nullptr;
};

TEST(JoinCodePopupViewController, JoinCodeLineNamesTheCodeUnlessItIsUnknown)
{
    EXPECT_EQ(JoinCodePopupViewController::joinCodeText(QStringLiteral("ABC123")), QStringLiteral("Enter code ABC123"));
    // The word counts wherever it stands and in any case, so "xunKnOwnx" gives plain "Unknown",
    // just as an empty code does.
    for (const char* unknown : {"", "Unknown", "UNKNOWN", "xunKnOwnx"})
        EXPECT_EQ(JoinCodePopupViewController::joinCodeText(QString::fromLatin1(unknown)), QStringLiteral("Unknown"))
            << unknown;
}

TEST_F(JoinCodePopupViewControllerTests, ShowsTheSimulatedSessionsCodeAndAQRCodeOfThePublicAddress)
{
    const auto window = makeWindow();
    window->showWindow();
    EXPECT_EQ(label("labelLinkForGoTo")->text(), ZRServerURLs::pollingDomain());
    // Before a session is set the line is empty; "Unknown" appears only for a session without a
    // usable code.
    EXPECT_TRUE(label("labelJoinCode")->text().isEmpty());
    EXPECT_TRUE(qrCode()->image().isNull());

    popup->setPollingSession(session);
    EXPECT_EQ(popup->pollingSession(), session);
    ASSERT_TRUE(waitFor([&] { return !qrCode()->image().isNull(); }));
    EXPECT_EQ(label("labelJoinCode")->text(), QStringLiteral("Enter code DEMO24"));
    EXPECT_EQ(qrCode()->image().size(), QSize(400, 400));
    // The view puts the white margin around the code that a camera needs.
    EXPECT_EQ(qrCodeShownBy(*window->window()), settings.systemSettings().simulatedPollingJoinAddress());
    checkShownWindow(window->window());
}

TEST_F(JoinCodePopupViewControllerTests, SessionSetFromAWorkerThreadIsShownOnTheMainThread)
{
    session->setAllowSimulated(false);
    const auto window = makeWindow();
    window->showWindow();
    // The worker has ended before the wait begins, so the pop-up must carry the change over to the
    // main thread itself.
    std::thread([this] { popup->setPollingSession(session); }).join();
    ASSERT_TRUE(waitFor([&] { return !qrCode()->image().isNull(); }));
    // Without simulated polling the stand-in session has no join information.
    EXPECT_EQ(label("labelJoinCode")->text(), QStringLiteral("Unknown"));
    // The image has no margin of its own, and a QR reader needs clear space around the code, so 60
    // pixels of white are added first.
    EXPECT_EQ(readQRCode(paddedWithWhite(qrCode()->image(), 60)),
              ZRServerURLs::shortCutServer() + QStringLiteral("/c//"));
}

TEST_F(JoinCodePopupViewControllerTests, SavesItsContentSizeOnCloseSoThatAReopenedPopupKeepsItsSize)
{
    {
        const auto window = makeWindow();
        // Sets a size other than the pop-up's own, so the saved text can come only from this
        // window.
        window->window()->resize(420, 560);
        window->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        window->close();
    }
    EXPECT_EQ(savedSize(), QStringLiteral("{420, 560}"));

    // Restored as the companion restores it, the size stays the same from one opening to the next.
    for (int opening = 0; opening < 2; ++opening) {
        const auto window = makeWindow();
        const std::optional<QSizeF> saved = SizeText::size(savedSize().value_or(QString()));
        ASSERT_TRUE(saved);
        window->window()->resize(saved->toSize());
        window->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        // Hiding must save as closing does, since a pop-up can be put away without being closed.
        window->window()->hide();
        EXPECT_EQ(savedSize(), QStringLiteral("{420, 560}")) << "opening " << opening;
    }
}

TEST_F(JoinCodePopupViewControllerTests, UnreadableOrEmptySavedSizeLeavesTheWindowAtItsOwnSize)
{
    QSize ownSize;
    {
        const auto window = makeWindow();
        window->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        // The size of a window nobody resized is the measure for the cases below.
        ownSize = window->window()->size();
    }
    EXPECT_GE(ownSize.width(), 300);
    EXPECT_GE(ownSize.height(), 400);
    // Covers text without numbers, two zero sides, one zero side and a negative width. One bad
    // side spoils the whole size: "{420, 0}" must not even bring the width of 420.
    for (const char* saved : {"garbage", "{0, 0}", "{420, 0}", "{-420, 560}"}) {
        SCOPED_TRACE(saved);
        settings.userDefaults()->set(QString::fromLatin1(saved), JoinCodePopupViewController::userDefaultsKey);
        const auto window = makeWindow();
        if (const std::optional<QSizeF> size = SizeText::size(*savedSize()))
            window->window()->resize(size->toSize());
        window->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        EXPECT_EQ(window->window()->size(), ownSize);
    }
}

TEST(PollingWindowsStoryboards, JoinInfoStoryboardHoldsTheJoinCodePopupWindow)
{
    registerPollingWindowsStoryboards();
    const auto controller =
        controllerCast<WindowController>(Storyboard::named(QStringLiteral("JoinInfoWindow"))
                                             .instantiateController(QStringLiteral("JoinCodePopupWindow")));
    ASSERT_TRUE(controller);
    // The cast gives null for a missing content controller as well as for one of another type, so
    // both fail here.
    EXPECT_TRUE(qobject_cast<JoinCodePopupViewController*>(controller->contentViewController()));
}

} // namespace
