/*
 * Creates folders with mkdir and checks the last one through an open descriptor, which must be a
 * real folder owned by the effective user. Making a whole path creates the missing ancestors first
 * and then hands the target to the single-folder check.
 */
#include "Foundation/PrivateDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool makePrivateDirectory(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    if (::mkdir(nativePath.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;

    // Checked and tightened through one descriptor, so a link swapped in meanwhile is not followed.
    const int folder = ::open(nativePath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct stat status {};
    const bool owned = ::fstat(folder, &status) == 0 && status.st_uid == ::geteuid();
    // The mask covers the set-id and sticky bits too, so a folder at 01700 is also brought back to
    // 0700.
    const bool tight = owned && ((status.st_mode & 07777) == S_IRWXU || ::fchmod(folder, S_IRWXU) == 0);
    ::close(folder);
    return tight;
}

bool makePrivateDirectories(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // For /a/b/c/d with only /a present, the walk meets /a/b/c and then /a/b; prepending puts /a/b
    // first, the order mkdir needs.
    for (QString folder = QFileInfo(target).path(); !QFileInfo::exists(folder); folder = QFileInfo(folder).path()) {
        missing.prepend(folder);
        if (QFileInfo(folder).isRoot())
            break;
    }
    for (const QString& folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
    }
    return makePrivateDirectory(target);
}
