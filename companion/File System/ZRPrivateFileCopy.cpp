/*
 * Copies a file by writing its contents to a temporary file beside the destination and renaming
 * that into place, so a reader of the destination sees either the old contents or the complete new
 * ones.
 */
#include "File System/ZRPrivateFileCopy.h"

#include "ZKDataObjects/ZRStringFunctions.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A write may accept only part of the data, so the loop continues from the bytes already written.
// An interrupted call is retried; a result of zero counts as failure, which avoids looping
// forever.
bool writeAll(int descriptor, const QByteArray& data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t count =
            ::write(descriptor, data.constData() + written, static_cast<size_t>(data.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

} // namespace

bool copyFileReplacing(const QString& source, const QString& destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = input.readAll();
    // An empty result could mean an empty file or a failed read; only the error state tells them
    // apart.
    if (input.error() != QFileDevice::NoError)
        return false;

    // The temporary file shares the destination's directory because rename cannot cross file
    // systems.
    const QByteArray temporary = QFile::encodeName(QFileInfo(destination).absolutePath() + QStringLiteral("/.")
                                                   + QFileInfo(destination).fileName() + u'.' + stringWithNewUUID());
    // O_EXCL refuses a name that already exists. The mode allows only the owner to read and write,
    // and the destination ends up with it whatever the source's permissions were.
    const int descriptor =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, data) && ::fsync(descriptor) == 0;
    // Closing is a separate statement so that the descriptor is released even when writing or
    // syncing failed.
    const bool closed = ::close(descriptor) == 0;
    // The rename comes last, after the data is synced; on an earlier failure the temporary file is
    // removed and the destination is left as it was.
    if (!written || !closed || ::rename(temporary.constData(), QFile::encodeName(destination).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}
