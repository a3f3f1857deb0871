/*
 * Keeps the settings as one flat map of "group/key" to value, guarded by m_mutex, and mirrors it
 * in a JSON file. setValue() puts a change in the map, marks its key as changed, saves or holds
 * the save, and posts the notification after releasing the mutex. saveLocked() merges the marked
 * keys into what the file holds by then. Methods ending in Locked expect the caller to hold
 * m_mutex, which is not recursive, so they must not call the public ones.
 */
#include "ZKSettings/ZRSettingsController.h"

#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kSource = QStringLiteral("ZRSettingsController");

// The generic config location does not depend on the application's name, so programs using the
// same group name reach the same file.
QString groupFilePath(const QString& groupName)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Halcyra");
    return folder + u'/' + groupName + QStringLiteral(".json");
}

// Group "system" and key "a" give "system/a", so equal keys in two groups stay apart.
QString storageKey(const QString& group, const QString& key)
{
    return group + u'/' + key;
}

} // namespace

// Members are initialised in the order of their declaration, so m_groupName must stay declared
// before m_filePath, which is made from it. No file is read here; until loadSettings() the map is
// empty and value() answers defaults.
ZRSettingsController::ZRSettingsController(NotificationCenter& center)
    : m_center(center)
    , m_groupName(QStringLiteral("Corvina"))
    , m_filePath(groupFilePath(m_groupName))
    , m_softwareSettings(*this)
    , m_systemSettings(*this)
    , m_userDefaults(*this)
{
}

ZRSettingsController::ZRSettingsController()
    : ZRSettingsController(NotificationCenter::defaultCenter())
{
}

ZRSettingsController& ZRSettingsController::sharedInstance()
{
    static ZRSettingsController controller;
    return controller;
}

QString ZRSettingsController::settingsGroupName() const
{
    std::lock_guard lock(m_mutex);
    return m_groupName;
}

// Replaces a path given to setSettingsFilePath() as well. The values in memory stay those of the
// former file until loadSettings() is called.
void ZRSettingsController::setSettingsGroupName(const QString& name)
{
    std::lock_guard lock(m_mutex);
    m_groupName = name;
    m_filePath = groupFilePath(name);
}

void ZRSettingsController::setSettingsFilePath(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_filePath = path;
}

QString ZRSettingsController::settingsFilePath() const
{
    std::lock_guard lock(m_mutex);
    return m_filePath;
}

// A missing file counts as success with no settings; an unreadable one also leaves the map empty,
// but answers false. No notification is posted for the values loaded.
bool ZRSettingsController::loadSettings()
{
    std::lock_guard lock(m_mutex);
    // Changes not yet written are dropped with the old map, so a later save does not write their
    // keys over the file.
    m_changedKeys.clear();
    if (!QFile::exists(m_filePath)) {
        m_values.clear();
        return true;
    }
    std::optional<QVariantMap> stored = readFileLocked();
    m_values = stored.value_or(QVariantMap());
    return stored.has_value();
}

bool ZRSettingsController::saveSettings()
{
    std::lock_guard lock(m_mutex);
    return saveOrHoldLocked();
}

// A flag, not a counter: one resumeSaves() ends any number of holds.
void ZRSettingsController::holdSaves()
{
    std::lock_guard lock(m_mutex);
    m_savesHeld = true;
}

bool ZRSettingsController::resumeSaves()
{
    std::lock_guard lock(m_mutex);
    m_savesHeld = false;
    // Answers true when there was nothing to write; after three held changes the file is written
    // once.
    if (!m_heldSave)
        return true;
    m_heldSave = false;
    return saveLocked();
}

bool ZRSettingsController::saveOrHoldLocked()
{
    if (!m_savesHeld)
        return saveLocked();
    // True here means that the save was noted; whether writing works is known from resumeSaves().
    m_heldSave = true;
    return true;
}

