/*
 * Builds a page that shows the product name, the full version and an update button, all laid out
 * once in the constructor. The page does no update check itself: a click posts
 * kNotificationCheckForUpdates to the center it was given, and the work is left to whoever
 * observes that.
 */
#include "ZKSettings/Window/ZRAboutSettingsPage.h"

#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRFullVersion.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKUI/ZRWindowLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ZRAboutSettingsPage::ZRAboutSettingsPage(NotificationCenter& center, QWidget* parent)
    : QWidget(parent)
{
    auto* productLabel = new QLabel(kAppName.toString(), this);
    productLabel->setObjectName(QStringLiteral("productLabel"));
    ZRWindowLook::makeHeader(productLabel);
    auto* versionLabel = new QLabel(tr("Version %1").arg(fullVersion()), this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setTextFormat(Qt::PlainText);
    auto* updateButton = new QPushButton(tr("Check for Updates"), this);
    updateButton->setObjectName(QStringLiteral("checkForUpdatesButton"));
    ZRWindowLook::makeSecondary(updateButton);
    // The lambda holds center by reference, so center must outlive the page; with this as context
    // the connection ends when the page is destroyed.
    connect(updateButton, &QPushButton::clicked, this, [&center] { center.post(kNotificationCheckForUpdates); });
    auto* updateRow = new QHBoxLayout;
    updateRow->addWidget(updateButton);
    updateRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(productLabel);
    layout->addWidget(versionLabel);
    layout->addSpacing(8);
    layout->addLayout(updateRow);
    layout->addStretch();
}
