#pragma once

#include "Foundation/TemporaryDirectory.h"
#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRLogger.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

// The process-wide cache of participant pictures by email, and the initials image for anyone
// without one. Pictures are files in the owner-only folder "HalcyraAvatarCache" of the
// user's temporary folder; the table of them lives as long as the process. Thread-safe.
class ZRAvatarService
{
public:
    explicit ZRAvatarService(ZRLoggerProtocol& logger = ZRLogger::sharedLogger(),
                             QString temporaryFolder = temporaryDirectory());
    ZRAvatarService(const ZRAvatarService&) = delete;
    ZRAvatarService& operator=(const ZRAvatarService&) = delete;

    static ZRAvatarService& sharedInstance();

    std::shared_ptr<ZRFileSystemProtocol> fileSystem() const;
    void setFileSystem(std::shared_ptr<ZRFileSystemProtocol> fileSystem);

    // Stores the picture for email, replacing (and deleting) an earlier one; without data the
    // entry is dropped. A picture that cannot be written leaves the table as it was.
    void cacheAvatar(const QString& email, const std::optional<QByteArray>& avatarData);
    // The cached picture, or the initials image when there is none or it cannot be read.
    QImage avatar(const QString& email, const QString& firstName, const QString& lastName) const;
    // The cached picture's file path.
    std::optional<QString> avatarURL(const QString& email) const;
    bool hasAvatar(const QString& email) const;

    // The letters of the initials image: the first character of each non-empty name, upper-cased.
    static QString initials(const QString& firstName, const QString& lastName);

private:
    static QImage userImage(const QString& firstName, const QString& lastName);

    QString cacheFolder() const;
    std::optional<QImage> cachedImage(const QString& email, const QString& path) const;

    ZRLoggerProtocol& m_logger;
    const QString m_temporaryFolder;
    mutable std::mutex m_mutex;
    std::shared_ptr<ZRFileSystemProtocol> m_fileSystem;
    QHash<QString, QString> m_avatarCache;
};
