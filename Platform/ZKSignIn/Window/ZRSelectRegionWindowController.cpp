/*
 * Builds the region dialog in code and applies the choice made in it. The constructor fills the
 * pop-up with region names, each carrying its region id, and connects the buttons. Continue leads
 * to chooseRegion(), which finds the region by that id, writes it to the settings and to the
 * web-service URLs, and then accepts the dialog. Cancel goes straight to the dialog's reject(), so
 * it passes no code that stores anything.
 */
#include "ZKSignIn/Window/ZRSelectRegionWindowController.h"

#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZRRegionsController.h"
#include "ZKUI/ZRWindowLook.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ZRSelectRegionWindowController::ZRSelectRegionWindowController(QObject* parent)
    : ZRSelectRegionWindowController(ZRSettingsController::sharedInstance(), parent)
{
}

ZRSelectRegionWindowController::ZRSelectRegionWindowController(ZRSettingsController& settings, QObject* parent)
    : ZRModalWindowController(new QDialog, parent)
    , m_settings(settings)
    , m_regionPopUp(new QComboBox)
{
    // The cast holds because this constructor gave the base class a QDialog; chooseRegion() relies
    // on the same.
    auto* dialog = static_cast<QDialog*>(window());
    dialog->setWindowTitle(tr("Choose Your Server Region", "region window title"));
    m_regionPopUp->setObjectName(QStringLiteral("regionPopUp"));
    for (const ZRRegion& region : ZRRegionsController::regions())
        m_regionPopUp->addItem(region.name, region.id);

    auto* explanation =
        new QLabel(tr("Choose the server region of your account. You can sign in once a region is chosen.",
                      "region window explanation"));
    ZRWindowLook::makeExplanation(explanation);
    auto* continueButton = new QPushButton(tr("Continue", "button text"));
    continueButton->setObjectName(QStringLiteral("continueButton"));
    continueButton->setDefault(true);
    ZRWindowLook::makePrimary(continueButton);
    auto* cancelButton = new QPushButton(tr("Cancel", "button text"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // A focused auto-default button would take over as the dialog's default, so this keeps Return
    // on Continue.
    cancelButton->setAutoDefault(false);
    ZRWindowLook::makeSecondary(cancelButton);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(continueButton);
    // The widgets above were made without a parent; adding them to the dialog's layout makes the
    // dialog their owner.
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(explanation);
    layout->addWidget(m_regionPopUp);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    explanation->setMinimumWidth(320);

    connect(continueButton, &QPushButton::clicked, this, &ZRSelectRegionWindowController::chooseRegion);
    connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
}

void ZRSelectRegionWindowController::chooseRegion()
{
    const QString id = m_regionPopUp->currentData().toString();
    // An empty pop-up yields an empty id, and an id that matches no region changes neither the
    // settings nor the URLs.
    for (const ZRRegion& region : ZRRegionsController::regions()) {
        if (region.id == id) {
            m_settings.systemSettings().setRegion(id);
            ZRServerURLs::setCurrentRegion(region);
        }
    }
    // Accepting comes last, so the region is already in place when the modal run ends.
    static_cast<QDialog*>(window())->accept();
}
