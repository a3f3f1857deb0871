#include "ZKDataObjects/ZRFileSystem.h"

#include "Foundation/PrivateDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::shared_ptr<ZRFileSystem> ZRFileSystem::sharedFileSystem()
{
    static const auto fileSystem = std::make_shared<ZRFileSystem>();
    return fileSystem;
}

bool ZRFileSystem::createDirectory(const QString& path, bool withIntermediateDirectories, ZRDirectoryAccess access)
{
    if (path.isEmpty())
        return false;
    if (access == ZRDirectoryAccess::ownerOnly)
        return withIntermediateDirectories ? makePrivateDirectories(path) : makePrivateDirectory(path);
    const QString parent = QFileInfo(path).absolutePath();
    if (withIntermediateDirectories && !QDir().mkpath(parent))
        return false;
    return QDir().mkdir(path) || QFileInfo(path).isDir();
}

bool ZRFileSystem::copyItem(const QString& source, const QString& destination)
{
    // Written beside the destination and renamed over it, so the replacement is atomic even
    // when another process copies to the same place.
    QFile input(source);
    if (!QFileInfo(source).isFile() || !input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(destination);
    // Owner-only before it is renamed to its name, also where it replaces a wider file.
    if (!output.open(QIODevice::WriteOnly) || !output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    char chunk[64 * 1024];
    for (qint64 count = 0; (count = input.read(chunk, sizeof chunk)) > 0;) {
        if (output.write(chunk, count) != count)
            return false;
    }
    return input.error() == QFileDevice::NoError && output.commit();
}

bool ZRFileSystem::clearDirectory(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir folder(path);
    if (!folder.exists())
        return makePrivateDirectories(path);
    bool cleared = true;
    // Links are removed, never followed.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            cleared = QDir(entry.filePath()).removeRecursively() && cleared;
        else
            cleared = QFile::remove(entry.filePath()) && cleared;
    }
    return cleared;
}
