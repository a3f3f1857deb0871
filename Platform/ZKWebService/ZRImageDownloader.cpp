/*
 * Fetches a URL asynchronously and reports either its bytes or an error text. A progress handler
 * stops oversized replies early; the finished handler is the single place where the completion is
 * called, whatever ended the transfer. The two share a flag that tells a size stop from other
 * failures.
 */
#include "ZKWebService/ZRImageDownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

ZRImageDownloader::ZRImageDownloader(std::chrono::milliseconds timeout, qint64 maximumBytes, QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_maximumBytes(maximumBytes)
{
    // Qt applies this limit to inactivity: it aborts when no bytes move for that long, so a slow
    // but steady transfer can last longer.
    m_network->setTransferTimeout(int(timeout.count()));
    m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

ZRImageDownloader::~ZRImageDownloader() = default;

ZRImageDownloader& ZRImageDownloader::sharedInstance()
{
    static ZRImageDownloader downloader;
    return downloader;
}

void ZRImageDownloader::loadData(const QUrl& url, Completion completion)
{
    QNetworkReply* reply = m_network->get(QNetworkRequest(url));
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply, tooLarge](qint64 received, qint64) {
        if (received > m_maximumBytes && !*tooLarge) {
            *tooLarge = true;
            // The flag must be set first, because abort() emits finished at once and that handler
            // reads it.
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, tooLarge, completion = std::move(completion)] {
        reply->deleteLater();
        // Tested before error(), since an aborted reply also reports an error and would show a
        // generic cancellation text.
        if (*tooLarge) {
            completion(std::nullopt, QStringLiteral("The reply is larger than %1 bytes").arg(m_maximumBytes));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            completion(std::nullopt, reply->errorString());
            return;
        }
        const QByteArray data = reply->readAll();
        // Checks the bytes actually read, whatever progress was reported. A reply of exactly the
        // limit passes: with 1048576 allowed, 1048577 is the first size refused.
        if (data.size() > m_maximumBytes) {
            completion(std::nullopt, QStringLiteral("The reply is larger than %1 bytes").arg(m_maximumBytes));
            return;
        }
        completion(data, std::nullopt);
    });
}
