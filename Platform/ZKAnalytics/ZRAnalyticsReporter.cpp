#include "ZRAnalyticsReporter.h"

#include "PrivateDirectory.h"
#include "ZRQuestion.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

ZRAnalyticsReporter& ZRAnalyticsReporter::sharedReporter()
{
    static ZRAnalyticsReporter reporter;
    return reporter;
}

void ZRAnalyticsReporter::setStorageDirectory(const QString& folder)
{
    std::lock_guard lock(m_mutex);
    m_folder = folder;
}

void ZRAnalyticsReporter::start()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_folder.isEmpty() || !makePrivateDirectories(m_folder))
            return;
        m_started = true;
    }
    write(QStringLiteral("start"));
}

void ZRAnalyticsReporter::stop()
{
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
    write(QStringLiteral("powerPointVersion"), {version});
}

void ZRAnalyticsReporter::setUser(const QString& id, bool flag)
{
    write(QStringLiteral("user"), {id, flag ? QStringLiteral("true") : QStringLiteral("false")});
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
    write(QStringLiteral("pollingClosed"),
          {pagingAvailable ? QStringLiteral("true") : QStringLiteral("false"), QString::number(imageTime)});
}

void ZRAnalyticsReporter::reportSignOut()
{
    write(QStringLiteral("signOut"));
}

void ZRAnalyticsReporter::reportSlideInserted(const ZRQuestion& question)
{
    write(QStringLiteral("slideInserted"), {textForQuestionType(question.questionType())});
}

QString ZRAnalyticsReporter::reportFilePath() const
{
    std::lock_guard lock(m_mutex);
    return QDir(m_folder).filePath(kReportFileName);
}

void ZRAnalyticsReporter::write(const QString& event, const QStringList& fields)
{
    std::lock_guard lock(m_mutex);
    if (!m_started || !m_reportingEnabled)
        return;
    QFile file(QDir(m_folder).filePath(kReportFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;
    QStringList line{QDateTime::currentDateTimeUtc().toString(Qt::ISODate), event};
    for (const QString& field : fields)
        line.append(QString(field).replace(u'\t', u' ').replace(u'\n', u' '));
    file.write(line.join(u'\t').toUtf8() + '\n');
}
