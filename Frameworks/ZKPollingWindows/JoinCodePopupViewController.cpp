/*
 * Lays out the join pop-up and leaves the session's data to m_joinSession, which is given the QR
 * code view, the settings and a callback that puts the join code into its label. viewDidLoad sets
 * the colours and the web address, then tells m_joinSession to show. When the view disappears, the
 * window's size goes to the user defaults.
 */
#include "ZKPollingWindows/JoinCodePopupViewController.h"

#include "Foundation/SizeText.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKPollingWindows/ZRQRCodeImageView.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Plain text keeps a character such as "<" from being read as markup, and word wrap lets a long
// address break in a narrow window.
void makeLargeWhite(QLabel* label, qreal pointSize)
{
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white;"));
}

} // namespace

// Members are initialised in the order the class declares them. m_joinSession comes last because
// it takes the QR code view, and its callback uses the join code label; the QR code view in turn
// needs m_viewContainer as its parent.
JoinCodePopupViewController::JoinCodePopupViewController(ZRSettingsController& settings, QWidget* parent)
    : ViewController(parent)
    , m_labelLinkForGoTo(new QLabel(this))
    , m_labelJoinCode(new QLabel(this))
    , m_viewContainer(new QFrame(this))
    , m_imageQRCode(new ZRQRCodeImageView(m_viewContainer))
    , m_settings(settings)
    , m_joinSession(*m_imageQRCode, settings, [this](const QString& joinCode) { updateJoinCode(joinCode); })
{
    m_labelLinkForGoTo->setObjectName(QStringLiteral("labelLinkForGoTo"));
    m_labelJoinCode->setObjectName(QStringLiteral("labelJoinCode"));
    m_viewContainer->setObjectName(QStringLiteral("viewContainer"));
    m_imageQRCode->setObjectName(QStringLiteral("imageQRCode"));
    setWindowTitle(tr("Join Code", "join-code pop-up title"));

    makeLargeWhite(m_labelLinkForGoTo, 20);
    makeLargeWhite(m_labelJoinCode, 16);

    auto* cardLayout = new QVBoxLayout(m_viewContainer);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->addWidget(m_imageQRCode);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(m_labelLinkForGoTo);
    layout->addWidget(m_labelJoinCode);
    layout->addSpacing(8);
    // The stretch gives the spare height of a larger window to the card, while the labels keep
    // theirs.
    layout->addWidget(m_viewContainer, 1);
}

void JoinCodePopupViewController::viewDidLoad()
{
    setUpAppearance();
    m_joinSession.show();
}

void JoinCodePopupViewController::viewDidDisappear()
{
    saveWindowSize();
}

void JoinCodePopupViewController::setUpAppearance()
{
    // The palette's window colour is painted as a background only when auto-fill is on; the card
    // below needs the same.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ZRNamedColors::customGray8());
    setPalette(background);

    m_viewContainer->setAutoFillBackground(true);
    QPalette card = m_viewContainer->palette();
    card.setColor(QPalette::Window, Qt::white);
    m_viewContainer->setPalette(card);

    m_labelLinkForGoTo->setText(ZRServerURLs::pollingDomain());

    auto* shadow = new QGraphicsDropShadowEffect(m_viewContainer);
    // Black at alpha 77 of 255, about 30 percent opaque.
    shadow->setColor(QColor(0, 0, 0, 77));
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(5);
    // The container takes ownership of the effect.
    m_viewContainer->setGraphicsEffect(shadow);
}

QString JoinCodePopupViewController::joinCodeText(const QString& code)
{
    // The word is looked for anywhere and in any case: "UNKNOWN session" gives "Unknown", while
    // "1234" gives "Enter code 1234".
    if (!code.isEmpty() && !code.toLower().contains(QStringLiteral("unknown")))
        return QStringLiteral("Enter code ") + code;
    return QStringLiteral("Unknown");
}

void JoinCodePopupViewController::updateJoinCode(const QString& code)
{
    m_labelJoinCode->setText(joinCodeText(code));
}

void JoinCodePopupViewController::saveWindowSize()
{
    // Without user defaults the size is not saved.
    ZRUserDefaults* userDefaults = m_settings.userDefaults();
    if (!userDefaults)
        return;
    // The content size, which is what a window is resized to when the size is restored.
    userDefaults->set(SizeText::string(window()->size()), userDefaultsKey);
}
