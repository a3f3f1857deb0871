#include "ZRFileSystem.h"

#include "PrivateDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::shared_ptr<ZRFileSystem> ZRFileSystem::sharedFileSystem()
{
    static const auto fileSystem = std::make_shared<ZRFileSystem>();
    return fileSystem;
}

bool ZRFileSystem::createDirectory(const QString& path, bool withIntermediateDirectories, ZRDirectoryAccess access)
{
    if (path.isEmpty())
        return false;
    const QString parent = QFileInfo(path).absolutePath();
    if (withIntermediateDirectories && !QDir().mkpath(parent))
        return false;
    if (access == ZRDirectoryAccess::ownerOnly)
        return makePrivateDirectory(path);
    return QDir().mkdir(path) || QFileInfo(path).isDir();
}

bool ZRFileSystem::copyItem(const QString& source, const QString& destination)
{
    if (!QFileInfo(source).isFile())
        return false;
    if (QFileInfo::exists(destination) && !QFile::remove(destination))
        return false;
    return QFile::copy(source, destination);
}
