/*
 * Turns join addresses into QR images. The session's code is saved as a PNG under a fresh name in
 * the folder the constructor creates, and its path is returned with the join code. Once a caller
 * reports a path as used, the file reported before it is deleted. The region's code is drawn by
 * the same helper but stays in memory.
 */
#include "Helper/JoinQRCodeGenerator.h"

#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/QRGenerator.h"
#include "ZKPollingWindows/ZRJoinAddress.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QDir>
#include <QFile>

#include <mutex>

namespace {

const QString kSource = QStringLiteral("JoinQRCodeGenerator");

// Guards previousUsed, which all generators share because joinInfoQRCodeUsed is static.
std::mutex usedMutex;
QString previousUsed;

} // namespace

JoinQRCodeGenerator::JoinQRCodeGenerator(ZRVelaPollingSession& pollingSession, const ZRSystemSettings& settings,
                                         ZRFileSystemProtocol& fileSystem, ZRLoggerProtocol& logger, QString rootPath)
    : m_pollingSession(pollingSession)
    , m_settings(settings)
    , m_fileSystem(fileSystem)
    , m_logger(logger)
    , m_rootPath(rootPath.isEmpty() ? ZRGlobalPaths::powerPoint2016JoinInfoImportImagesDirectory()
                                    : std::move(rootPath))
{
    m_fileSystem.createDirectory(m_rootPath, true);
}

std::optional<QImage> JoinQRCodeGenerator::qrImage(const QString& text)
{
    const QRCode::Color color{QColor(Qt::black), std::nullopt, QColor(Qt::white), std::nullopt};
    return QRGenerator::create(text, color, kSize, QRCode::Quality::medium);
}

JoinQRCodeGenerator::JoinQRCode JoinQRCodeGenerator::generateJoinInfoQRCodeURL()
{
    const ZRJoinInformation joinInformation = m_pollingSession.getJoinInformation();
    const QString text = ZRJoinAddress::qrCodeText(joinInformation, m_pollingSession.allowSimulated(), m_settings);
    const std::optional<QImage> image = qrImage(text);
    if (!image) {
        m_logger.log(QStringLiteral("Unable to make the join QR code"), kSource, ZRLogLevel::error);
        return {};
    }
    // The new UUID in each name keeps this image from overwriting one that an earlier call handed
    // out.
    const QString path = QDir(m_rootPath).filePath(stringWithNewUUID() + QLatin1String(kFileSuffix));
    if (!image->save(path, "PNG")) {
        m_logger.log(QStringLiteral("Unable to write the join QR code to ") + path, kSource, ZRLogLevel::error);
        // The join code is good without a picture, so only the path is left empty.
        return {std::nullopt, joinInformation.joinCode};
    }
    return {path, joinInformation.joinCode};
}

void JoinQRCodeGenerator::joinInfoQRCodeUsed(const QString& qrCodeUrl)
{
    const std::scoped_lock lock(usedMutex);
    // A file reported twice in a row must survive: after A, A, B, file A is removed only when B
    // arrives.
    if (qrCodeUrl == previousUsed)
        return;
    if (!previousUsed.isEmpty())
        QFile::remove(previousUsed);
    previousUsed = qrCodeUrl;
}

std::optional<QImage> JoinQRCodeGenerator::generateRegionSpecificQRCodeImage()
{
    return qrImage(QStringLiteral("https://%1").arg(ZRServerURLs::pollingDomain()));
}
