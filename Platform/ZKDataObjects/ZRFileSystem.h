/*
 * Implements the protocol on Qt's file classes without any members of its own, so one shared
 * instance can serve its callers.
 */
#pragma once

#include "ZKDataObjects/ZRFileSystemProtocol.h"

#include <memory>

// The file system on local disk.
class ZRFileSystem final : public ZRFileSystemProtocol
{
public:
    static std::shared_ptr<ZRFileSystem> sharedFileSystem();

    // The default is repeated because default arguments follow the static type of the caller's
    // pointer.
    bool createDirectory(const QString& path, bool withIntermediateDirectories,
                         ZRDirectoryAccess access = ZRDirectoryAccess::standard) override;
    bool copyItem(const QString& source, const QString& destination) override;
    bool clearDirectory(const QString& path) override;
};
