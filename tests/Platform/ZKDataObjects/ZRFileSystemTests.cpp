/*
 * Exercises the file system wrapper against real temporary folders: creating, clearing and
 * copying, with the permission bits read back through stat. Folders asked for as owner-only must
 * end up as 0700 and copies as 0600, whatever the umask would allow. The table-driven suite covers
 * the combinations of nesting and access, and the single tests cover parents made on the way,
 * existing targets, failures and copies racing for one destination.
 */
#include "ZKDataObjects/ZRFileSystem.h"
#include "support/ScopedUmask.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// One call of createDirectory and its expected outcome. The path is taken relative to a fresh
// temporary folder.
struct CreateDirectoryCase {
    const char* name;
    const char* relativePath;
    bool withIntermediateDirectories;
    ZRDirectoryAccess access;
    bool created;
    mode_t mode; // checked when not 0
    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name;
    // without it a failure would show the raw bytes of the struct.
    friend void PrintTo(const CreateDirectoryCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ZRFileSystemTests : public ::testing::TestWithParam<CreateDirectoryCase>
{};

TEST_P(ZRFileSystemTests, CreatesTheFolder)
{
    QTemporaryDir base;
    const QString path = base.path() + u'/' + QString::fromUtf8(GetParam().relativePath);

    ZRFileSystem fileSystem;
    EXPECT_EQ(fileSystem.createDirectory(path, GetParam().withIntermediateDirectories, GetParam().access),
              GetParam().created);
    // Also checks the refusals: where creation must fail, no folder may be left at the path.
    EXPECT_EQ(QFileInfo(path).isDir(), GetParam().created);
    if (GetParam().created && GetParam().mode != 0) {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        // The mask drops the file type and keeps the permission, set-id and sticky bits, so a
        // folder's 040700 becomes 0700.
        EXPECT_EQ(status.st_mode & 07777, GetParam().mode);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZRFileSystemTests,
    ::testing::Values(CreateDirectoryCase{"single", "a", false, ZRDirectoryAccess::standard, true, 0},
                      CreateDirectoryCase{"nested", "a/b/c", true, ZRDirectoryAccess::standard, true, 0},
                      CreateDirectoryCase{"missingParent", "a/b/c", false, ZRDirectoryAccess::standard, false, 0},
                      CreateDirectoryCase{"ownerOnly", "a/b", true, ZRDirectoryAccess::ownerOnly, true, 0700},
                      CreateDirectoryCase{"ownerOnlyMissingParent", "a/b", false, ZRDirectoryAccess::ownerOnly, false,
                                          0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZRFileSystemOwnerOnlyTests, MissingParentsAreMadeOwnerOnlyToo)
{
    // Under this umask an ordinary mkdir with 0777 gives 0755, so a result of 0700 shows that the
    // mode was asked for and not inherited from a strict environment.
    const ScopedUmask umask(022);
    QTemporaryDir base;
    ZRFileSystem fileSystem;

    ASSERT_TRUE(fileSystem.createDirectory(base.filePath(QStringLiteral("a/b")), true, ZRDirectoryAccess::ownerOnly));

    // Looks at the parent "a", not the requested folder, because the parent was made only as a
    // by-product.
    struct stat status {};
    ::stat(QFile::encodeName(base.filePath(QStringLiteral("a"))).constData(), &status);
    EXPECT_EQ(status.st_mode & 07777, mode_t(0700));
}

TEST(ZRFileSystemOwnerOnlyTests, ClearingAMissingFolderMakesItAndItsParentsOwnerOnly)
{
    const ScopedUmask umask(022);
    QTemporaryDir base;
    ZRFileSystem fileSystem;

    // Nothing exists below the base yet, so clearing has to create both levels and still report
    // success.
    ASSERT_TRUE(fileSystem.clearDirectory(base.filePath(QStringLiteral("data/HotspotImages"))));

    for (const QString& folder : {QStringLiteral("data"), QStringLiteral("data/HotspotImages")}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(base.filePath(folder)).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode_t(0700)) << folder.toStdString();
    }
}

TEST(ZRFileSystemExistingTests, AnExistingFolderCountsAsCreated)
{
    QTemporaryDir base;
    ZRFileSystem fileSystem;
    // A bare mkdir fails on an existing folder; the wrapper must treat it as success with or
    // without intermediate folders.
    EXPECT_TRUE(fileSystem.createDirectory(base.path(), false));
    EXPECT_TRUE(fileSystem.createDirectory(base.path(), true));
}

TEST(ZRFileSystemCopyTests, CopyReplacesAnEarlierFile)
{
    const ScopedUmask umask(022);
    QTemporaryDir base;
    const QString source = base.filePath(QStringLiteral("source"));
    const QString destination = base.filePath(QStringLiteral("destination"));
    for (const auto& [path, text] : {std::pair{source, "new"}, std::pair{destination, "old"}}) {
        // Closed at the end of each pass, which flushes the text to disk before the copy reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    ZRFileSystem fileSystem;
    ASSERT_TRUE(fileSystem.copyItem(source, destination));
    QFile copy(destination);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("new"));
    struct stat status {};
    ::stat(QFile::encodeName(destination).constData(), &status);
    // With umask 022 both files start as 0644. The copy must be 0600, so its mode comes neither
    // from the source nor from the file it replaces.
    EXPECT_EQ(status.st_mode & 07777, mode_t(0600));
}

// Processes of a second companion, or parallel tests, copy the add-in to the same place.
TEST(ZRFileSystemCopyTests, CopiesToOnePlaceAtOnceAllSucceed)
{
    QTemporaryDir base;
    const QString source = base.filePath(QStringLiteral("source"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Large enough for copies to overlap in time, with 8 threads making 20 each, 160 in all.
    file.write(QByteArray(256 * 1024, 'x'));
    // Flushes the source before the threads start; otherwise they could copy a shorter file.
    file.close();

    ZRFileSystem fileSystem;
    // Atomic because the threads count failures together; expectations are left until they have
    // been joined.
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&] {
            for (int copy = 0; copy < 20; ++copy) {
                if (!fileSystem.copyItem(source, base.filePath(QStringLiteral("copy"))))
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    // A full size at the end shows that the last copy in place is not a cut-off one.
    EXPECT_EQ(QFileInfo(base.filePath(QStringLiteral("copy"))).size(), 256 * 1024);
}

TEST(ZRFileSystemCopyTests, MissingSourceOrUnwritableDestinationFails)
{
    QTemporaryDir base;
    ZRFileSystem fileSystem;
    EXPECT_FALSE(fileSystem.copyItem(base.filePath(QStringLiteral("missing")), base.filePath(QStringLiteral("copy"))));
    // A folder is not accepted as the source of a file copy.
    EXPECT_FALSE(fileSystem.copyItem(base.path(), base.filePath(QStringLiteral("copy"))));
    QFile source(base.filePath(QStringLiteral("source")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.close();
    // The source exists here, so the missing destination folder is the one cause of failure.
    // copyItem doesn't create parents, unlike createDirectory with intermediate folders.
    EXPECT_FALSE(fileSystem.copyItem(source.fileName(), base.filePath(QStringLiteral("no/such/folder/copy"))));
}

} // namespace
