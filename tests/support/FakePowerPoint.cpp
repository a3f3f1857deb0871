/*
 * Exchanges data with the fake program through two files in a temporary folder. The test writes
 * the JSON state file, and the calls are read back from a log holding one JSON object per line.
 * The constructor publishes both paths through environment variables, so it has to run before the
 * program is started. Nothing is cached: each query reads its file again.
 */
#include "support/FakePowerPoint.h"

#include "ZKSettings/ZRSettingsController.h"
#include "support/FakeApplicationBundle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A file that is missing or does not hold a JSON object gives an empty object.
QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool writeObject(const QString& path, const QJsonObject& object)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QJsonDocument(object).toJson()) > 0;
}

} // namespace

FakePowerPoint::FakePowerPoint(ZRSettingsController& settings, const QString& applicationName)
{
    // The steps stop at the first failure, but the settings and environment below are set
    // regardless, so a test has to check isValid().
    m_valid = m_folder.isValid()
        && writeFakeApplicationBundle(bundlePath(), kBundleIdentifier, applicationName, QStringLiteral("16.80"))
        && writeObject(statePath(),
                       {{QStringLiteral("applicationName"), applicationName}, {QStringLiteral("running"), false}});
    settings.systemSettings().setScriptRunnerPath(programPath());
    settings.systemSettings().setPowerPointApplicationPath(bundlePath());
    qputenv("CORVINA_FAKE_POWERPOINT_STATE", QFile::encodeName(statePath()));
    qputenv("CORVINA_FAKE_POWERPOINT_LOG", QFile::encodeName(logPath()));
}

FakePowerPoint::~FakePowerPoint()
{
    qunsetenv("CORVINA_FAKE_POWERPOINT_STATE");
    qunsetenv("CORVINA_FAKE_POWERPOINT_LOG");
}

QString FakePowerPoint::programPath()
{
    return QStringLiteral(CORVINA_FAKE_POWERPOINT_PROGRAM);
}

QString FakePowerPoint::bundlePath() const
{
    return m_folder.filePath(QStringLiteral("Microsoft PowerPoint.app"));
}

QString FakePowerPoint::statePath() const
{
    return m_folder.filePath(QStringLiteral("state.json"));
}

QString FakePowerPoint::logPath() const
{
    return m_folder.filePath(QStringLiteral("calls.log"));
}

QJsonObject FakePowerPoint::state() const
{
    return readObject(statePath());
}

void FakePowerPoint::updateState(const QJsonObject& changes)
{
    // Merges at the top level only: changing "running" keeps "applicationName", while a new
    // "presentation" replaces the old one whole, including nested keys that are not given.
    QJsonObject current = state();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        current.insert(it.key(), it.value());
    writeObject(statePath(), current);
}

QList<QJsonObject> FakePowerPoint::calls() const
{
    QList<QJsonObject> entries;
    QFile file(logPath());
    // No log file yet counts as no calls.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The newline that ends the last entry leaves an empty piece after the split, which is not
        // a call.
        if (!line.isEmpty())
            entries << QJsonDocument::fromJson(line).object();
    }
    return entries;
}

QList<QJsonObject> FakePowerPoint::calls(const QString& kind) const
{
    QList<QJsonObject> entries;
    for (const QJsonObject& entry : calls()) {
        if (entry.value(QStringLiteral("kind")).toString() == kind)
            entries << entry;
    }
    return entries;
}

QStringList FakePowerPoint::macroNames() const
{
    QStringList names;
    for (const QJsonObject& entry : calls(QStringLiteral("macro")))
        names << entry.value(QStringLiteral("name")).toString();
    return names;
}
