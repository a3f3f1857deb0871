/*
 * Builds a message that PowerPoint was not found, with an OK button that closes the surrounding
 * window. viewDidLoad() sets colours and font and then fills the text browser from messageHtml(),
 * which in turn takes its mail link from supportMailURL(). The browser never follows links itself:
 * a click goes through clickedOnLink() to the opener function given at construction.
 */
#include "PowerPoint Disabled/ZRPowerPointDisabledViewController.h"

#include "AppKit/ZRURLOpening.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKUI/ZRWindowLook.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Holds the place of the mail link while the message is escaped; inserting the link earlier would
// turn its markup into visible text. Escaping leaves brackets and underscores alone, so the
// placeholder is still found afterwards.
const QString kEmailPlaceholder = QStringLiteral("[ZR_SUPPORT_EMAIL]");
constexpr int kMessagePointSize = 14;

} // namespace

ZRPowerPointDisabledViewController::ZRPowerPointDisabledViewController(std::function<bool(const QUrl&)> openURL,
                                                                       QWidget* parent)
    : ViewController(parent)
    , m_openURL(std::move(openURL))
    , m_textView(new QTextBrowser(this))
    , m_okButton(new QPushButton(tr("OK", "button title"), this))
{
    setObjectName(QStringLiteral("powerPointDisabledViewController"));
    m_textView->setObjectName(QStringLiteral("textView"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_textView->setOpenLinks(false);
    m_textView->setFrameShape(QFrame::NoFrame);
    m_textView->setMinimumSize(420, 150);
    ZRWindowLook::makePrimary(m_okButton);
    m_okButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(m_textView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    layout->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, [this] { buttonClicked(m_okButton); });
    connect(m_textView, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { clickedOnLink(link); });
}

// An empty address is refused explicitly, since the bare scheme is no usable link. With an
// address, the fully encoded result ends in "?subject=Velamax%20-%20PowerPoint%20Disabled". An
// empty URL tells messageHtml() to leave the link out.
QUrl ZRPowerPointDisabledViewController::supportMailURL(const QString& email)
{
    QUrl url(QStringLiteral("mailto:") + email, QUrl::StrictMode);
    if (email.isEmpty() || !url.isValid())
        return {};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), kMailSubject);
    url.setQuery(query);
    return isOpenableURL(url) ? url : QUrl();
}

QString ZRPowerPointDisabledViewController::messageHtml(const QString& phoneNumber, const QString& email)
{
    const QString text =
        tr("%1 was unable to find the location of the PowerPoint executable.\n\n"
           "If PowerPoint is installed please contact customer support at %2 or %3.",
           "alert text, first parameter is the support phone number, second parameter is the support email address")
            .arg(kAppName, phoneNumber, kEmailPlaceholder);
    // Escaping comes before the line breaks are replaced; the other way round, the break tags
    // themselves would be escaped and shown.
    QString html = text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    const qsizetype placeholder = html.indexOf(kEmailPlaceholder);
    // A translation that drops the third parameter has no placeholder, and its text is then used
    // unchanged.
    if (placeholder >= 0) {
        const QUrl mail = supportMailURL(email);
        // Both values go into one arg() call, so percent sequences in the encoded address are not
        // taken for place markers.
        const QString link = mail.isEmpty()
            ? QString()
            : QStringLiteral("<a href=\"%1\">%2</a>")
                  .arg(mail.toString(QUrl::FullyEncoded).toHtmlEscaped(), email.toHtmlEscaped());
        html.replace(placeholder, kEmailPlaceholder.size(), link);
    }
    return html;
}

void ZRPowerPointDisabledViewController::viewDidLoad()
{
    // window() returns this view itself when it is not embedded; only a surrounding window gets
    // the title.
    if (window() != this)
        window()->setWindowTitle(kAppName.toString());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    background.setColor(QPalette::Base, ZRNamedColors::customViewBackground());
    setPalette(background);
    m_textView->setPalette(background);
    QFont font = m_textView->font();
    font.setPointSize(kMessagePointSize);
    m_textView->document()->setDefaultFont(font);
    // The default style sheet applies only to HTML set after it, so it must precede setHtml(). The
    // body element added there gives its rule something to match.
    m_textView->document()->setDefaultStyleSheet(
        QStringLiteral("body { color: %1; }").arg(ZRNamedColors::customTextColor().name()));
    m_textView->setHtml(QStringLiteral("<body>")
                        + messageHtml(kBrenmoorSupportPhoneNumber.toString(), kBrenmoorSupportEmail.toString())
                        + QStringLiteral("</body>"));
}

void ZRPowerPointDisabledViewController::buttonClicked(QObject* sender)
{
    if (sender == m_okButton)
        window()->close();
}

bool ZRPowerPointDisabledViewController::clickedOnLink(const QUrl& link)
{
    // False for an invalid link, without an opener, or when the opener reports failure.
    return link.isValid() && m_openURL && m_openURL(link);
}
