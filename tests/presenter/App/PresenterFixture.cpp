#include "PresenterFixture.h"

#include "ZKDataObjects/ZRQuestionDefaults.h"

#include "AppKit/Storyboard.h"
#include "AppKit/ViewController.h"
#include "AppKit/WindowController.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool freestandWindowAvailable = false;

} // namespace

PresenterFixture::PresenterFixture()
{
    registerSettingsStoryboard();
    registerSoftwareUpdateStoryboard(platform.folder.filePath(QStringLiteral("update")));
    registerSignInStoryboard();
    registerMobileResponsesStoryboard();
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
    services = std::make_unique<PresenterServices>(platform.platform());
}

PresenterFixture::~PresenterFixture()
{
    freestandWindowAvailable = false;
    services.reset();
    ZRQuestionDefaults::setSharedDefaults(nullptr);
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
        if (window->isVisible() && (window->objectName() == childName || window->findChild<QWidget*>(childName)))
            return window;
    }
    return nullptr;
}

void PresenterFixture::click(const QString& name, QWidget* in)
{
    QWidget* root = in ? in : mainWindow();
    ASSERT_TRUE(root);
    auto* button = root->findChild<QPushButton*>(name);
    ASSERT_TRUE(button) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}
