/*
 * Registers two factories that the storyboard can run later, so each lambda captures what it needs
 * by value and doesn't depend on the caller's references. Every run builds a new window controller
 * with its own content.
 */
#include "ZRMainStoryboard.h"

#include "AppKit/Storyboard.h"
#include "AppKit/ZRMainWindowController.h"
#include "PowerPoint Disabled/ZRPowerPointDisabledViewController.h"
#include "PowerPoint Disabled/ZRPowerPointDisabledWindowController.h"

void registerMainStoryboard(const ZRDashboardViewController::Services& dashboard,
                            const ZRMarketingViewController::Services& marketing)
{
    const QString storyboard = QStringLiteral("Main");
    Storyboard::registerController(storyboard, QStringLiteral("mainWindow"), [dashboard, marketing] {
        auto controller = std::make_unique<ZRMainWindowController>();
        auto* content = new ZRDashboardViewController(dashboard);
        auto* page = new ZRMarketingViewController(marketing);
        content->embedMarketingPage(page);
        page->view();
        controller->setContentViewController(content);
        return controller;
    });
    // Copies only openURL out of the dashboard services, so this factory doesn't keep the rest.
    Storyboard::registerController(
        storyboard, QStringLiteral("showPowerPointDisabledMessage"), [openURL = dashboard.openURL] {
            auto controller = std::make_unique<ZRPowerPointDisabledWindowController>();
            controller->setContentViewController(new ZRPowerPointDisabledViewController(openURL));
            return controller;
        });
    // The identifier is the one registered above; renaming one means renaming both.
    Storyboard::setInitialController(storyboard, QStringLiteral("mainWindow"));
}
