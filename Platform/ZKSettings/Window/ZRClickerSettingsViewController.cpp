/*
 * Shows the receivers the poll controller reports and one switch, and writes the switch back only
 * on acceptance. The constructor reads both once, so the window does not follow later changes in
 * the receivers or the setting. OK, Return and Enter end in accept(); Cancel and Escape close the
 * window without touching the settings. The settings controller and notification center are kept
 * as references and must outlive this controller, while the poll controller is needed only during
 * construction.
 */
#include "ZKSettings/Window/ZRClickerSettingsViewController.h"

#include "Foundation/NotificationCenter.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRWindowLook.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// A free function has no tr(), so the class name is passed as the translation context to keep
// these texts with the window's others. With receivers there is one line for each, such as
// "Receiver 3 on channel 41"; with none, a sentence explains why clickers cannot be used.
QString receiverText(const ZRRemotePollController& remotePoll)
{
    const QList<ZRRPReceiver> receivers = remotePoll.receivers();
    if (receivers.isEmpty())
        return QCoreApplication::translate("ZRClickerSettingsViewController",
                                           "No clicker receiver is connected. This computer has no receiver driver, so "
                                           "participants cannot answer with clickers here.");
    QStringList lines;
    for (const ZRRPReceiver& receiver : receivers)
        lines.append(QCoreApplication::translate("ZRClickerSettingsViewController", "Receiver %1 on channel %2",
                                                 "parameters are the receiver's id and channel")
                         .arg(receiver.id)
                         .arg(receiver.channel));
    return lines.join(u'\n');
}

} // namespace

ZRClickerSettingsViewController::ZRClickerSettingsViewController(ZRSettingsController& settings,
                                                                 ZRRemotePollController& remotePoll,
                                                                 NotificationCenter& center, QWidget* parent)
    : ViewController(parent)
    , m_settings(settings)
    , m_center(center)
    , m_clickerSupport(new QCheckBox(tr("Let participants answer with clickers"), this))
{
    setWindowTitle(tr("Clicker Settings", "window title"));
    auto* header = new QLabel(tr("Clicker receiver"), this);
    ZRWindowLook::makeHeader(header);
    auto* receivers = new QLabel(receiverText(remotePoll), this);
    receivers->setObjectName(QStringLiteral("receiverLabel"));
    ZRWindowLook::makeExplanation(receivers);
    receivers->setMinimumWidth(360);
    m_clickerSupport->setObjectName(QStringLiteral("clickerSupportEnabled"));
    m_clickerSupport->setChecked(settings.softwareSettings().clickerSupportEnabled());

    auto* cancelButton = new QPushButton(tr("Cancel", "button text"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    ZRWindowLook::makeSecondary(cancelButton);
    // The close goes to the top-level window, since this controller is only its content.
    connect(cancelButton, &QPushButton::clicked, this, [this] { window()->close(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { window()->close(); });
    auto* okButton = new QPushButton(tr("OK", "button text"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    ZRWindowLook::makePrimary(okButton);
    connect(okButton, &QPushButton::clicked, this, &ZRClickerSettingsViewController::accept);
    // Return and the keypad's Enter are separate keys in Qt, so each needs its own shortcut.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &ZRClickerSettingsViewController::accept);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(header);
    layout->addWidget(receivers);
    layout->addSpacing(8);
    layout->addWidget(m_clickerSupport);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

void ZRClickerSettingsViewController::accept()
{
    ZRSoftwareSettings& software = m_settings.softwareSettings();
    // Compares with the setting as it is now, not as it was when the window opened, so an
    // unchanged value causes no post. The new value is stored before the post, so an observer that
    // reads the setting on the notification finds it.
    if (software.clickerSupportEnabled() != m_clickerSupport->isChecked()) {
        software.setClickerSupportEnabled(m_clickerSupport->isChecked());
        m_center.post(kNotificationClickerSettingsReset);
    }
    window()->close();
}
