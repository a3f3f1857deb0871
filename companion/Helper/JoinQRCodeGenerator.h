#pragma once

#include <QImage>
#include <QString>

#include <optional>

class ZRFileSystemProtocol;
class ZRLoggerProtocol;
class ZRSystemSettings;
class ZRVelaPollingSession;

// QR codes for join-information slides: the session's join address written to a PNG file that
// the add-in places on join slides, and the region's join web address kept in memory.
class JoinQRCodeGenerator
{
public:
    struct JoinQRCode {
        std::optional<QString> qrCodeUrl;
        std::optional<QString> joinCode;
    };

    static constexpr double kSize = 400;
    static constexpr auto kFileSuffix = "_JoinQR.png";

    // Creates rootPath (by default the folder of join-information images PowerPoint imports).
    JoinQRCodeGenerator(ZRVelaPollingSession& pollingSession, const ZRSystemSettings& settings,
                        ZRFileSystemProtocol& fileSystem, ZRLoggerProtocol& logger, QString rootPath = {});

    QString rootPath() const { return m_rootPath; }

    // Writes a new file of the session's join QR code. No path when the image cannot be made or
    // written; no join code either when it cannot be made.
    JoinQRCode generateJoinInfoQRCodeURL();
    // Once the macro that placed the file has run: removes the previous file of its kind.
    static void joinInfoQRCodeUsed(const QString& qrCodeUrl);
    // The region's join web address; no file.
    static std::optional<QImage> generateRegionSpecificQRCodeImage();

private:
    static std::optional<QImage> qrImage(const QString& text);

    ZRVelaPollingSession& m_pollingSession;
    const ZRSystemSettings& m_settings;
    ZRFileSystemProtocol& m_fileSystem;
    ZRLoggerProtocol& m_logger;
    QString m_rootPath;
};
