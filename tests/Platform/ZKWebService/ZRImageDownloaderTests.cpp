/*
 * Checks the image downloader against small HTTP servers on the loopback address, so no outside
 * network is needed. Each server sends a fixed body or stays silent, and load() starts a download
 * and runs the event loop until the callback has come. Test and servers share one thread, so a
 * server can only answer while that loop is running.
 */
#include "ZKWebService/ZRImageDownloader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// Answers every request on a loopback port with one canned reply, or with nothing.
class CannedHttpServer
{
public:
    // No port is given, so the system picks a free one and url() reads it back. The handler
    // captures body by value, because the argument may be a temporary that is gone by the time a
    // client connects.
    explicit CannedHttpServer(const std::optional<QByteArray>& body)
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, body] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
                socket->readAll();
                // Without a body the connection stays open and unanswered, which leaves the
                // downloader to run into its timeout.
                if (!body)
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                              + QByteArray::number(body->size()) + "\r\nConnection: close\r\n\r\n" + *body);
                // The socket still sends what is buffered before it closes, so the reply is not
                // cut short.
                socket->disconnectFromHost();
            });
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/image.png").arg(server.serverPort())); }

    QTcpServer server;
};

struct Result {
    bool done = false;
    std::optional<QByteArray> data;
    std::optional<QString> error;
};

// Returns once the callback has run, or after 10 seconds with done still false.
Result load(ZRImageDownloader& downloader, const QUrl& url)
{
    Result result;
    int calls = 0;
    downloader.loadData(url, [&](std::optional<QByteArray> data, std::optional<QString> error) {
        ++calls;
        result = {true, std::move(data), std::move(error)};
    });
    QElapsedTimer timer;
    timer.start();
    while (!result.done && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more pass, so that a second callback for the same load would be counted before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    return result;
}

TEST(ZRImageDownloaderTests, DeliversSmallRepliesAndFailsLargeSilentOrUnreachableOnes)
{
    // The silent server's load ends through this limit of 500 ms, well within the 10 seconds that
    // load() waits.
    ZRImageDownloader downloader(std::chrono::milliseconds(500));

    CannedHttpServer small(QByteArray(1000, 'x'));
    const Result smallResult = load(downloader, small.url());
    ASSERT_TRUE(smallResult.data);
    EXPECT_EQ(smallResult.data->size(), 1000);
    EXPECT_FALSE(smallResult.error);

    // 2 MiB, or 2097152 bytes, has to end in an error without data, while the 1000 bytes above are
    // delivered.
    CannedHttpServer large(QByteArray(2 * 1024 * 1024, 'x'));
    const Result largeResult = load(downloader, large.url());
    EXPECT_FALSE(largeResult.data);
    EXPECT_TRUE(largeResult.error);

    CannedHttpServer silent(std::nullopt);
    const Result silentResult = load(downloader, silent.url());
    EXPECT_TRUE(silentResult.done);
    EXPECT_FALSE(silentResult.data);
    EXPECT_TRUE(silentResult.error);

    // Listening yields a port that was free; closing it again leaves an address where nothing
    // accepts the connection.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QUrl unreachable(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    closed.close();
    const Result unreachableResult = load(downloader, unreachable);
    EXPECT_FALSE(unreachableResult.data);
    EXPECT_TRUE(unreachableResult.error);
}

} // namespace
