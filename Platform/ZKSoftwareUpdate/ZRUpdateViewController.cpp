/*
 * Shows the outcome of an update check as one line of text above a Close button. checkForUpdates()
 * asks a ZRSoftwareUpdater and turns its status into that line; when an update is found, the
 * product is stored first and showAvailableUpdate() words the line from it. A caller that already
 * holds a product can set it and call showAvailableUpdate() directly, with no check.
 */
#include "ZKSoftwareUpdate/ZRUpdateViewController.h"

#include "ZKSoftwareUpdate/ZRSoftwareUpdater.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>

namespace {

// One value for the whole process, not one per controller; atomic, so threads can read and set it
// without a lock.
std::atomic<int> currentUpdateMode = 0;

} // namespace

int ZRUpdateViewController::updateMode()
{
    return currentUpdateMode;
}

void ZRUpdateViewController::setUpdateMode(int mode)
{
    currentUpdateMode = mode;
}

ZRUpdateViewController::ZRUpdateViewController(QString updateRootPath, QWidget* parent)
    : ViewController(parent)
    , m_updateRootPath(std::move(updateRootPath))
    , m_statusLabel(new QLabel(this))
    , m_closeButton(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Software Update"));
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    // Plain text keeps markup in a product's name or version from being rendered.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setWordWrap(true);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // window() is the top-level widget, so the button closes the whole window and not just this
    // view.
    connect(m_closeButton, &QPushButton::clicked, this, [this] { window()->close(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_statusLabel);
    layout->addLayout(buttons);
}

void ZRUpdateViewController::showAvailableUpdate()
{
    if (!m_serverProduct) {
        m_statusLabel->setText(tr("No update is available."));
        return;
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside the name is not
    // replaced by the version.
    m_statusLabel->setText(tr("%1 %2 is available.").arg(m_serverProduct->name, m_serverProduct->version));
}

void ZRUpdateViewController::checkForUpdates()
{
    ZRSoftwareUpdater updater(m_updateRootPath);
    // The callback refers to the local updater, so it may run only before this method returns.
    updater.checkForUpdate(std::nullopt, [this, &updater](ZRSoftwareUpdateStatus status) {
        switch (status) {
        case ZRSoftwareUpdateStatus::updateAvailable:
            m_serverProduct = updater.availableUpdate();
            showAvailableUpdate();
            return;
        case ZRSoftwareUpdateStatus::noUpdate:
            m_statusLabel->setText(tr("This is the latest version."));
            return;
        case ZRSoftwareUpdateStatus::checkFailed:
            m_statusLabel->setText(tr("Unable to check for updates: the update server cannot be reached."));
            return;
        }
    });
}

QString ZRUpdateViewController::statusText() const
{
    return m_statusLabel->text();
}
