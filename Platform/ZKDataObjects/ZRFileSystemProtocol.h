#pragma once

#include <QString>

// Who may use a folder the file system makes.
enum class ZRDirectoryAccess {
    standard = 0, // the process's default permissions
    ownerOnly = 1, // 0700; an existing folder must be this user's and is tightened
};

// Folder and file operations of the data model.
class ZRFileSystemProtocol
{
public:
    virtual ~ZRFileSystemProtocol() = default;

    // True when the folder exists afterwards.
    virtual bool createDirectory(const QString& path, bool withIntermediateDirectories,
                                 ZRDirectoryAccess access = ZRDirectoryAccess::standard) = 0;
    // Copies a file, replacing one already at the destination; true when the owner-only (0600)
    // copy is there.
    virtual bool copyItem(const QString& source, const QString& destination) = 0;
    // Removes everything inside the folder and keeps the folder; a missing folder is made owner-only. True
    // when the folder is there and empty afterwards.
    virtual bool clearDirectory(const QString& path) = 0;
};
