/*
 * Builds the settings window's tabs for the current mode and carries the presenter's changes from
 * the pages to the stored settings. addPage() records the pages; their validityChanged signals
 * lead to updateOkButton(). OK and the two apply-to-all requests go through saveAll(), which
 * checks the pages, saves them and then posts what changed. Cancel and Escape close the window
 * without calling it.
 */
#include "ZKSettings/Window/ZRSettingsViewController.h"

#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKSettings/Window/ZRAboutSettingsPage.h"
#include "ZKSettings/Window/ZRCheckedField.h"
#include "ZKSettings/Window/ZRConnectionSettingsPage.h"
#include "ZKSettings/Window/ZRFreestandSettingsPage.h"
#include "ZKSettings/Window/ZRGeneralSettingsPage.h"
#include "ZKSettings/Window/ZRPollingSettingsPage.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRApplyAllNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRWindowLook.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shared by all windows of the process; a change affects windows made later, not one already open.
int currentSettingsMode = ZRSettingsViewController::kDashboardSettingsMode;

} // namespace

ZRSettingsViewController::ZRSettingsViewController(ZRSettingsController& settings, NotificationCenter& center,
                                                   QWidget* parent)
    : ViewController(parent)
    , m_settings(settings)
    , m_center(center)
    , m_tabs(new QTabWidget(this))
    , m_okButton(new QPushButton(tr("OK", "button text"), this))
{
    setWindowTitle(tr("%1 Settings", "settings window title, parameter is the product name").arg(kAppName));
    m_tabs->setObjectName(QStringLiteral("tabs"));

    // Read once, so that all the choices of pages below rest on the same mode.
    const int mode = currentSettingsMode;
    if (mode != kFreestandSettingsMode)
        addPage(ZRSettingsTab::general, new ZRGeneralSettingsPage(settings));
    if (mode == kCompanionSettingsMode) {
        auto* polling = new ZRPollingSettingsPage(settings);
        // The settings are saved first because observers receive the stored settings as the
        // object; when a field is bad, saveAll() answers false and nothing is posted.
        connect(polling, &ZRPollingSettingsPage::applyChartSettingsRequested, this, [this] {
            if (saveAll())
                m_center.post(kNotificationApplyAllPowerPointSlideAndChartSettings, m_settings.softwareSettings());
        });
        connect(polling, &ZRPollingSettingsPage::applyCountdownSettingsRequested, this, [this] {
            if (saveAll())
                m_center.post(kNotificationApplyAllPowerPointCountdownSettings, m_settings.softwareSettings());
        });
        addPage(ZRSettingsTab::polling, polling);
    } else {
        // In companion mode this pointer stays null, so the comparison in saveAll() matches no
        // page.
        m_freestandPage = new ZRFreestandSettingsPage(settings);
        addPage(ZRSettingsTab::freestand, m_freestandPage);
    }
    addPage(ZRSettingsTab::connection, new ZRConnectionSettingsPage(settings, mode == kCompanionSettingsMode));
    if (mode != kFreestandSettingsMode)
        addPage(ZRSettingsTab::about, new ZRAboutSettingsPage(center));

    // The window's close button of old: it ends the window as Cancel does.
    auto* cancelButton = new QPushButton(tr("Cancel", "button text"), this);
    cancelButton->setObjectName(QStringLiteral("closeButton"));
    ZRWindowLook::makeSecondary(cancelButton);
    connect(cancelButton, &QPushButton::clicked, this, [this] { window()->close(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { window()->close(); });
    m_okButton->setObjectName(QStringLiteral("okButton"));
    ZRWindowLook::makePrimary(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &ZRSettingsViewController::accept);
    // Qt has separate codes for the main Return key and the keypad's Enter. These shortcuts call
    // accept() without going through the button, so they work even while it is disabled; the check
    // in saveAll() is what stops a bad value then.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &ZRSettingsViewController::accept);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_okButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
}

int ZRSettingsViewController::settingsMode()
{
    return currentSettingsMode;
}

void ZRSettingsViewController::setSettingsMode(int mode)
{
    currentSettingsMode = mode;
}

// m_tabCodes runs parallel to the tabs, so a tab's index finds its code. An index outside the
// list, such as -1 for no tab, answers general.
int ZRSettingsViewController::selectedTab() const
{
    return static_cast<int>(m_tabCodes.value(m_tabs->currentIndex(), ZRSettingsTab::general));
}

void ZRSettingsViewController::setSelectedTab(int tab)
{
    // Code and index differ by mode: connection has code 3, but sits at index 1 in the Freestand
    // strip's window and at index 2 in the other two.
    for (qsizetype index = 0; index < m_tabCodes.size(); ++index) {
        if (static_cast<int>(m_tabCodes.at(index)) == tab)
            m_tabs->setCurrentIndex(static_cast<int>(index));
    }
}

void ZRSettingsViewController::addPage(ZRSettingsTab tab, QWidget* page)
{
    page->setObjectName(QStringLiteral("page%1").arg(static_cast<int>(tab)));
    m_tabs->addTab(page, titleForSettingsTab(tab));
    // Must be appended in the same order as the tabs, or selectedTab() and setSelectedTab() would
    // mix up pages.
    m_tabCodes.append(tab);
    // A page of another type still gets its tab, but takes no part in saving or in the OK button's
    // state.
    if (auto* settingsPage = qobject_cast<ZRSettingsPage*>(page)) {
        m_pages.append(settingsPage);
        connect(settingsPage, &ZRSettingsPage::validityChanged, this, &ZRSettingsViewController::updateOkButton);
    }
}

bool ZRSettingsViewController::saveAll()
{
    // All pages are checked before any is saved, so a bad field on the last page does not leave
    // the earlier pages already written.
    for (ZRSettingsPage* page : std::as_const(m_pages)) {
        if (ZRCheckedField* field = page->firstInvalidField()) {
            m_tabs->setCurrentWidget(page);
            field->edit()->setFocus();
            return false;
        }
    }
    // Taken before the pages save, since they write to these same settings and the old value would
    // be lost.
    const bool clickerSupportBefore = m_settings.softwareSettings().clickerSupportEnabled();
    bool freestandChanged = false;
    for (ZRSettingsPage* page : std::as_const(m_pages)) {
        // Called on its own line so that save() runs for all pages; placed behind the page
        // comparison, it would be skipped for the others.
        const bool changed = page->save();
        freestandChanged |= changed && page == m_freestandPage;
    }
    // Posted after the loop, so observers find the values of all pages in place. Several changed
    // Freestand settings give one notification.
    if (freestandChanged)
        m_center.post(kNotificationFreestandPollingPreferenceUpdated);
    if (m_settings.softwareSettings().clickerSupportEnabled() != clickerSupportBefore)
        m_center.post(kNotificationClickerSettingsReset);
    return true;
}

void ZRSettingsViewController::accept()
{
    if (saveAll())
        window()->close();
}

void ZRSettingsViewController::updateOkButton()
{
    // One page's signal is not enough to go by: a page may turn valid while another still holds a
    // bad value, so all are asked again.
    bool valid = true;
    for (const ZRSettingsPage* page : std::as_const(m_pages))
        valid = valid && page->isValid();
    m_okButton->setEnabled(valid);
}
