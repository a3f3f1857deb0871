/*
 * Builds a settings page for clicker support and, when asked, the link to PowerPoint, and writes
 * both back in save(). The PowerPoint widgets exist only if showPowerPointLink was true; otherwise
 * their pointers stay null and save() leaves those settings alone. The widgets take the stored
 * values at construction, and the constructor itself stores nothing.
 */
#include "ZKSettings/Window/ZRConnectionSettingsPage.h"

#include "ZKSettings/Window/ZRCheckedField.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRWindowLook.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ZRConnectionSettingsPage::ZRConnectionSettingsPage(ZRSettingsController& settings, bool showPowerPointLink,
                                                   QWidget* parent)
    : ZRSettingsPage(settings, parent)
{
    QFormLayout* clickers = addGroup(tr("Clickers"));
    m_clickerSupport =
        addSwitch(clickers, QStringLiteral("clickerSupportEnabled"), tr("Let participants answer with clickers"),
                  settings.softwareSettings().clickerSupportEnabled());
    auto* clickerNote = new QLabel(tr("No clicker receiver can be connected on this computer."), this);
    clickerNote->setObjectName(QStringLiteral("clickerNote"));
    ZRWindowLook::makeExplanation(clickerNote);
    clickers->addRow(clickerNote);

    if (showPowerPointLink) {
        QFormLayout* powerPoint = addGroup(tr("PowerPoint"));
        m_useSockets = addSwitch(powerPoint, QStringLiteral("usePowerPointSockets"),
                                 tr("Talk to PowerPoint's add-in over a network port"),
                                 settings.softwareSettings().usePowerPointSockets());
        m_port = addField(powerPoint, QStringLiteral("powerPointSocketPort"), tr("Port:"),
                          QString::number(settings.systemSettings().powerPointSocketPort()),
                          ZRCheckedField::wholeNumberIn(kLowestPort, kHighestPort), 7);
        auto* portNote = new QLabel(tr("A new port is used the next time PowerPoint is started."), this);
        portNote->setObjectName(QStringLiteral("portNote"));
        ZRWindowLook::makeExplanation(portNote);
        powerPoint->addRow(portNote);
        // toggled fires only on a change, so the starting state is set by hand; without this line
        // the port could be edited with the switch off until the switch was first toggled.
        m_port->edit()->setEnabled(m_useSockets->isChecked());
        connect(m_useSockets, &QCheckBox::toggled, m_port->edit(), &QWidget::setEnabled);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(column());
    layout->addStretch();
}

bool ZRConnectionSettingsPage::save()
{
    ZRSoftwareSettings& software = settings().softwareSettings();
    ZRSystemSettings& system = settings().systemSettings();
    bool changed = store(software, &ZRSoftwareSettings::clickerSupportEnabled,
                         &ZRSoftwareSettings::setClickerSupportEnabled, m_clickerSupport->isChecked());
    // m_useSockets also tells whether the PowerPoint group was built; m_port is set along with it,
    // so one test covers both. Port text that is not a whole number keeps the stored port. The
    // range is left to the field's check: wholeNumber() would let 80 through, so isValid() has to
    // hold before save() is called.
    if (m_useSockets) {
        // The port first: whoever hears of the use-sockets change reads the port.
        changed |= store(system, &ZRSystemSettings::powerPointSocketPort, &ZRSystemSettings::setPowerPointSocketPort,
                         ZRCheckedField::wholeNumber(m_port->text()).value_or(system.powerPointSocketPort()));
        changed |= store(software, &ZRSoftwareSettings::usePowerPointSockets,
                         &ZRSoftwareSettings::setUsePowerPointSockets, m_useSockets->isChecked());
    }
    return changed;
}
