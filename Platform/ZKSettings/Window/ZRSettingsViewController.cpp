#include "ZRSettingsViewController.h"

#include "NotificationCenter.h"
#include "ZKSettingsNotifications.h"
#include "ZRFullVersion.h"
#include "ZRProductConstants.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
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

    auto* closeButton = new QPushButton(tr("Close", "button text"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton, &QPushButton::clicked, this, [this] { window()->close(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { window()->close(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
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

void ZRSettingsViewController::setSelectedTab(int tab)
{
    m_selectedTab = tab;
}
