#include "PresenterFixture.h"

#include "ZKDataObjects/ZRQuestionDefaults.h"

#include "AppKit/Storyboard.h"
#include "AppKit/ViewController.h"
#include "AppKit/WindowController.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool freestandWindowAvailable = false;

} // namespace

PresenterFixture::PresenterFixture(Strip strip, const std::function<void(PresenterServices::Platform&)>& adjust)
{
    registerSettingsStoryboard();
    registerSoftwareUpdateStoryboard(platform.folder.filePath(QStringLiteral("update")));
    registerSignInStoryboard();
    registerMobileResponsesStoryboard();
    registerPollingWindowsStoryboards();
    // adjust works on this local value before it is moved into the services, so a replaced service
    // is in place when their constructor runs.
    PresenterServices::Platform made = platform.platform();
    if (adjust)
        adjust(made);
    services = std::make_unique<PresenterServices>(std::move(made));
    if (strip == Strip::real)
        return;
    Storyboard::registerController(ZRDashboardViewController::kFreestandStoryboardName,
                                   QStringLiteral("freestandWindow"), []() -> std::unique_ptr<QObject> {
                                       if (!freestandWindowAvailable)
                                           return nullptr;
                                       auto controller = std::make_unique<WindowController>();
                                       controller->window()->setObjectName(QStringLiteral("freestandWindow"));
                                       controller->setContentViewController(new ViewController);
                                       return controller;
                                   });
    Storyboard::setInitialController(ZRDashboardViewController::kFreestandStoryboardName,
                                     QStringLiteral("freestandWindow"));
}

PresenterFixture::~PresenterFixture()
{
    freestandWindowAvailable = false;
    // Reset by hand because members are destroyed only after this body: the services must end
    // before the shared defaults are cleared and the windows hidden.
    services.reset();
    ZRQuestionDefaults::setSharedDefaults(nullptr);
    // Windows that outlive the services are hidden, since shownTopLevel() in a later test would
    // otherwise find them.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
}

void PresenterFixture::setFreestandWindowAvailable(bool available)
{
    freestandWindowAvailable = available;
}

void PresenterFixture::start()
{
    delegate().applicationDidFinishLaunching();
    QCoreApplication::processEvents();
}

ZRDashboardViewController* PresenterFixture::dashboard()
{
    QWidget* window = mainWindow();
    return window ? window->findChild<ZRDashboardViewController*>() : nullptr;
}

QWidget* PresenterFixture::shownTopLevel(const QString& childName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Matches the window's own name or that of a descendant, so a window can be found by a
        // button it holds.
        if (window->isVisible() && (window->objectName() == childName || window->findChild<QWidget*>(childName)))
            return window;
    }
    return nullptr;
}

void PresenterFixture::click(const QString& name, QWidget* in)
{
    clickIn(in ? in : mainWindow(), name);
}

void PresenterFixture::clickIn(QWidget* root, const QString& name)
{
    // A failed ASSERT returns from this function only; the caller carries on with the test marked
    // as failed.
    ASSERT_TRUE(root);
    auto* button = root->findChild<QPushButton*>(name);
    ASSERT_TRUE(button) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

QWidget* PresenterFixture::startSimulatedSession(QWidget* mainWindow)
{
    clickIn(mainWindow, QStringLiteral("startFreestandButton"));
    // Looked up once, straight after the click has processed events. With no sign-in window the
    // form is skipped.
    if (QWidget* signIn = shownTopLevel(QStringLiteral("workOfflineButton"))) {
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("firstNameField")), QStringLiteral("Ada"));
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("lastNameField")), QStringLiteral("Byron"));
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("offlineEmailField")),
                         QStringLiteral("ada@example.org"));
        clickIn(signIn, QStringLiteral("workOfflineButton"));
    }
    QWidget* sessionWindow = nullptr;
    // The lambda stores the window it finds and yields it as the condition, so a successful wait
    // leaves the pointer set.
    if (!QTest::qWaitFor([&] { return (sessionWindow = shownTopLevel(QStringLiteral("simulatedSessionButton"))); }))
        return nullptr;
    clickIn(sessionWindow, QStringLiteral("simulatedSessionButton"));
    QWidget* strip = nullptr;
    return QTest::qWaitFor([&] { return (strip = shownTopLevel(QStringLiteral("freestandWindow"))); }) ? strip
                                                                                                       : nullptr;
}
