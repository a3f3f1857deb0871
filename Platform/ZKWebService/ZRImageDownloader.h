#pragma once

#include "ZKWebService/ZRImageDownloaderProtocol.h"

#include <QObject>

#include <chrono>

class QNetworkAccessManager;

// Downloads over HTTP with Qt Network, following redirects only within the same origin. A
// request that takes longer than the time-out, or whose reply grows beyond the size limit,
// fails. Use it on one thread with an event loop (the main thread); completions run there.
class ZRImageDownloader final : public QObject, public ZRImageDownloaderProtocol
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};
    static constexpr qint64 kDefaultMaximumBytes = 1024 * 1024;

    explicit ZRImageDownloader(std::chrono::milliseconds timeout = kDefaultTimeout,
                               qint64 maximumBytes = kDefaultMaximumBytes, QObject* parent = nullptr);
    ~ZRImageDownloader() override;

    static ZRImageDownloader& sharedInstance();

    void loadData(const QUrl& url, Completion completion) override;

private:
    QNetworkAccessManager* m_network;
    const qint64 m_maximumBytes;
};
