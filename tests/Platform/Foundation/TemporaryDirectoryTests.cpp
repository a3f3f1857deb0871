/*
 * Checks on a real file system that private folders are created or tightened to mode 0700, and
 * that a file or symbolic link in the way is refused. The tests start from a single folder, go on
 * to a chain of missing parents, and end with the per-user temporary directory. Each works inside
 * its own QTemporaryDir and compares permission bits through modeOf.
 */
#include "Foundation/PrivateDirectory.h"
#include "Foundation/TemporaryDirectory.h"
#include "support/ScopedUmask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a symbolic link reports its own mode and not that of its target. The mask drops
// the file type bits, and a path that does not exist gives 0 because the structure starts zeroed.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

enum class Existing { nothing, openFolder, file, link };

struct PrivateDirectoryCase {
    const char* name;
    Existing existing;
    bool made;
    friend void PrintTo(const PrivateDirectoryCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class PrivateDirectoryTests : public ::testing::TestWithParam<PrivateDirectoryCase>
{};

TEST_P(PrivateDirectoryTests, MakesOrTightensOnlyAFolderOfItsOwn)
{
    QTemporaryDir base;
    const QString path = base.path() + QStringLiteral("/private");
    const QString target = base.path() + QStringLiteral("/target");
    // The mode that mkdir gives depends on the umask, so the chmod that follows sets exactly 0755
    // for the check at the end.
    QDir().mkdir(target);
    ::chmod(QFile::encodeName(target).constData(), 0755);
    switch (GetParam().existing) {
    case Existing::nothing:
        break;
    case Existing::openFolder:
        QDir().mkdir(path);
        ::chmod(QFile::encodeName(path).constData(), 0777);
        break;
    case Existing::file:
        QFile(path).open(QIODevice::WriteOnly);
        break;
    case Existing::link:
        // Creates path as a link pointing to target. Code that followed it would change the
        // target's mode to 0700.
        QFile::link(target, path);
        break;
    }

    EXPECT_EQ(makePrivateDirectory(path), GetParam().made);
    if (GetParam().made) {
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_EQ(modeOf(path), mode_t(0700));
    }
    EXPECT_EQ(modeOf(target), mode_t(0755)); // a link's target is never changed
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivateDirectoryTests,
                         ::testing::Values(PrivateDirectoryCase{"new", Existing::nothing, true},
                                           PrivateDirectoryCase{"openFolder", Existing::openFolder, true},
                                           PrivateDirectoryCase{"file", Existing::file, false},
                                           PrivateDirectoryCase{"link", Existing::link, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrivateDirectoriesTests, EveryMissingFolderOnTheWayIsMadeOwnerOnly)
{
    // With this umask a plain mkdir gives 0755, so the 0700 expected below cannot come from the
    // process settings. The folder that was already there must keep its 0755.
    const ScopedUmask umask(022);
    QTemporaryDir base;
    const QString existing = base.path() + QStringLiteral("/existing");
    QDir().mkdir(existing);

    ASSERT_TRUE(makePrivateDirectories(existing + QStringLiteral("/a/b/c")));

    EXPECT_EQ(modeOf(existing), mode_t(0755));
    for (const char* folder : {"/a", "/a/b", "/a/b/c"})
        EXPECT_EQ(modeOf(existing + QString::fromUtf8(folder)), mode_t(0700)) << folder;
}

TEST(PrivateDirectoriesTests, AFileOnTheWayFails)
{
    QTemporaryDir base;
    QFile(base.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    EXPECT_FALSE(makePrivateDirectories(base.filePath(QStringLiteral("file/a/b"))));
    // An empty path counts as a failure, not as nothing to do.
    EXPECT_FALSE(makePrivateDirectories(QString()));
}

TEST(TemporaryDirectoryTests, IsTheUsersOwnFolderInTheBase)
{
    QTemporaryDir base;
    const QString expected = base.path() + QStringLiteral("/Halcyra-") + QString::number(::geteuid());

    EXPECT_EQ(temporaryDirectory(base.path()), expected);
    EXPECT_EQ(modeOf(expected), mode_t(0700));
    // The second call finds the folder made by the first and accepts it again, without moving on
    // to another name.
    EXPECT_EQ(temporaryDirectory(base.path()), expected);
}

TEST(TemporaryDirectoryTests, ATakenNameGivesAnotherPrivateFolderForTheProcess)
{
    QTemporaryDir base;
    QTemporaryDir planted;
    const QString name = base.path() + QStringLiteral("/Halcyra-") + QString::number(::geteuid());
    // The expected name is taken by a link to a different folder, which must not be used even
    // though it leads to a real directory.
    ASSERT_TRUE(QFile::link(planted.path(), name));

    const QString folder = temporaryDirectory(base.path());

    EXPECT_FALSE(folder.isEmpty());
    EXPECT_NE(folder, name);
    EXPECT_TRUE(folder.startsWith(name + u'-'));
    EXPECT_EQ(modeOf(folder), mode_t(0700));
    // The fallback folder has a suffix after the user's name, and later calls in the same process
    // must return that same folder.
    EXPECT_EQ(temporaryDirectory(base.path()), folder);
}

} // namespace
