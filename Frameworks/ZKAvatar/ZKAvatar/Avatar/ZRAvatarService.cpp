/*
 * Keeps avatar pictures as files with an email-to-path table in memory, and draws a disc with
 * initials when no picture can be shown. cacheAvatar writes the bytes to a new file first and only
 * then points the table at it; avatar looks the path up, decodes the file and falls back to
 * userImage. One mutex guards both the table and the file system pointer. It is held just for
 * those short accesses, while reading, writing and drawing run outside it.
 */
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"

#include "ZKDataObjects/ZRFileSystem.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QTextBoundaryFinder>

namespace {

const QString kSource = QStringLiteral("ZRAvatarService");
constexpr int kImageSide = 48;
constexpr int kFontSize = 16;

// Takes a whole grapheme cluster instead of one UTF-16 unit, so an accented letter or a surrogate
// pair is not cut in half. For "e" followed by U+0301, end is 2 and both units are returned.
QString firstCharacter(const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = graphemes.toNextBoundary();
    // toNextBoundary gives -1 when there is no further boundary, as in an empty text; the text is
    // then returned whole.
    return text.left(end > 0 ? end : text.size());
}

} // namespace

ZRAvatarService::ZRAvatarService(ZRLoggerProtocol& logger, QString temporaryFolder)
    : m_logger(logger)
    , m_temporaryFolder(std::move(temporaryFolder))
    , m_fileSystem(std::make_shared<ZRFileSystem>())
{
}

ZRAvatarService& ZRAvatarService::sharedInstance()
{
    // Built on the first call with the default logger and folder; C++ makes this initialisation
    // thread-safe.
    static ZRAvatarService service;
    return service;
}

std::shared_ptr<ZRFileSystemProtocol> ZRAvatarService::fileSystem() const
{
    // The caller gets its own shared pointer, so its file system stays alive even if setFileSystem
    // swaps it meanwhile.
    const std::lock_guard lock(m_mutex);
    return m_fileSystem;
}

void ZRAvatarService::setFileSystem(std::shared_ptr<ZRFileSystemProtocol> fileSystem)
{
    const std::lock_guard lock(m_mutex);
    m_fileSystem = std::move(fileSystem);
}

void ZRAvatarService::cacheAvatar(const QString& email, const std::optional<QByteArray>& avatarData)
{
    // Only a missing value drops the entry; an empty byte array is stored like any other data.
    if (!avatarData) {
        const std::lock_guard lock(m_mutex);
        m_avatarCache.remove(email);
        return;
    }

    const QString folder = cacheFolder();
    // A null file system, which setFileSystem accepts, is treated like a folder that could not be
    // made private: nothing is written.
    const auto files = fileSystem();
    if (!files || !files->createDirectory(folder, true, ZRDirectoryAccess::ownerOnly)) {
        // Never write into a folder that is a link, another user's, or open to others.
        m_logger.log(QStringLiteral("Error saving avatar for user ") + email
                         + QStringLiteral(": the cache folder is not a private folder"),
                     kSource, ZRLogLevel::error);
        return;
    }
    // A fresh name for each write leaves the earlier picture's file intact until the table points
    // at the new one.
    const QString path = folder + u'/' + stringWithNewUUID();

    QSaveFile file(path);
    // QSaveFile collects the bytes in a temporary file and commit moves it to path. The && order
    // lets commit run only after a complete write, so a short or failed one leaves no partial
    // picture at path.
    if (!file.open(QIODevice::WriteOnly) || file.write(*avatarData) != avatarData->size() || !file.commit()) {
        m_logger.log(QStringLiteral("Error saving avatar for user ") + email + QStringLiteral(": ")
                         + file.errorString(),
                     kSource, ZRLogLevel::error);
        return;
    }

    QString replaced;
    {
        // Reading the old path and storing the new one under one lock means that two calls for the
        // same email never get the same old path, so neither deletes the other's current file
        // unnoticed by the table.
        const std::lock_guard lock(m_mutex);
        replaced = m_avatarCache.value(email);
        m_avatarCache.insert(email, path);
    }
    // The old path is empty for an email that had no entry. The file is deleted after the table
    // has moved on and the lock is released.
    if (!replaced.isEmpty())
        QFile::remove(replaced);
}

QImage ZRAvatarService::avatar(const QString& email, const QString& firstName, const QString& lastName) const
{
    // The lock is already released when the file is read, so a picture replaced in between counts
    // as unreadable and the initials are drawn.
    if (const std::optional<QString> path = avatarURL(email)) {
        if (std::optional<QImage> image = cachedImage(email, *path))
            return *image;
    }
    return userImage(firstName, lastName);
}

std::optional<QString> ZRAvatarService::avatarURL(const QString& email) const
{
    // The path is copied into the result before the lock is released, so the iterator is never
    // used while another thread changes the table.
    const std::lock_guard lock(m_mutex);
    const auto found = m_avatarCache.constFind(email);
    if (found == m_avatarCache.cend())
        return std::nullopt;
    return *found;
}

bool ZRAvatarService::hasAvatar(const QString& email) const
{
    const std::lock_guard lock(m_mutex);
    return m_avatarCache.contains(email);
}

QString ZRAvatarService::initials(const QString& firstName, const QString& lastName)
{
    // "Ada" and "Lovelace" give "AL", and two empty names give an empty text. Upper-casing can
    // lengthen a character: "ß" becomes "SS".
    QString letters;
    if (!firstName.isEmpty())
        letters += firstCharacter(firstName).toUpper();
    if (!lastName.isEmpty())
        letters += firstCharacter(lastName).toUpper();
    return letters;
}

QImage ZRAvatarService::userImage(const QString& firstName, const QString& lastName)
{
    QImage image(kImageSide, kImageSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first; the corners outside the disc
    // stay transparent.
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ZRNamedColors::customGray5());
    painter.drawEllipse(QRectF(0, 0, kImageSide, kImageSide));

    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A size in pixels keeps the letters in proportion to the fixed image side, whatever the
    // screen resolution.
    font.setPixelSize(kFontSize);
    const QString text = initials(firstName, lastName);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.height();
    const qreal centre = kImageSide / 2.0;
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The rectangle has the measured size of the text, centred on 24: a text 22 wide and 19 high
    // starts at x = 13, y = 14.5.
    painter.drawText(QRectF(centre - width / 2, centre - height / 2, width, height), Qt::AlignCenter, text);
    return image;
}

QString ZRAvatarService::cacheFolder() const
{
    return m_temporaryFolder + QStringLiteral("/HalcyraAvatarCache");
}

std::optional<QImage> ZRAvatarService::cachedImage(const QString& email, const QString& path) const
{
    const QString failure = QStringLiteral("Error loading avatar for user ") + email + QStringLiteral(": ");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_logger.log(failure + file.errorString(), kSource, ZRLogLevel::error);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // The buffer refers to bytes and the reader to the buffer, so they must be declared in this
    // order. The reader tells the format from the content, as cacheAvatar adds no extension to the
    // file name.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull()) {
        m_logger.log(failure + reader.errorString(), kSource, ZRLogLevel::error);
        return std::nullopt;
    }
    return image;
}
