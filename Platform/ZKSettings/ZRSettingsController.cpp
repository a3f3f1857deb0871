#include "ZRSettingsController.h"

#include "NotificationCenter.h"
#include "ZRLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kSource = QStringLiteral("ZRSettingsController");

QString groupFilePath(const QString& groupName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Halcyra");
    return folder + u'/' + groupName + QStringLiteral(".json");
}

QString storageKey(const QString& group, const QString& key)
{
    return group + u'/' + key;
}

} // namespace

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

bool ZRSettingsController::loadSettings()
{
    std::lock_guard lock(m_mutex);
    QFile file(m_filePath);
    if (!file.exists()) {
        m_values.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ZRLogger::sharedLogger().log(QStringLiteral("Cannot read settings ") + m_filePath, kSource, ZRLogLevel::error);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        ZRLogger::sharedLogger().log(
            QStringLiteral("Settings file is not valid, defaults used: ") + error.errorString(), kSource, ZRLogLevel::error);
        m_values.clear();
        return false;
    }
    m_values = document.object().toVariantMap();
    return true;
}

bool ZRSettingsController::saveSettings()
{
    std::lock_guard lock(m_mutex);
    return saveLocked();
}

bool ZRSettingsController::saveLocked() const
{
    const QFileInfo info(m_filePath);
    if (!QDir().mkpath(info.absolutePath())) {
        ZRLogger::sharedLogger().log(QStringLiteral("Cannot create settings folder ") + info.absolutePath(), kSource, ZRLogLevel::error);
        return false;
    }
    QFile::setPermissions(info.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        ZRLogger::sharedLogger().log(QStringLiteral("Cannot write settings ") + m_filePath, kSource, ZRLogLevel::error);
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject::fromVariantMap(m_values)).toJson());
    if (!file.commit()) {
        ZRLogger::sharedLogger().log(QStringLiteral("Cannot write settings ") + m_filePath, kSource, ZRLogLevel::error);
        return false;
    }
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
        if (m_values.value(fullKey) == value)
            return;
        m_values.insert(fullKey, value);
        saveLocked();
    }
    m_center.post(kNotificationSettingChanged, {{QStringLiteral("group"), group}, {QStringLiteral("key"), key}});
}
