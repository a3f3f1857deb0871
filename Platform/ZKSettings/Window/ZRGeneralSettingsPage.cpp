/*
 * Shows two switches, one for an update check at sign-in and one for the account in usage reports,
 * filled from the software settings when the page is built. save() hands both states to store()
 * and returns true if either call did.
 */
#include "ZKSettings/Window/ZRGeneralSettingsPage.h"

#include "ZKSettings/ZRSettingsController.h"

#include <QCheckBox>
#include <QVBoxLayout>

ZRGeneralSettingsPage::ZRGeneralSettingsPage(ZRSettingsController& settings, QWidget* parent)
    : ZRSettingsPage(settings, parent)
{
    const ZRSoftwareSettings& software = settings.softwareSettings();
    QFormLayout* updates = addGroup(tr("Updates"));
    m_checkForUpdates = addSwitch(updates, QStringLiteral("checkForUpdatesOnSignIn"),
                                  tr("Check for updates when I sign in"), software.checkForUpdatesOnSignIn());
    QFormLayout* reports = addGroup(tr("Usage reports"));
    m_analytics = addSwitch(reports, QStringLiteral("analyticsUserFlag"), tr("Include my account in usage reports"),
                            software.analyticsUserFlag());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(column());
    layout->addStretch();
}

bool ZRGeneralSettingsPage::save()
{
    ZRSoftwareSettings& software = settings().softwareSettings();
    bool changed = store(software, &ZRSoftwareSettings::checkForUpdatesOnSignIn,
                         &ZRSoftwareSettings::setCheckForUpdatesOnSignIn, m_checkForUpdates->isChecked());
    // |= always evaluates its right side, so this switch is stored even when the first one
    // changed; || in its place would skip it.
    changed |= store(software, &ZRSoftwareSettings::analyticsUserFlag, &ZRSoftwareSettings::setAnalyticsUserFlag,
                     m_analytics->isChecked());
    return changed;
}