std::optional<QVariantMap> ZRSettingsController::readFileLocked() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ZRLogger::sharedLogger().log(QStringLiteral("Cannot read settings ") + m_filePath, kSource, ZRLogLevel::error);
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        ZRLogger::sharedLogger().log(QStringLiteral("Settings file is not valid, defaults used: ")
                                         + error.errorString(),
                                     kSource, ZRLogLevel::error);
        return std::nullopt;
    }
    return document.object().toVariantMap();
}

bool ZRSettingsController::saveLocked()
{
    const QFileInfo info(m_filePath);
    // The folder must exist before the lock, as the lock file is created in it.
    if (!QDir().mkpath(info.absolutePath())) {
        ZRLogger::sharedLogger().log(QStringLiteral("Cannot create settings folder ") + info.absolutePath(), kSource,
                                     ZRLogLevel::error);
        return false;
    }
    QFile::setPermissions(info.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The other program saves through the same lock; a lock left by a crashed program goes stale.
    QLockFile fileLock(m_filePath + QStringLiteral(".lock"));
    fileLock.setStaleLockTime(std::chrono::milliseconds(10000));
    // Waits up to five seconds, with m_mutex held, so other threads' calls for values wait too.
    // Without the lock the save still goes on.
    if (!fileLock.tryLock(std::chrono::milliseconds(5000)))
        ZRLogger::sharedLogger().log(QStringLiteral("Settings are saved without their lock ") + m_filePath, kSource,
                                     ZRLogLevel::notice);

    // What the other program saved is kept; an unreadable file is replaced by what is known here.
    QVariantMap merged = m_values;
    if (QFile::exists(m_filePath)) {
        // If the file has a=1, b=5 and memory has a=2 (changed here) and b=3 (as loaded), then
        // a=2, b=5 is written, and b=5 is taken into memory below.
        if (std::optional<QVariantMap> stored = readFileLocked()) {
            merged = *stored;
            for (const QString& key : std::as_const(m_changedKeys))
                merged.insert(key, m_values.value(key));
        }
    }

    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves the former file whole.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        ZRLogger::sharedLogger().log(QStringLiteral("Cannot write settings ") + m_filePath, kSource, ZRLogLevel::error);
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject::fromVariantMap(merged)).toJson());
    if (!file.commit()) {
        ZRLogger::sharedLogger().log(QStringLiteral("Cannot write settings ") + m_filePath, kSource, ZRLogLevel::error);
        return false;
    }
    // Done only after a successful commit; after a failure the changed keys stay marked and go out
    // with the next save.
    m_values = merged;
    m_changedKeys.clear();
    return true;
}

QVariant ZRSettingsController::value(const QString& group, const QString& key, const QVariant& defaultValue) const
{
    std::lock_guard lock(m_mutex);
    return m_values.value(storageKey(group, key), defaultValue);
}

void ZRSettingsController::setValue(const QString& group, const QString& key, const QVariant& value)
{
    {
        std::lock_guard lock(m_mutex);
        const QString fullKey = storageKey(group, key);
        // Compared with the stored value, not with a default: the first set of a key is stored and
        // announced even if it equals the default callers pass to value().
        if (m_values.value(fullKey) == value)
            return;
        m_values.insert(fullKey, value);
        m_changedKeys.insert(fullKey);
        // The result is not passed on: if writing fails, the new value still holds in memory and
        // is announced.
        saveOrHoldLocked();
    }
    // Posted outside the inner block, with the mutex released, because an observer that calls
    // value() or setValue() on this thread would otherwise deadlock.
    m_center.post(kNotificationSettingChanged, {{QStringLiteral("group"), group}, {QStringLiteral("key"), key}});
}

ObserverToken ZRSettingsController::addKeyObserver(const QString& key, std::function<void(const QString& key)> callback)
{
    // All keys share one notification, so the callback is filtered by the "key" entry; the group
    // is not compared.
    return m_center.addObserver(kNotificationSettingChanged,
                                [key, callback = std::move(callback)](const Notification& notification) {
                                    if (notification.userInfo().value(QStringLiteral("key")).toString() == key)
                                        callback(key);
                                });
}
