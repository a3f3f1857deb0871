/*
 * Registers a factory that builds the sign-in dialog, its window controller and its content view,
 * and names that scene as the storyboard's initial one.
 */
#include "ZKSignIn/Window/ZRSignInStoryboard.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "ZKSignIn/Window/ZRSignInViewController.h"

#include <QDialog>

void registerSignInStoryboard()
{
    Storyboard::registerController(kSignInStoryboardName, kSignInWindowIdentifier, [] {
        auto* window = new QDialog;
        auto controller = std::make_unique<WindowController>(window);
        auto* content = new ZRSignInViewController;
        controller->setContentViewController(content);
        // The content view only emits cancelled(); closing is connected here, where the dialog is
        // known.
        QObject::connect(content, &ZRSignInViewController::cancelled, window, &QDialog::reject);
        return controller;
    });
    Storyboard::setInitialController(kSignInStoryboardName, kSignInWindowIdentifier);
}
