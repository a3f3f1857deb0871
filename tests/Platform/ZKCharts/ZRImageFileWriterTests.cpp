/*
 * Writes tiny images with the file writer and checks the name, contents and permissions of the
 * result, then the cases in which no path may be returned. Each test works in its own temporary
 * folder.
 */
#include "ZKCharts/ZRImageFileWriter.h"
#include "support/ScopedUmask.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QImage smallImage()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    return image;
}

// Gives the permission bits, including the special ones, of the path itself, as lstat does not
// follow links. The structure starts zeroed, so a path that cannot be read gives 0, which matches
// none of the expected modes.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST(ZRImageFileWriterTests, WritesAPngWithANewUuidNameIntoAFolderItCreates)
{
    // Under this umask, ordinary creation would give folders 0755 and files 0644. The stricter
    // 0700 and 0600 expected below must therefore come from the writer itself.
    const ScopedUmask umask(022);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("one/two"));
    const auto first = ZRImageFileWriter::writePng(smallImage(), folder);
    const auto second = ZRImageFileWriter::writePng(smallImage(), folder);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(QFileInfo(*first).absolutePath(), QDir(folder).absolutePath());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.png$"))
            .match(QFileInfo(*first).fileName())
            .hasMatch())
        << first->toStdString();
    const QImage read(*first);
    EXPECT_EQ(read.size(), QSize(6, 4));
    EXPECT_EQ(read.pixelColor(2, 2), QColor(10, 20, 30));
    // Both levels were missing, so the parent folder needs the same private mode as the last one.
    EXPECT_EQ(modeOf(root.filePath(QStringLiteral("one"))), mode_t(0700));
    EXPECT_EQ(modeOf(folder), mode_t(0700));
    EXPECT_EQ(modeOf(*first), mode_t(0600));
}

TEST(ZRImageFileWriterTests, NothingWrittenGivesNoPath)
{
    QTemporaryDir root;
    // A regular file stands where a folder is needed, so "file/inside" cannot be created whoever
    // runs the test.
    QFile blocker(root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(ZRImageFileWriter::writePng(QImage(), root.path()));
    EXPECT_FALSE(ZRImageFileWriter::writePng(smallImage(), QString()));
    EXPECT_FALSE(ZRImageFileWriter::writePng(smallImage(), blocker.fileName() + QStringLiteral("/inside")));
    // After the three failures the folder must list nothing but the blocking file.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("file")});
}

} // namespace
