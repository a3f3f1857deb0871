#include "PrivateDirectory.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool makePrivateDirectory(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    if (::mkdir(nativePath.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;

    struct stat status {};
    if (::lstat(nativePath.constData(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    if ((status.st_mode & 07777) != S_IRWXU && ::chmod(nativePath.constData(), S_IRWXU) != 0)
        return false;
    return true;
}
