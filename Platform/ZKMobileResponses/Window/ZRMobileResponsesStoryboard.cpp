/*
 * Registers a factory for a window controller under a storyboard name, then makes that entry the
 * storyboard's initial controller. Each run of the factory builds a new dialog and gives it
 * content wired to the shared session client and the default notification centre.
 */
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Foundation/NotificationCenter.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesContainerViewController.h"
#include "ZKWebService/ZRMobileResponsesWebService.h"

#include <QDialog>

void registerMobileResponsesStoryboard()
{
    Storyboard::registerController(kMobileResponsesStoryboardName, QStringLiteral("mobileResponsesWindow"), [] {
        auto* window = new QDialog;
        auto controller = std::make_unique<WindowController>(window);
        auto* content = new ZRMobileResponsesContainerViewController(ZRMobileResponsesWebService::sharedInstance(),
                                                                     NotificationCenter::defaultCenter());
        controller->setContentViewController(content);
        // One signal covers both a started session and a cancel, so the dialog's result does not
        // tell them apart.
        QObject::connect(content, &ZRMobileResponsesContainerViewController::finished, window, &QDialog::reject);
        return controller;
    });
    Storyboard::setInitialController(kMobileResponsesStoryboardName, QStringLiteral("mobileResponsesWindow"));
}
