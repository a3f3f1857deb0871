/*
 * Returns the per-user folder when it can be made private, else a random one remembered per base.
 * The result is empty when neither can be made.
 */
#include "Foundation/TemporaryDirectory.h"

#include "Foundation/PrivateDirectory.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace {

QString userFolderName()
{
    return QStringLiteral("Halcyra-") + QString::number(::geteuid());
}

// mkdtemp makes the folder 0700 under a name nobody else can have chosen first.
QString makeUniqueDirectory(const QString& base)
{
    QByteArray pattern = QFile::encodeName(base + u'/' + userFolderName() + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    return QFile::decodeName(pattern);
}

} // namespace

QString temporaryDirectory()
{
    return temporaryDirectory(QDir::tempPath());
}

QString temporaryDirectory(const QString& base)
{
    QString path = base + u'/' + userFolderName();
    if (makePrivateDirectory(path))
        return path;

    static std::mutex mutex;
    static QHash<QString, QString> fallbacks;
    const std::lock_guard lock(mutex);
    QString& fallback = fallbacks[base];
    // The remembered folder is checked again on each call that gets here and replaced when it no
    // longer passes. A failed attempt stores an empty path, so the next such call tries again.
    if (fallback.isEmpty() || !makePrivateDirectory(fallback))
        fallback = makeUniqueDirectory(base);
    return fallback;
}
