/*
 * Builds a toolbar on the real service root, with the gateway, the account server and the
 * lost-connection handler replaced by test ones. The constructor prepares the services and make()
 * builds the toolbar from them, so a test can change the services in between or call make() again.
 * Signing in or out sets the shared account first and then posts the notification.
 */
#include "ToolbarFixture.h"

#include "Foundation/NotificationCenter.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZROfflineUserAccount.h"
#include "ZKSignIn/ZRSignInInfo.h"

#include <QCoreApplication>
#include <QFile>

ToolbarFixture::ToolbarFixture()
{
    // The reports' folder is set before analytics starts, so they are written inside the test's
    // own folder.
    platform.analytics.setStorageDirectory(platform.folder.filePath(QStringLiteral("Analytics")));
    platform.analytics.start();
    root = std::make_unique<CompanionServices>(platform.platform(&runner));
    services = root->toolbarServices();
    services.gateway = &gateway;
    services.accountServer = &accountServer;
    services.handleLostConnection = [this] { ++lostConnections; };
}

ToolbarFixture::~ToolbarFixture()
{
    // The toolbar goes first, while the root whose services it uses still stands.
    toolbar.reset();
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    QCoreApplication::processEvents();
}

void ToolbarFixture::make()
{
    toolbar = std::make_unique<ZRToolbarViewController>(services);
    made = toolbar.get();
    toolbar->view();
}

void ToolbarFixture::signIn()
{
    ZRAccountInfo::sharedInfo().setUserAccount(std::make_shared<ZROfflineUserAccount>(
        ZROfflineUserAccount::make(QStringLiteral("Ada"), QStringLiteral("Byron"), QStringLiteral("ada@example.org"))));
    platform.center.post(kNotificationUserSignedIn, ZRSignInInfo{});
    QCoreApplication::processEvents();
}

void ToolbarFixture::signOut()
{
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    platform.center.post(kNotificationUserSignedOut, ZRSignInInfo{});
    QCoreApplication::processEvents();
}

ZRRibbonButtonCell* ToolbarFixture::button(const QString& name) const
{
    // Null before the first make() and after the toolbar is gone, as made clears itself.
    return made ? made->findChild<ZRRibbonButtonCell*>(name) : nullptr;
}

FakeProgressDisplay& ToolbarFixture::progress() const
{
    return static_cast<FakeProgressDisplay&>(root->progressDisplay());
}

QStringList ToolbarFixture::analyticsEvents() const
{
    QFile file(platform.analytics.reportFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList events;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The event name is the second tab-separated field: "a<tab>b<tab>c" gives "b".
        if (!line.isEmpty())
            events << QString::fromUtf8(line).section(u'\t', 1, 1);
    }
    return events;
}
