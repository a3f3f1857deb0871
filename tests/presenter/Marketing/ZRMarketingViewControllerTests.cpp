/*
 * Checks a welcome page that is fetched from a content server once automatic sign-in ends, or
 * replaced by a built-in fallback when there is no address, no account or no proper answer. The
 * address is made from the content address, the version and the account's market segment. Tests
 * drive the page by posting sign-in notifications or calling its load methods, with a loopback
 * server standing in for the real one. The text browser that shows the page is created late, after
 * the first paint, so some tests check what exists before and after it.
 */
#include "Foundation/NotificationCenter.h"
#include "Marketing/ZRMarketingViewController.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRSignInInfo.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Only the market segment differs between tests; it is the part of the account that goes into the
// page address.
class Account final : public ZRUserAccountProtocol
{
public:
    explicit Account(QString segment)
        : m_segment(std::move(segment))
    {
    }
    QString userId() const override { return QStringLiteral("u1"); }
    QString firstName() const override { return QStringLiteral("Ada"); }
    QString lastName() const override { return QStringLiteral("Byron"); }
    QString email() const override { return QStringLiteral("ada@example.org"); }
    QString marketSegment() const override { return m_segment; }

private:
    QString m_segment;
};

// A loopback content server that answers every request with one status and page, or not at all.
class ContentServer : public QObject
{
public:
    ContentServer()
    {
        // No port is given, so the system picks a free one and address() reads it back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // With the socket as context, the handler goes away together with the socket.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // The path is the second word of the request line: "GET /a/index.html
                    // HTTP/1.1" gives "/a/index.html".
                    paths << QString::fromLatin1(request.split(' ').value(1));
                    // The path is recorded but nothing is sent and the connection stays open, so
                    // only the client's own time limit can end the transfer.
                    if (status == 0)
                        return;
                    const QByteArray body = page.toUtf8();
                    // The length is taken from the UTF-8 bytes, not the characters, as
                    // Content-Length requires.
                    socket->write("HTTP/1.1 " + QByteArray::number(status)
                                  + " Status\r\nContent-Type: text/html\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

    // Read for each request, so a test can set it after the server is made but before the page
    // loads. Zero means no answer.
    int status = 200;
    QString page = QStringLiteral("<p>From the content server</p>");
    QStringList paths;

private:
    QTcpServer m_server;
};

class ZRMarketingViewControllerTests : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the account is cleared while the
    // notification center still exists.
    ~ZRMarketingViewControllerTests() override { m_account.setUserAccount(nullptr); }

    std::unique_ptr<ZRMarketingViewController> makePage(const QString& contentAddress)
    {
        ZRMarketingViewController::Services services;
        services.center = &m_center;
        services.accountInfo = &m_account;
        // Passed as a function holding its own copy of the address, so it does not depend on the
        // caller's string staying alive.
        services.contentAddress = [contentAddress] { return contentAddress; };
        services.openURL = [this](const QUrl& url) {
            m_opened << url;
            return true;
        };
        // Tests that load from the server expect the folder "4-2", which comes from this version.
        services.version = QStringLiteral("4.2.1");
        auto page = std::make_unique<ZRMarketingViewController>(std::move(services));
        page->view();
        return page;
    }
    static bool showsFallback(ZRMarketingViewController& page)
    {
        return page.webView()->toPlainText().contains(QStringLiteral("Welcome to Corvina"));
    }

    NotificationCenter m_center;
    ZRAccountInfo m_account;
    QList<QUrl> m_opened;
};

TEST_F(ZRMarketingViewControllerTests, TheTextBrowserIsBuiltOnceTheWindowIsPaintedAndKeepsThePageSize)
{
    auto page = makePage(QString());
    // Taken before the text browser exists, to show later that creating it does not change the
    // size the layout asks for.
    const QSize before = page->sizeHint();
    page->resize(400, 300);

    page->show();
    // show() only requests a paint, so the browser must not exist yet. It is looked up by object
    // name among the page's children.
    EXPECT_FALSE(page->findChild<QTextBrowser*>(QStringLiteral("webView"))) << "built before the first paint";

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return page->findChild<QTextBrowser*>(QStringLiteral("webView")) != nullptr; }, 10000));
    EXPECT_EQ(page->sizeHint(), before);
    EXPECT_EQ(page->sizeHint(), page->webView()->sizeHint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->webView()->isVisible(); }, 10000));
}

