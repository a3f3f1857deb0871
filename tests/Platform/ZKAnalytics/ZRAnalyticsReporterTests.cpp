/*
 * Runs the analytics reporter against a temporary folder and reads its report file back to compare
 * the lines. Reports reach the file only between start and stop and while reporting is enabled,
 * and start needs a storage directory to have been set. Each line is a set of tab-separated
 * fields, so tabs and line breaks inside values are replaced by spaces.
 */
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRSlideType.h"
#include "support/ScopedUmask.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList eventsIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList events;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The newline at the end of the file leaves an empty last piece, which is skipped. Section
        // 1 onwards drops everything before the first tab, so the tests compare only the event
        // name and its fields.
        if (!line.isEmpty())
            events << QString::fromUtf8(line).section(u'\t', 1);
    }
    return events;
}

TEST(ZRAnalyticsReporterTests, WritesReportsAsLinesOnlyWhileStartedAndEnabled)
{
    QTemporaryDir folder;
    ZRAnalyticsReporter reporter;
    reporter.setStorageDirectory(folder.filePath(QStringLiteral("Halcyra/Analytics")));

    // Nothing may be written for this call, nor for the sign-outs made while disabled and after
    // stop, so the expected list holds no sign-out at all.
    reporter.reportSignOut();
    reporter.start();
    reporter.setPowerPointVersion(QStringLiteral("16.80"));
    // Left as it is, the tab would split the id into two fields; it is written as "user 1".
    reporter.setUser(QStringLiteral("user\t1"), true);
    reporter.setReportingEnabled(false);
    reporter.reportSignOut();
    reporter.setReportingEnabled(true);
    reporter.stop();
    reporter.reportSignOut();

    EXPECT_EQ(eventsIn(reporter.reportFilePath()),
              (QStringList{QStringLiteral("start"), QStringLiteral("powerPointVersion\t16.80"),
                           QStringLiteral("user\tuser 1\ttrue"), QStringLiteral("stop")}));
}

TEST(ZRAnalyticsReporterTests, SessionAndSlideReportsNameTheirEventAndFields)
{
    QTemporaryDir folder;
    ZRAnalyticsReporter reporter;
    reporter.setStorageDirectory(folder.path());
    reporter.start();

    // The four flags appear in argument order after the number, as false, true, false, false.
    reporter.reportQuestionOpened(QStringLiteral("q-1"), QStringLiteral("TRUE_FALSE"), 12, false, true, false, false);
    reporter.reportSlideShown(ZRSlideType::joinSlide);
    reporter.reportTeamsCreated(4, QStringLiteral("Animals"));
    // A raw line break here would turn one report into two lines.
    reporter.reportChartShown(QStringLiteral("guid\n1"), 35);
    reporter.reportPresentationStarted();

    EXPECT_EQ(eventsIn(reporter.reportFilePath()),
              (QStringList{QStringLiteral("start"),
                           QStringLiteral("questionOpened\tq-1\tTRUE_FALSE\t12\tfalse\ttrue\tfalse\tfalse"),
                           QStringLiteral("slideShown\t") + textForSlideType(ZRSlideType::joinSlide),
                           QStringLiteral("teamsCreated\t4\tAnimals"), QStringLiteral("chartShown\tguid 1\t35"),
                           QStringLiteral("presentationStarted")}));
}

// Reads the permission bits of the path itself without following a link; a missing path gives 0.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST(ZRAnalyticsReporterTests, FoldersAndReportFileAreOwnerOnly)
{
    // This umask would leave ordinary new folders at 0755 and files at 0644, so the tighter modes
    // have to be set by the reporter.
    const ScopedUmask umask(022);
    QTemporaryDir folder;
    ZRAnalyticsReporter reporter;
    reporter.setStorageDirectory(folder.filePath(QStringLiteral("Halcyra/Analytics")));

    reporter.start();

    EXPECT_EQ(modeOf(folder.filePath(QStringLiteral("Halcyra"))), mode_t(0700));
    EXPECT_EQ(modeOf(folder.filePath(QStringLiteral("Halcyra/Analytics"))), mode_t(0700));
    EXPECT_EQ(modeOf(reporter.reportFilePath()), mode_t(0600));
}

TEST(ZRAnalyticsReporterTests, DoesNotStartWithoutAFolder)
{
    ZRAnalyticsReporter reporter;
    reporter.start();
    EXPECT_FALSE(reporter.isStarted());
}

} // namespace
