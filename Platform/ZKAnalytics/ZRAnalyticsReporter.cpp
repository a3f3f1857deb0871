/*
 * Turns usage events into lines of a local log. The report methods, and two of the setters,
 * convert their arguments to text fields and pass them to write(), which checks the two switches,
 * adds the time and appends the line. A storage folder must be set before start() can succeed, and
 * until then events are dropped. One mutex guards the folder and both flags; it is not recursive,
 * so no method may call write() while holding it.
 */
#include "ZKAnalytics/ZRAnalyticsReporter.h"

#include "Foundation/PrivateDirectory.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKDataObjects/ZRSlideType.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

ZRAnalyticsReporter& ZRAnalyticsReporter::sharedReporter()
{
    static ZRAnalyticsReporter reporter;
    return reporter;
}

void ZRAnalyticsReporter::setStorageDirectory(const QString& folder)
{
    std::lock_guard lock(m_mutex);
    // Takes effect with the next line written, even while started. Only start() makes the folder,
    // so after a later change to a folder that doesn't exist the file can't be opened and events
    // are dropped.
    m_folder = folder;
}

void ZRAnalyticsReporter::start()
{
    {
        // The inner block releases the mutex before write() locks it again; one lock over the
        // whole method would deadlock. On an empty folder or a failed creation the method returns
        // with m_started as it was.
        std::lock_guard lock(m_mutex);
        if (m_folder.isEmpty() || !makePrivateDirectories(m_folder))
            return;
        m_started = true;
    }
    write(QStringLiteral("start"));
}

void ZRAnalyticsReporter::stop()
{
    // Must come before the flag is cleared, because write() drops everything once m_started is
    // false.
    write(QStringLiteral("stop"));
    std::lock_guard lock(m_mutex);
    m_started = false;
}

bool ZRAnalyticsReporter::isStarted() const
{
    std::lock_guard lock(m_mutex);
    return m_started;
}

void ZRAnalyticsReporter::setReportingEnabled(bool enabled)
{
    std::lock_guard lock(m_mutex);
    m_reportingEnabled = enabled;
}

void ZRAnalyticsReporter::setPowerPointVersion(const QString& version)
{
    // Nothing is remembered: a version given before start() is lost, not written later.
    write(QStringLiteral("powerPointVersion"), {version});
}

void ZRAnalyticsReporter::setUser(const QString& id, bool flag)
{
    write(QStringLiteral("user"), {id, flagText(flag)});
}

void ZRAnalyticsReporter::reportCountdownUsed()
{
    write(QStringLiteral("countdownUsed"));
}

void ZRAnalyticsReporter::reportPollingOpened(const ZRQuestion& question)
{
    write(QStringLiteral("pollingOpened"), {textForQuestionType(question.questionType())});
}

void ZRAnalyticsReporter::reportPollingClosed(bool pagingAvailable, int imageTime)
{
    write(QStringLiteral("pollingClosed"), {flagText(pagingAvailable), QString::number(imageTime)});
}

void ZRAnalyticsReporter::reportSignOut()
{
    write(QStringLiteral("signOut"));
}

void ZRAnalyticsReporter::reportSlideInserted(const ZRQuestion& question)
{
    write(QStringLiteral("slideInserted"), {textForQuestionType(question.questionType())});
}

void ZRAnalyticsReporter::reportQuestionOpened(const QString& identifier, const QString& kind, int textLength,
                                               bool countdown, bool anonymous, bool hasImage, bool teams)
{
    write(QStringLiteral("questionOpened"),
          {identifier, kind, QString::number(textLength), flagText(countdown), flagText(anonymous), flagText(hasImage),
           flagText(teams)});
}

void ZRAnalyticsReporter::reportRepoll()
{
    write(QStringLiteral("repoll"));
}

void ZRAnalyticsReporter::reportSlideShown(ZRSlideType slideType)
{
    write(QStringLiteral("slideShown"), {textForSlideType(slideType)});
}

void ZRAnalyticsReporter::reportSlideShowSetting(bool slideShowEndFlag)
{
    write(QStringLiteral("slideShowSetting"), {flagText(slideShowEndFlag)});
}

void ZRAnalyticsReporter::reportPresentationStarted()
{
    write(QStringLiteral("presentationStarted"));
}

void ZRAnalyticsReporter::reportPresentationEnded()
{
    write(QStringLiteral("presentationEnded"));
}

void ZRAnalyticsReporter::reportFreestandStarted()
{
    write(QStringLiteral("freestandStarted"));
}

void ZRAnalyticsReporter::reportCustomQuestionAdded()
{
    write(QStringLiteral("customQuestionAdded"));
}

void ZRAnalyticsReporter::reportTeamsCreated(int count, const QString& teamType)
{
    write(QStringLiteral("teamsCreated"), {QString::number(count), teamType});
}

void ZRAnalyticsReporter::reportResultsPaged(const QString& questionType)
{
    write(QStringLiteral("resultsPaged"), {questionType});
}

void ZRAnalyticsReporter::reportChartShown(const QString& questionGuid, int elapsed)
{
    write(QStringLiteral("chartShown"), {questionGuid, QString::number(elapsed)});
}

QString ZRAnalyticsReporter::reportFilePath() const
{
    std::lock_guard lock(m_mutex);
    return QDir(m_folder).filePath(kReportFileName);
}

void ZRAnalyticsReporter::write(const QString& event, const QStringList& fields)
{
    // Held until the file is closed, as file is destroyed before lock, so lines from different
    // threads can't mix.
    std::lock_guard lock(m_mutex);
    if (!m_started || !m_reportingEnabled)
        return;
    QFile file(QDir(m_folder).filePath(kReportFileName));
    // The owner-only permissions apply when this call creates the file; an existing one keeps its
    // own. A failed open loses the event without telling the caller.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;
    QStringList line{QDateTime::currentDateTimeUtc().toString(Qt::ISODate), event};
    // Tabs separate fields and newlines separate events, so either inside a field would break the
    // line apart. A team type of "a\tb" with count 3 ends the line as teamsCreated, 3, "a b".
    for (const QString& field : fields)
        line.append(QString(field).replace(u'\t', u' ').replace(u'\n', u' '));
    file.write(line.join(u'\t').toUtf8() + '\n');
}
