#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Fetches the data at a web address. The completion runs once, with the data or an error.
class ZRImageDownloaderProtocol
{
public:
    using Completion = std::function<void(std::optional<QByteArray> data, std::optional<QString> error)>;

    virtual ~ZRImageDownloaderProtocol() = default;

    virtual void loadData(const QUrl& url, Completion completion) = 0;
};
