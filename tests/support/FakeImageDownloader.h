#pragma once

#include "ZKWebService/ZRImageDownloaderProtocol.h"

#include <QHash>
#include <QStringList>
#include <QUrl>

// Answers downloads at once, on the calling thread, from the bodies a test gives by address; any
// other address fails. Records the addresses asked for.
class FakeImageDownloader final : public ZRImageDownloaderProtocol
{
public:
    void setBody(const QUrl& url, const QByteArray& body) { m_bodies.insert(url, body); }
    const QList<QUrl>& requests() const { return m_requests; }

    void loadData(const QUrl& url, Completion completion) override
    {
        m_requests.append(url);
        if (m_bodies.contains(url))
            completion(m_bodies.value(url), std::nullopt);
        else
            completion(std::nullopt, QStringLiteral("not found"));
    }

private:
    QHash<QUrl, QByteArray> m_bodies;
    QList<QUrl> m_requests;
};
