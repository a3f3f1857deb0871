/*
 * Fills the results menu from the recent session and the course list, and turns a chosen item into
 * the address of a web page. Menu items carry their session or course as data, so the click
 * handlers need nothing but the action. Addresses on the instructor server pass through
 * openSignedPage, while the feedback page goes straight to openURL. The update check ends on the
 * main thread, either in the update window or in the Freestand launch that was waiting for it.
 */
#include "Dashboard/ZRDashboardViewController.h"

#include "AppKit/WindowController.h"
#include "Foundation/Dispatch.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZRSignedPage.h"
#include "ZKSoftwareUpdate/ZRServerProduct.h"
#include "ZKSoftwareUpdate/ZRServerProductVersion.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdater.h"
#include "ZKSoftwareUpdate/ZRUpdateWindow.h"
#include "ZKWebService/ZRAccountServerWebService.h"
#include "ZKWebService/ZRGatewayAPIWebServiceProtocol.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"
#include "ZKWebService/ZRServerCourse.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRVXSession.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

// QVariant can hold these two types only once they are declared, so this stays ahead of the first
// fromValue, canConvert or value below.
Q_DECLARE_METATYPE(ZRVXSession)
Q_DECLARE_METATYPE(ZRServerCourse)

namespace {

// A path segment of a page address: nothing in an id can reach another part of the address.
QString segment(const QString& id)
{
    // An id of "a/b#c" becomes "a%2Fb%23c". The encoded bytes are plain ASCII, so fromLatin1 loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QAction* headerItem(QMenu& menu, const QString& title)
{
    QAction* item = menu.addAction(title);
    item->setEnabled(false);
    // Disabled items never trigger, which is why headers get neither data nor a handler.
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    return item;
}

} // namespace

void ZRDashboardViewController::rebuildResultsMenu()
{
    // Clearing deletes the actions the menu owns, and their connections with them, so no handler
    // is left holding an old item.
    m_resultsMenu->clear();
    if (const std::optional<ZRVXSession> session = m_services.mobileResponses->recentSession()) {
        headerItem(*m_resultsMenu, tr("Recent Session", "recent session header"));
        QAction* item = m_resultsMenu->addAction(QStringLiteral("    ") + session->name);
        // The item keeps its own copy, so a click opens the session as it was when the menu was
        // built, even if the service has a newer one by then.
        item->setData(QVariant::fromValue(*session));
        connect(item, &QAction::triggered, this, [this, item] { resultsSessionMenuItemClicked(item); });
        m_resultsMenu->addSeparator();
    }
    const QList<ZRServerCourse> courses = m_services.gateway->courses();
    // A recent session added above stays in the menu even when there are no courses.
    if (courses.isEmpty()) {
        headerItem(*m_resultsMenu, tr("No Courses Available", "no courses available message"));
        return;
    }
    headerItem(*m_resultsMenu, tr("Courses", "courses header"));
    for (const ZRServerCourse& course : courses) {
        QAction* item = m_resultsMenu->addAction(QStringLiteral("    ") + course.name);
        item->setData(QVariant::fromValue(course));
        connect(item, &QAction::triggered, this, [this, item] { resultsMenuItemClicked(item); });
    }
}

void ZRDashboardViewController::showResultsMenu()
{
    // Empty means not yet rebuilt: a rebuild leaves at least one header in the menu.
    if (m_resultsMenu->isEmpty())
        return;
    m_resultsMenu->popup(m_resultsButton->mapToGlobal(QPoint(0, m_resultsButton->height())));
}

void ZRDashboardViewController::resultsMenuItemClicked(QAction* menuItem)
{
    // Guards against a null action and one that carries no course, such as a header.
    if (!menuItem || !menuItem->data().canConvert<ZRServerCourse>())
        return;
    const auto course = menuItem->data().value<ZRServerCourse>();
    // The parts are joined without a separator, so the server address has to end in a slash.
    openSignedPage(ZRServerURLs::instructorServerURL() + QStringLiteral("course/") + segment(course.id)
                   + QStringLiteral("/results/sessions"));
}

void ZRDashboardViewController::resultsSessionMenuItemClicked(QAction* menuItem)
{
    if (!menuItem || !menuItem->data().canConvert<ZRVXSession>())
        return;
    const auto session = menuItem->data().value<ZRVXSession>();
    // The address needs the course id, so a session without a course opens nothing.
    if (!session.course)
        return;
    openSignedPage(ZRServerURLs::instructorServerURL() + QStringLiteral("#/courseId/") + segment(session.course->id)
                   + QStringLiteral("/results/gradebookSessionId/") + segment(session.gradebookSessionId));
}

void ZRDashboardViewController::openProfilePage()
{
    openSignedPage(ZRServerURLs::instructorServerURL() + QStringLiteral("usersettings/profile"));
}

void ZRDashboardViewController::openFeedbackPage()
{
    m_services.openURL(QUrl(m_services.feedbackPageAddress));
}

void ZRDashboardViewController::openSignedPage(const QString& address)
{
    ZRSignedPage::open(*m_services.accountServer, address, m_services.openURL);
}

void ZRDashboardViewController::checkForUpdateAfterSignIn(bool interactive)
{
    m_softwareUpdater = std::make_unique<ZRSoftwareUpdater>(m_services.softwareUpdateFolder, *m_services.logger);
    // Stays empty when no version is stored, and the check then runs without one.
    std::optional<ZRServerProductVersion> version;
    if (const std::optional<QString> stored = m_services.settings->softwareSettings().storedUpdateVersion())
        version = ZRServerProductVersion(*stored);
    ZRSoftwareUpdater* updater = m_softwareUpdater.get();
    m_softwareUpdater->checkForUpdate(
        version, [self = QPointer(this), updater, interactive](ZRSoftwareUpdateStatus status) {
            // The update is copied out here, before the hop to the main thread, so the queued step
            // does not depend on an updater that a later check may have replaced.
            const bool available = status == ZRSoftwareUpdateStatus::updateAvailable;
            const std::optional<ZRServerProduct> update = available ? updater->availableUpdate() : std::nullopt;
            Dispatch::main().async([self, available, update, interactive] {
                if (!self)
                    return;
                // Any other status, not just being up to date, continues with Freestand, so a
                // check that finds nothing to offer does not hold it back.
                if (available)
                    self->showUpdateAvailable(update);
                else
                    self->launchFreestandIfRequested(interactive);
            });
        });
}

void ZRDashboardViewController::showUpdateWindow()
{
    m_updateWindowController = ZRUpdateWindow::runCheckForUpdates(*m_services.settings);
}

void ZRDashboardViewController::showUpdateAvailable(const std::optional<ZRServerProduct>& availableUpdate)
{
    // Shares its member with showUpdateWindow, so opening either window releases the controller of
    // the other.
    m_updateWindowController = ZRUpdateWindow::runAvailableUpdate(availableUpdate);
}
