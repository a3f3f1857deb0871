#include "ZRSettingsViewController.h"

#include "NotificationCenter.h"
#include "ZKSettingsNotifications.h"
#include "ZRFullVersion.h"
#include "ZRProductConstants.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

int currentSettingsMode = 0;

} // namespace

ZRSettingsViewController::ZRSettingsViewController(QWidget* parent)
    : ViewController(parent)
    , m_tabs(new QTabWidget(this))
{
    setWindowTitle(kAppName.toString());
    m_tabs->setObjectName(QStringLiteral("tabs"));

    auto* about = new QWidget;
    auto* productLabel = new QLabel(kAppName.toString(), about);
    productLabel->setObjectName(QStringLiteral("productLabel"));
    productLabel->setTextFormat(Qt::PlainText);
    auto* versionLabel = new QLabel(tr("Version %1").arg(fullVersion()), about);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setTextFormat(Qt::PlainText);
    auto* updateButton = new QPushButton(tr("Check for Updates"), about);
    updateButton->setObjectName(QStringLiteral("checkForUpdatesButton"));
    connect(updateButton, &QPushButton::clicked, this,
            [] { NotificationCenter::defaultCenter().post(kNotificationCheckForUpdates); });
    auto* aboutLayout = new QVBoxLayout(about);
    aboutLayout->addWidget(productLabel);
    aboutLayout->addWidget(versionLabel);
    aboutLayout->addWidget(updateButton);
    aboutLayout->addStretch();
    m_tabs->addTab(about, tr("About"));

    (new QVBoxLayout(this))->addWidget(m_tabs);
}

int ZRSettingsViewController::settingsMode()
{
    return currentSettingsMode;
}

void ZRSettingsViewController::setSettingsMode(int mode)
{
    currentSettingsMode = mode;
}

void ZRSettingsViewController::setSelectedTab(int tab)
{
    m_selectedTab = tab;
}
