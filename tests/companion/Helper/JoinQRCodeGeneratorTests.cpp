/*
 * Generates join QR codes and reads them back with a decoder, so the checks concern the address a
 * phone would see rather than pixels. File tests use a generator that writes PNG files into a
 * folder of the fixture, for a live and for a simulated session. A written file is not removed
 * when the next one is made, but when the next one is reported as used. The last test covers the
 * region image, which is made without a session or a file.
 */
#include "Helper/JoinQRCodeGenerator.h"
#include "SessionTestFixture.h"
#include "ZKPollingWindows/ZRJoinAddress.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/QRCodeReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

class JoinQRCodeGeneratorTest : public SessionTestFixture
{
protected:
    QString imagesFolder() const { return folder.filePath(QStringLiteral("JoinInfoImportImages")); }
    // An empty root selects the default images folder; the failure test passes a path that cannot
    // serve as a folder.
    JoinQRCodeGenerator generator(const QString& root = {})
    {
        return JoinQRCodeGenerator(*session, settings.systemSettings(), *fileSystem, logger,
                                   root.isEmpty() ? imagesFolder() : root);
    }
    static std::optional<QString> decodedFile(const QString& path)
    {
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "png");
        // The white border supplies the quiet zone that QR readers need around a code.
        return readQRCode(paddedWithWhite(reader.read(), 40));
    }
};

TEST_F(JoinQRCodeGeneratorTest, LiveSessionFileCarriesTheJoinAddress)
{
    JoinQRCodeGenerator maker = generator();
    // The folder has to exist as soon as the generator is constructed, before any code is
    // requested.
    EXPECT_TRUE(QFileInfo(imagesFolder()).isDir());
    const JoinQRCodeGenerator::JoinQRCode code = maker.generateJoinInfoQRCodeURL();
    ASSERT_TRUE(code.qrCodeUrl);
    EXPECT_EQ(QFileInfo(*code.qrCodeUrl).absolutePath(), QFileInfo(imagesFolder()).absoluteFilePath());
    EXPECT_TRUE(code.qrCodeUrl->endsWith(QStringLiteral("_JoinQR.png")));
    EXPECT_EQ(decodedFile(*code.qrCodeUrl),
              ZRJoinAddress::joinAddress(ZRServerURLs::shortCutServer(), session->getJoinInformation()));
    EXPECT_EQ(code.joinCode, session->getJoinInformation().joinCode);
}

TEST_F(JoinQRCodeGeneratorTest, SimulatedSessionCarriesThePublicAddressAndTheJoinCode)
{
    session->setAllowSimulated(true);
    simulated.start();
    // The generator is a temporary and is gone after this statement, so the file must outlive it
    // to be decoded below.
    const JoinQRCodeGenerator::JoinQRCode code = generator().generateJoinInfoQRCodeURL();
    ASSERT_TRUE(code.qrCodeUrl);
    EXPECT_EQ(decodedFile(*code.qrCodeUrl), settings.systemSettings().simulatedPollingJoinAddress());
    EXPECT_EQ(code.joinCode, QStringLiteral("DEMO24"));
}

TEST_F(JoinQRCodeGeneratorTest, EachFileReplacesThePreviousOneOnceItsMacroHasRun)
{
    JoinQRCodeGenerator maker = generator();
    const QString first = *maker.generateJoinInfoQRCodeURL().qrCodeUrl;
    const QString second = *maker.generateJoinInfoQRCodeURL().qrCodeUrl;
    EXPECT_NE(first, second);
    // Generating the second file must leave the first alone, as its macro may not have run yet.
    EXPECT_TRUE(QFile::exists(first));
    JoinQRCodeGenerator::joinInfoQRCodeUsed(first);
    EXPECT_TRUE(QFile::exists(first));
    // Reporting the second file as used is what removes the first. Repeating the report further
    // down must not delete the second file itself.
    JoinQRCodeGenerator::joinInfoQRCodeUsed(second);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    JoinQRCodeGenerator::joinInfoQRCodeUsed(second);
    EXPECT_TRUE(QFile::exists(second));
}

TEST_F(JoinQRCodeGeneratorTest, AnImageThatCannotBeWrittenGivesNoPathAndAnErrorLine)
{
    // A file where the folder should be.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const JoinQRCodeGenerator::JoinQRCode code = generator(blocked).generateJoinInfoQRCodeURL();
    EXPECT_FALSE(code.qrCodeUrl);
    const QList<RecordingLogger::Entry> lines = logger.entries();
    // Searches all entries instead of checking the last, so other log lines around the error do
    // not matter. The message must name the blocked path and have the error level.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const RecordingLogger::Entry& line) {
        return line.message.startsWith(QStringLiteral("Unable to write the join QR code to ") + blocked)
            && line.level == ZRLogLevel::error;
    }));
}

// A plain TEST is enough because the function is static and needs none of the fixture's session
// state.
TEST(JoinQRCodeGeneratorRegionTests, RegionImageCarriesThePollingDomain)
{
    const std::optional<QImage> image = JoinQRCodeGenerator::generateRegionSpecificQRCodeImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 400);
    EXPECT_EQ(readQRCode(paddedWithWhite(*image, 40)), QStringLiteral("https://") + ZRServerURLs::pollingDomain());
}

} // namespace
