/*
 * Turns the end of the automatic sign-in into a displayed HTML page. Each of three sign-in
 * notifications posts a load to the main queue; while the first-paint watcher is still waiting,
 * that load is only remembered and runs from windowPainted(). loadMarketingPage() derives an
 * address and requests it, and replyFinished() shows the answer; without an address or a good
 * answer, loadDefaultPage() shows the bundled resource. m_shownPage records what is displayed and
 * is the base for relative links. The text browser and the network manager are made together in
 * buildPage(), which must run before either is used.
 */
#include "Marketing/ZRMarketingViewController.h"

#include "AppKit/FirstPaintWatcher.h"
#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKSignIn/ZKSignInNotifications.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

namespace {

// Shows pages as text: nothing a page names is read from this machine.
class MarketingTextBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        // A file, http or scheme-less name gets an empty variant, so pictures and style sheets at
        // such addresses are not loaded; only qrc names reach the base class.
        if (name.scheme() == u"qrc")
            return QTextBrowser::loadResource(type, name);
        return {};
    }
};

} // namespace

// The layout is made here, still empty, because buildPage() later adds the browser through
// layout().
ZRMarketingViewController::ZRMarketingViewController(Services services, QWidget* parent)
    : ViewController(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("marketingViewController"));
    setMinimumHeight(kMinimumHeight);
    (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
}

QSize ZRMarketingViewController::sizeHint() const
{
    return kSizeHint;
}

QTextBrowser* ZRMarketingViewController::webView()
{
    buildPage();
    return m_webView;
}

void ZRMarketingViewController::buildPage()
{
    if (m_webView)
        return;
    // Dropping the watcher marks the wait for the first paint as over: notificationCallback()
    // tests it, so later notifications load at once.
    m_firstPaint.reset();
    m_webView = new MarketingTextBrowser(this);
    m_network = new QNetworkAccessManager(this);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setOpenLinks(false);
    m_webView->setFrameShape(QFrame::NoFrame);
    m_webView->setMinimumHeight(kMinimumHeight);
    m_webView->document()->setDocumentMargin(12);
    layout()->addWidget(m_webView);
    // setHtml() is given no address, so a relative link is resolved against m_shownPage:
    // "tips.html" on a page ending in "k-12/index.html" opens "k-12/tips.html".
    connect(m_webView, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // A clicked link leaves the page as it is.
        if (link.isValid() && m_services.openURL)
            m_services.openURL(m_shownPage.resolved(link));
    });
}

void ZRMarketingViewController::viewDidAppear()
{
    // The text browser is built once the window is painted; a load that comes first builds it.
    if (!m_webView && !m_firstPaint)
        m_firstPaint = std::make_unique<FirstPaintWatcher>(*window(), kFirstPaintTimeOut, [this] { windowPainted(); });
}

void ZRMarketingViewController::windowPainted()
{
    buildPage();
    if (std::exchange(m_loadAfterFirstPaint, false))
        loadMarketingPage();
}

ZRMarketingViewController::~ZRMarketingViewController()
{
    m_observers.clear();
}

void ZRMarketingViewController::viewDidLoad()
{
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    for (const QString& name : {static_cast<const QString&>(kNotificationUserAutoSignedIn),
                                static_cast<const QString&>(kNotificationAutoSignInNotAttempted),
                                static_cast<const QString&>(kNotificationAutoSignInFailed)})
        m_observers.push_back(m_services.center->addObserver(name, callback));
}

void ZRMarketingViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name != kNotificationUserAutoSignedIn && name != kNotificationAutoSignInNotAttempted
        && name != kNotificationAutoSignInFailed)
        return;
    // The view may be destroyed before the main queue runs the load, hence the guarded pointer
    // instead of a bare this.
    Dispatch::main().async([self = QPointer(this)] {
        if (!self)
            return;
        // A window that is not painted yet shows itself first; the page loads after.
        if (self->m_firstPaint)
            self->m_loadAfterFirstPaint = true;
        else
            self->loadMarketingPage();
    });
}

// The filter keeps a segment from adding slashes or dots to the address: "K_12" becomes "k-12" and
// "Arts & Media" becomes "artsmedia". Higher education is the one segment whose folder is not
// derived from its letters.
QString ZRMarketingViewController::marketSegmentFolder(const QString& marketSegment)
{
    if (marketSegment.compare(QStringLiteral("HIGHER_EDUCATION"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("higher-ed");
    const QString lowered = marketSegment.toLower().replace(u'_', u'-');
    QString folder;
    for (const QChar character : lowered) {
        if ((character >= u'a' && character <= u'z') || (character >= u'0' && character <= u'9') || character == u'-')
            folder += character;
    }
    return folder;
}

// contentAddress must end in a slash, as the path is appended directly. Version "4.2.1" with
// segment "K_12" adds "html/velamax/4-2/k-12/index.html"; version "4" has no second part, so the
// version folder is left out.
std::optional<QUrl> ZRMarketingViewController::marketingPageAddress(const QString& contentAddress,
                                                                    const QString& version,
                                                                    const std::optional<QString>& marketSegment)
{
    if (contentAddress.isEmpty() || !marketSegment)
        return std::nullopt;
    QString address = contentAddress + QStringLiteral("html/velamax/");
    const QStringList parts = version.split(u'.', Qt::SkipEmptyParts);
    if (parts.size() >= 2)
        address += QStringLiteral("%1-%2/").arg(parts.at(0), parts.at(1));
    // A segment with no usable character, such as "&", would leave an empty folder in the path, so
    // it counts as having no page.
    const QString folder = marketSegmentFolder(*marketSegment);
    if (folder.isEmpty())
        return std::nullopt;
    address += folder + QStringLiteral("/index.html");
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http"))
        return std::nullopt;
    return url;
}

void ZRMarketingViewController::loadMarketingPage()
{
    std::optional<QString> segment;
    if (const auto account = m_services.accountInfo->userAccount())
        segment = account->marketSegment();
    const std::optional<QUrl> address = marketingPageAddress(
        m_services.contentAddress ? m_services.contentAddress() : QString(), m_services.version, segment);
    if (!address) {
        loadDefaultPage();
        return;
    }
    if (m_reply)
        m_reply->abort();
    QNetworkRequest request(*address);
    // A timeout ends the reply with an error, which replyFinished() answers with the fallback
    // page.
    request.setTransferTimeout(static_cast<int>(kLoadTimeout.count()));
    buildPage();
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { replyFinished(reply); });
}

void ZRMarketingViewController::replyFinished(QNetworkReply* reply)
{
    // Deletion is deferred because this runs inside the reply's own signal and its data is still
    // read below.
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply.clear();
    // A reply without an HTTP status reads as 0 here and so takes the fallback path.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        loadDefaultPage();
        return;
    }
    m_shownPage = reply->url();
    m_webView->setHtml(QString::fromUtf8(reply->readAll()));
    Q_EMIT pageShown();
}

void ZRMarketingViewController::loadDefaultPage()
{
    QFile page(kDefaultPageResource);
    if (!page.open(QIODevice::ReadOnly))
        return;
    m_shownPage = QUrl(QStringLiteral("qrc") + kDefaultPageResource);
    // webView() builds the browser if needed: without an address, loadMarketingPage() comes here
    // before it has called buildPage().
    webView()->setHtml(QString::fromUtf8(page.readAll()));
    Q_EMIT pageShown();
}
