/*
 * Lays out the join window and keeps its clicker panel up to date. The constructor builds all
 * widgets and hands the QR image and a callback for the join code to m_joinSession, which deals
 * with the session. viewDidLoad() sets the fixed content, shows the session and starts observing
 * three notifications. Each of them ends in updateClickerChannels(), which reads the settings and
 * the receivers afresh, so no channel state is kept here. That method changes widgets and so has
 * to run on the main thread; notificationCallback() sees to it.
 */
#include "ZKPollingWindows/ZRJoinInfoViewController.h"

#include "AppKit/WindowPlacement.h"
#include "Foundation/Dispatch.h"
#include "ZKPollingWindows/ZRQRCodeImageView.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor kSeparatorColor = QColor::fromRgbF(0.88f, 0.88f, 0.88f, 1.0f);

void fill(QWidget* widget, const QColor& colour)
{
    // A plain child widget does not paint its own background, so without this the palette colour
    // would not show.
    widget->setAutoFillBackground(true);
    // Works on a copy of the current palette, so that only the window colour changes.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #6B7280;"));
    return label;
}

void makeFigure(QLabel* label)
{
    QFont font = label->font();
    font.setPointSize(16);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #1F2328;"));
}

// Returns a frame without a shape, which shows nothing by itself; the line becomes visible when
// setupUI() fills it with kSeparatorColor.
QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFixedWidth(1);
    line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return line;
}

// The layout has no parent yet: the caller must add it to another layout or set it on a widget,
// which then owns it and becomes the parent of both labels.
QVBoxLayout* column(QLabel* captionLabel, QLabel* figure)
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(8);
    layout->addWidget(captionLabel);
    layout->addWidget(figure);
    return layout;
}

} // namespace

// Members are initialised in the order of their declaration. m_joinSession takes the QR image by
// reference and its callback writes to m_labelJoinCode, so both have to stay declared before it.
ZRJoinInfoViewController::ZRJoinInfoViewController(ZRSettingsController& settings, ZRRemotePollController& remotePoll,
                                                   NotificationCenter& center, QWidget* parent)
    : ViewController(parent)
    , m_customViewHolderTopHeading(new QFrame(this))
    , m_labelHeadingJoinSession(
          new QLabel(tr("Join Session", "join information heading"), m_customViewHolderTopHeading))
    , m_customViewHolderMiddleSection(new QFrame(this))
    , m_labelLinkForGoTo(new QLabel(m_customViewHolderMiddleSection))
    , m_labelJoinCode(new QLabel(m_customViewHolderMiddleSection))
    , m_channelNumberLabel(new QLabel)
    , m_viewClickerChannelsContainer(new QFrame(m_customViewHolderMiddleSection))
    , m_viewSeparatorVertical1(separator(m_customViewHolderMiddleSection))
    , m_viewSeparatorVertical2(separator(m_customViewHolderMiddleSection))
    , m_imageQRCode(new ZRQRCodeImageView(this))
    , m_settings(settings)
    , m_remotePoll(remotePoll)
    , m_center(center)
    , m_joinSession(*m_imageQRCode, settings, [this](const QString& joinCode) { m_labelJoinCode->setText(joinCode); })
{
    m_customViewHolderTopHeading->setObjectName(QStringLiteral("customViewHolderTopHeading"));
    m_labelHeadingJoinSession->setObjectName(QStringLiteral("labelHeadingJoinSession"));
    m_customViewHolderMiddleSection->setObjectName(QStringLiteral("customViewHolderMiddleSection"));
    m_labelLinkForGoTo->setObjectName(QStringLiteral("labelLinkForGoTo"));
    m_labelJoinCode->setObjectName(QStringLiteral("labelJoinCode"));
    m_channelNumberLabel->setObjectName(QStringLiteral("channelNumberLabel"));
    m_viewClickerChannelsContainer->setObjectName(QStringLiteral("viewClickerChannelsContainer"));
    m_viewSeparatorVertical1->setObjectName(QStringLiteral("viewSeparatorVertical1"));
    m_viewSeparatorVertical2->setObjectName(QStringLiteral("viewSeparatorVertical2"));
    m_imageQRCode->setObjectName(QStringLiteral("imageQRCode"));
    setWindowTitle(tr("Join Information", "join information window title"));

    QFont heading = m_labelHeadingJoinSession->font();
    // A heading font of 10 points becomes 12.
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    heading.setWeight(QFont::DemiBold);
    m_labelHeadingJoinSession->setFont(heading);
    m_labelHeadingJoinSession->setTextFormat(Qt::PlainText);
    m_labelHeadingJoinSession->setAlignment(Qt::AlignCenter);
    auto* headingLayout = new QVBoxLayout(m_customViewHolderTopHeading);
    headingLayout->setContentsMargins(0, 0, 0, 0);
    headingLayout->addWidget(m_labelHeadingJoinSession);

    makeFigure(m_labelLinkForGoTo);
    makeFigure(m_labelJoinCode);
    makeFigure(m_channelNumberLabel);
    // Room for a join code from the start, so the window keeps its place when the code arrives.
    m_labelJoinCode->setMinimumWidth(m_labelJoinCode->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")));

    auto* clickerLayout =
        column(caption(tr("Clicker channels", "join information clicker caption"), m_viewClickerChannelsContainer),
               m_channelNumberLabel);
    // A layout set on a widget gets the style's default margins, while the other two columns are
    // nested and have none. Zero keeps the three captions on one line.
    clickerLayout->setContentsMargins(0, 0, 0, 0);
    // Gives m_channelNumberLabel, created without a parent, to the container. Hiding the container
    // then hides the caption and the channels together.
    m_viewClickerChannelsContainer->setLayout(clickerLayout);

    auto* middleLayout = new QHBoxLayout(m_customViewHolderMiddleSection);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(16);
    // This stretch and the one at the end share the spare width, so the columns stay centred
    // whether or not the clicker panel is shown.
    middleLayout->addStretch();
    middleLayout->addLayout(column(caption(tr("Go to", "join information address caption"), this), m_labelLinkForGoTo));
    middleLayout->addWidget(m_viewSeparatorVertical1);
    middleLayout->addLayout(column(caption(tr("Enter code", "join information code caption"), this), m_labelJoinCode));
    middleLayout->addWidget(m_viewSeparatorVertical2);
    middleLayout->addWidget(m_viewClickerChannelsContainer);
    middleLayout->addStretch();

    m_imageQRCode->setShownSide(240);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(m_customViewHolderTopHeading);
    layout->addWidget(m_customViewHolderMiddleSection);
    // The QR code takes the spare height when the window grows.
    layout->addWidget(m_imageQRCode, 1);
}

ZRJoinInfoViewController::~ZRJoinInfoViewController()
{
    // The three observers call back through a bare this, so they go first. Ending the lifetime
    // then makes the updates still waiting on the main queue do nothing.
    m_statusUpdatedToken.reset();
    m_stateChangedToken.reset();
    m_clickerSettingsResetToken.reset();
    m_lifetime.end();
}

void ZRJoinInfoViewController::viewDidLoad()
{
    // Has to come before updateClickerChannels(): it hides the clicker panel, which would
    // otherwise be hidden again after being shown.
    setupUI();
    m_joinSession.show();
    updateClickerChannels();
    // One callback serves all three observers; notificationCallback() tells them apart by name.
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    m_statusUpdatedToken = m_center.addObserver(kNotificationRemotePollStatusUpdated, callback);
    m_stateChangedToken = m_center.addObserver(kNotificationRemotePollStateChanged, callback);
    m_clickerSettingsResetToken = m_center.addObserver(kNotificationClickerSettingsReset, callback);
}

void ZRJoinInfoViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationRemotePollStatusUpdated || name == kNotificationRemotePollStateChanged) {
        // Queued even when the notification comes on the main thread, so the panel changes only
        // after the poster's current work there is done.
        updateClickerChannelsOnMainQueue();
    } else if (name == kNotificationClickerSettingsReset) {
        // Posted on any thread; on the main thread the panel changes at once.
        if (Dispatch::isMainThread())
            updateClickerChannels();
        else
            updateClickerChannelsOnMainQueue();
    }
}