TEST_F(ZRMarketingViewControllerTests, AnEndOfSignInBeforeTheFirstPaintLoadsThePageAfterIt)
{
    auto page = makePage(QString());
    page->resize(400, 300);
    page->show();
    // Sign-in ends before anything is painted; the page has to remember this and load afterwards.
    m_center.post(kNotificationAutoSignInNotAttempted);
    // Posted events only: the window system's expose, and so the paint, has not come yet.
    QCoreApplication::sendPostedEvents();
    // The queued notification has been delivered by now, so a missing browser means that the load
    // was put off and not merely that it was never asked for.
    EXPECT_FALSE(page->findChild<QTextBrowser*>(QStringLiteral("webView"))) << "loaded before the first paint";

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return page->findChild<QTextBrowser*>(QStringLiteral("webView")) != nullptr; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsFallback(*page); }, 10000));
}

TEST_F(ZRMarketingViewControllerTests, TheAddressIsMadeFromRegionVersionAndSegment)
{
    // Each row gives one version and segment with the full address they must produce.
    struct Case {
        QString version;
        std::optional<QString> segment;
        QString expected; // empty: the fallback page
    };
    const QString content = QStringLiteral("https://cdn.example.org/");
    // The version gives its first two non-empty parts joined by a hyphen: "4.2.1" and "4..2" both
    // become "4-2", while "4" adds no folder. Segments are lowercased and underscores become
    // hyphens, so "A_B" gives "a-b", but higher education has the fixed name "higher-ed" in either
    // case. Other characters are dropped, so "../../x?y#z" leaves "xyz" and "../" leaves nothing,
    // which means no address.
    const QList<Case> cases{
        {QStringLiteral("4.2.1"), QStringLiteral("HIGHER_EDUCATION"),
         content + QStringLiteral("html/velamax/4-2/higher-ed/index.html")},
        {QStringLiteral("4.2.1"), QStringLiteral("Higher_Education"),
         content + QStringLiteral("html/velamax/4-2/higher-ed/index.html")},
        {QStringLiteral("4.2.1"), QStringLiteral("A_B"), content + QStringLiteral("html/velamax/4-2/a-b/index.html")},
        {QStringLiteral("4"), QStringLiteral("K12"), content + QStringLiteral("html/velamax/k12/index.html")},
        {QStringLiteral("4..2"), QStringLiteral("K12"), content + QStringLiteral("html/velamax/4-2/k12/index.html")},
        // Nothing of a segment can climb out of its folder or into the query.
        {QStringLiteral("4.2"), QStringLiteral("../../x?y#z"),
         content + QStringLiteral("html/velamax/4-2/xyz/index.html")},
        {QStringLiteral("4.2"), QStringLiteral("../"), {}},
        {QStringLiteral("4.2"), QString(), {}},
        {QStringLiteral("4.2"), std::nullopt, {}},
    };
    for (const Case& entry : cases) {
        const std::optional<QUrl> address =
            ZRMarketingViewController::marketingPageAddress(content, entry.version, entry.segment);
        // A missing address is compared as an empty string, matching the rows that expect the
        // fallback.
        EXPECT_EQ(address ? address->toString() : QString(), entry.expected)
            << entry.segment.value_or(QStringLiteral("none")).toStdString();
    }
    // Version and segment are usable here, so the missing content address alone must prevent a
    // result.
    EXPECT_FALSE(
        ZRMarketingViewController::marketingPageAddress(QString(), QStringLiteral("4.2"), QStringLiteral("K12")));
}

