#include "AppDelegate.h"
#include "support/RecordingLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// True only if every byte was written; a failed write returns -1 and so does not match the size.
bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// A file that cannot be opened reads as empty, which fails a comparison with any expected text.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SharedLibraryCopyTests : public ::testing::Test
{
protected:
    SharedLibraryCopyTests()
    {
        QDir().mkpath(resources());
        writeFile(resources() + u'/' + AppDelegate::kSharedLibraryResourceName, "library");
    }

    QString resources() const { return m_folder.filePath(QStringLiteral("Resources")); }
    QString target() const { return m_folder.filePath(QStringLiteral("Halcyra")); }
    QString copy() const { return target() + u'/' + AppDelegate::kSharedLibraryCopyName; }

    // Each call uses a new AppDelegate with only the services needed here, so a second copy can
    // rely on nothing but what is on disk.
    void copySharedLibrary()
    {
        AppDelegate::Services services;
        services.logger = &m_logger;
        services.resourceFolder = resources();
        services.sharedLibraryFolder = target();
        AppDelegate(services).copySharedLibrary();
    }

    QTemporaryDir m_folder;
    RecordingLogger m_logger;
};

TEST_F(SharedLibraryCopyTests, CopyGoesIntoAnOwnerOnlyFolderAndReplacesAnEarlierOne)
{
    copySharedLibrary();
    writeFile(resources() + u'/' + AppDelegate::kSharedLibraryResourceName, "newer library");
    copySharedLibrary();

    EXPECT_TRUE(m_logger.entries().isEmpty());
    EXPECT_EQ(readFile(copy()), "newer library");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target()).constData(), &status), 0);
    // The mask drops the file-type bits and leaves the permissions; 0700 means full access for the
    // owner and none for others.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // Hidden files are listed as well, so a temporary file left over from replacing the copy would
    // be counted.
    EXPECT_EQ(QDir(target()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(SharedLibraryCopyTests, LinkAtTheCopyIsReplacedNotFollowed)
{
    const QString elsewhere = m_folder.filePath(QStringLiteral("elsewhere"));
    writeFile(elsewhere, "keep");
    QDir().mkpath(target());
    // The link stands at the copy's own path. Writing through it would overwrite "elsewhere",
    // whose contents are checked at the end.
    ASSERT_TRUE(QFile::link(elsewhere, copy()));

    copySharedLibrary();

    EXPECT_TRUE(m_logger.entries().isEmpty());
    EXPECT_FALSE(QFileInfo(copy()).isSymLink());
    EXPECT_EQ(readFile(copy()), "library");
    EXPECT_EQ(readFile(elsewhere), "keep");
}

enum class Trap { folderIsALink, folderIsAFile, folderOfAnotherUser, noResource };

struct RefusalCase {
    const char* name;
    Trap trap;
    QString log;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const RefusalCase& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class SharedLibraryRefusalTests : public SharedLibraryCopyTests, public ::testing::WithParamInterface<RefusalCase>
{};

TEST_P(SharedLibraryRefusalTests, RefusedFolderOrMissingResourceIsLoggedAndNothingIsWritten)
{
    // The folder that the link trap points to. If the link were followed, the copy would land
    // here, so it has to stay empty.
    const QString decoy = m_folder.filePath(QStringLiteral("decoy"));
    QDir().mkpath(decoy);
    switch (GetParam().trap) {
    case Trap::folderIsALink:
        ASSERT_TRUE(QFile::link(decoy, target()));
        break;
    case Trap::folderIsAFile:
        ASSERT_TRUE(writeFile(target(), "file"));
        break;
    case Trap::folderOfAnotherUser:
        QDir().mkpath(target());
        // Only root can give a folder to another user, so chown is tried only then; in other runs
        // the case is skipped, not failed.
        if (::geteuid() != 0 || ::chown(QFile::encodeName(target()).constData(), 4242, 4242) != 0)
            GTEST_SKIP() << "needs to give a folder away";
        break;
    case Trap::noResource:
        // Here the target folder is left alone, and the source is what is missing.
        QFile::remove(resources() + u'/' + AppDelegate::kSharedLibraryResourceName);
        break;
    }

    copySharedLibrary();

    EXPECT_TRUE(m_logger.contains(GetParam().log, QStringLiteral("AppDelegate"), ZRLogLevel::error));
    EXPECT_TRUE(QDir(decoy).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(copy()));
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SharedLibraryRefusalTests,
    ::testing::Values(
        RefusalCase{"folderIsALink", Trap::folderIsALink, QStringLiteral("Error creating shared library directory")},
        RefusalCase{"folderIsAFile", Trap::folderIsAFile, QStringLiteral("Error creating shared library directory")},
        RefusalCase{"folderOfAnotherUser", Trap::folderOfAnotherUser,
                    QStringLiteral("Error creating shared library directory")},
        RefusalCase{"noResource", Trap::noResource, QStringLiteral("Unable to find ZRSharedLib")}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