void ZRJoinInfoViewController::setupUI()
{
    fill(this, Qt::white);
    fill(m_viewSeparatorVertical1, kSeparatorColor);
    fill(m_viewSeparatorVertical2, kSeparatorColor);
    // The address is set here alone, when the view loads; the clicker updates leave it as it is.
    m_labelLinkForGoTo->setText(ZRServerURLs::pollingDomain());
    m_viewClickerChannelsContainer->hide();
    m_viewSeparatorVertical2->hide();
}

void ZRJoinInfoViewController::updateClickerChannels()
{
    // Hides first and shows again only with clicker support on, so the early return also removes a
    // panel that was visible before. The separator is not part of the container and has to follow
    // it separately.
    m_viewClickerChannelsContainer->hide();
    m_viewSeparatorVertical2->hide();
    if (!m_settings.softwareSettings().clickerSupportEnabled())
        return;
    m_viewClickerChannelsContainer->show();
    m_viewSeparatorVertical2->show();
    const QString channels = m_remotePoll.channelText();
    // With no channel text to show, five "##" marks hold the place of the channels.
    m_channelNumberLabel->setText(channels.isEmpty() ? QStringLiteral("##, ##, ##, ##, ##") : channels);
    // The panel widens a shown window; it grows at once and stays on its screen.
    if (QWidget* shown = window(); shown->isVisible()) {
        // expandedTo() takes the larger value for each side, so the window never shrinks here: 500
        // by 600 with a minimum of 560 by 580 becomes 560 by 600.
        shown->resize(shown->size().expandedTo(shown->minimumSizeHint()));
        // Comes after the resize, because it is the new width that can reach past the screen's
        // edge.
        WindowPlacement::keepOnScreen(shown);
    }
}

void ZRJoinInfoViewController::updateClickerChannelsOnMainQueue()
{
    // Can be called from any thread. The block carries a lifetime handle instead of this, so it is
    // harmless once the window is gone, and it reads settings and channels when it runs, not when
    // it was queued.
    Dispatch::main().async([window = m_lifetime.handle(this)] {
        if (ZRJoinInfoViewController* alive = window.alive())
            alive->updateClickerChannels();
    });
}