TEST_F(ZRMarketingViewControllerTests, TheEndOfAutomaticSignInLoadsThePageFromTheContentServer)
{
    ContentServer server;
    m_account.setUserAccount(std::make_shared<Account>(QStringLiteral("HIGHER_EDUCATION")));
    const auto page = makePage(server.address());
    // Set up before the post, so that the signal cannot be missed.
    QSignalSpy shown(page.get(), &ZRMarketingViewController::pageShown);
    m_center.post(kNotificationUserAutoSignedIn, ZRSignInInfo{});

    ASSERT_TRUE(shown.wait(10000));
    // One path in the list also shows that the page was requested only once.
    EXPECT_EQ(server.paths, QStringList{QStringLiteral("/html/velamax/4-2/higher-ed/index.html")});
    EXPECT_TRUE(page->webView()->toPlainText().contains(QStringLiteral("From the content server")));
}

TEST_F(ZRMarketingViewControllerTests, AnythingButAnAnswerOf200ShowsTheFallbackPage)
{
    // The redirect is sent without a target, and it counts as a failure just like the two error
    // codes.
    for (const int status : {404, 500, 301}) {
        ContentServer server;
        server.status = status;
        m_account.setUserAccount(std::make_shared<Account>(QStringLiteral("K12")));
        const auto page = makePage(server.address());
        QSignalSpy shown(page.get(), &ZRMarketingViewController::pageShown);
        // Called directly, so the result depends on the answer alone and not on sign-in
        // notifications.
        page->loadMarketingPage();
        ASSERT_TRUE(shown.wait(10000)) << status;
        EXPECT_TRUE(showsFallback(*page)) << status;
    }
}

TEST_F(ZRMarketingViewControllerTests, AServerThatDoesNotAnswerGivesTheFallbackAfterThreeSeconds)
{
    ContentServer server;
    // The server accepts the request but never answers, so the page's own limit has to end the
    // wait.
    server.status = 0;
    m_account.setUserAccount(std::make_shared<Account>(QStringLiteral("K12")));
    const auto page = makePage(server.address());
    QSignalSpy shown(page.get(), &ZRMarketingViewController::pageShown);
    QElapsedTimer timer;
    timer.start();
    page->loadMarketingPage();

    ASSERT_TRUE(shown.wait(10000));
    // The toolkit times transfers coarsely.
    EXPECT_GE(timer.elapsed(), 2500);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(showsFallback(*page));
}

TEST_F(ZRMarketingViewControllerTests, NobodySignedInOrNoRegionShowsTheFallbackAtOnce)
{
    const auto withoutAccount = makePage(QStringLiteral("https://cdn.example.org/"));
    // The content address is fine here, but no account is set, so there is no segment to build the
    // page address from.
    m_center.post(kNotificationAutoSignInNotAttempted);
    // One pass over the pending events is enough, because the fallback needs no network answer.
    QCoreApplication::processEvents();
    EXPECT_TRUE(showsFallback(*withoutAccount));

    m_account.setUserAccount(std::make_shared<Account>(QStringLiteral("K12")));
    // Now the account is there and the content address is missing, and sign-in ends with the
    // failure notification instead.
    const auto withoutRegion = makePage(QString());
    m_center.post(kNotificationAutoSignInFailed);
    QCoreApplication::processEvents();
    EXPECT_TRUE(showsFallback(*withoutRegion));
}

TEST_F(ZRMarketingViewControllerTests, LinksOpenOutsideAndThePageStaysAsItIs)
{
    const auto page = makePage(QString());
    page->loadDefaultPage();
    const QString before = page->webView()->toPlainText();
    // Emitting the signal stands in for a click on a link. The page must pass the address to
    // openURL and not load it into the browser.
    Q_EMIT page->webView()->anchorClicked(QUrl(QStringLiteral("https://www.example.org/more")));
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/more"))});
    EXPECT_EQ(page->webView()->toPlainText(), before);
}

TEST_F(ZRMarketingViewControllerTests, APageCannotReadFilesOfThisMachine)
{
    const auto page = makePage(QString());
    // An invalid QVariant means that the resource was not supplied. The first request names a
    // local file by its full address, the second by a bare relative name.
    EXPECT_FALSE(page->webView()
                     ->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(QStringLiteral("/etc/passwd")))
                     .isValid());
    EXPECT_FALSE(page->webView()->loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("passwd"))).isValid());
}

} // namespace
