/*
 * Runs the logger against real files in temporary folders, covering rotation at setup, owner-only
 * permissions, a setup that fails and logging from several threads. A test calls setup with a
 * folder and two file names, logs through it, then checks the text or the mode bits on disk.
 */
#include "ZKDataObjects/ZRLogger.h"
#include "support/ScopedUmask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty string, so a check that some text is absent would
// also pass for a missing file.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

TEST(ZRLoggerTests, SetupTurnsTheCurrentFileIntoThePreviousOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // The block destroys the first logger before the second sets up the same folder, like two
        // runs in a row.
        ZRLogger logger;
        ASSERT_TRUE(logger.setup(folder.path(), QStringLiteral("App.log"), QStringLiteral("App_old.log")));
        logger.log(QStringLiteral("first run"), QStringLiteral("Source"), ZRLogLevel::progress);
    }
    ZRLogger logger;
    ASSERT_TRUE(logger.setup(folder.path(), QStringLiteral("App.log"), QStringLiteral("App_old.log")));
    logger.log(QStringLiteral("second run"), QStringLiteral("ZRPowerPointMessenger"), ZRLogLevel::error);

    const QString previous = readFile(folder.filePath(QStringLiteral("App_old.log")));
    const QString current = readFile(folder.filePath(QStringLiteral("App.log")));
    EXPECT_TRUE(previous.contains(QStringLiteral("Source: first run")));
    EXPECT_FALSE(current.contains(QStringLiteral("first run")));
    EXPECT_TRUE(current.contains(QStringLiteral("[error] ZRPowerPointMessenger: second run")));
    EXPECT_EQ(QFile::permissions(folder.filePath(QStringLiteral("App.log")))
                  & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

// The status starts zeroed, so a path that lstat cannot read gives mode 0 and fails the
// comparison. The mask drops the file type bits.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST(ZRLoggerTests, SetupMakesTheFoldersAndTheLogFileOwnerOnly)
{
    // Under 022 a folder requested as 0777 would become 0755 and a file requested as 0666 would
    // become 0644, so owner-only modes have to come from the logger.
    const ScopedUmask umask(022);
    QTemporaryDir base;
    ZRLogger logger;

    ASSERT_TRUE(logger.setup(base.filePath(QStringLiteral("Halcyra/Logs")), QStringLiteral("App.log"),
                             QStringLiteral("App_old.log")));
    logger.log(QStringLiteral("a line"), QStringLiteral("Source"), ZRLogLevel::progress);

    EXPECT_EQ(modeOf(base.filePath(QStringLiteral("Halcyra"))), mode_t(0700));
    EXPECT_EQ(modeOf(base.filePath(QStringLiteral("Halcyra/Logs"))), mode_t(0700));
    EXPECT_EQ(modeOf(base.filePath(QStringLiteral("Halcyra/Logs/App.log"))), mode_t(0600));
    EXPECT_TRUE(
        readFile(base.filePath(QStringLiteral("Halcyra/Logs/App.log"))).contains(QStringLiteral("Source: a line")));
}

TEST(ZRLoggerTests, SetupInAFolderThatCannotExistFailsAndLoggingGoesOn)
{
    QTemporaryDir folder;
    // A regular file stands where a parent folder is needed, so "file/sub" cannot be created
    // whatever rights the user has.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ZRLogger logger;
    EXPECT_FALSE(
        logger.setup(folder.filePath(QStringLiteral("file/sub")), QStringLiteral("a.log"), QStringLiteral("b.log")));
    logger.log(QStringLiteral("still fine"), QStringLiteral("Test"), ZRLogLevel::error);
    EXPECT_TRUE(logger.currentLogPath().isEmpty());
}

TEST(ZRLoggerTests, LogsFromManyThreadsKeepEveryLine)
{
    QTemporaryDir folder;
    ZRLogger logger;
    ASSERT_TRUE(logger.setup(folder.path(), QStringLiteral("App.log"), QStringLiteral("App_old.log")));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The thread number is captured by value because the loop changes it; the logger is shared
        // by reference and outlives the joined threads.
        threads.emplace_back([&logger, t] {
            for (int i = 0; i < 100; ++i)
                logger.log(QStringLiteral("line %1-%2").arg(t).arg(i), QStringLiteral("Test"), ZRLogLevel::progress);
        });
    }
    for (auto& thread : threads)
        thread.join();
    // 8 threads times 100 lines gives 800 line ends, read while the logger is still alive, so no
    // line may wait for its destructor.
    EXPECT_EQ(readFile(logger.currentLogPath()).count(u'\n'), 800);
}

} // namespace
