#pragma once

#include "ZKSettings/ZRSoftwareSettings.h"
#include "ZKSettings/ZRSystemSettings.h"
#include "ZKSettings/ZRUserDefaults.h"

#include "Foundation/NotificationName.h"
#include "Foundation/ObserverToken.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <QSet>

#include <functional>
#include <mutex>
#include <optional>

class NotificationCenter;

// Posted when a setting takes a new value; user info "group" ("software" or "system") and "key".
inline const NotificationName<void> kNotificationSettingChanged{QStringLiteral("ZRNotificationSettingChanged")};

// The settings of one settings group, kept in memory and in a JSON file that only its owner can
// read ("<config>/Halcyra/<group>.json"). Every change is saved and announced. Both programs
// share the file: a save reads it again and writes only the keys changed here since the last
// load or save, so what the other program saved meanwhile stays.
class ZRSettingsController
{
public:
    explicit ZRSettingsController(NotificationCenter& center);
    ZRSettingsController();

    static ZRSettingsController& sharedInstance();

    QString settingsGroupName() const;
    // Names the group and so the file; the next load and save use it.
    void setSettingsGroupName(const QString& name);
    // Uses an explicit file instead of the group's own.
    void setSettingsFilePath(const QString& path);
    QString settingsFilePath() const;

    bool loadSettings();
    bool saveSettings();
    // Holds every save, of a change or asked for, until resumeSaves(), which saves once when any
    // came meanwhile; a program's start-up writes its file once this way.
    void holdSaves();
    bool resumeSaves();

    ZRSoftwareSettings& softwareSettings() { return m_softwareSettings; }
    ZRSystemSettings& systemSettings() { return m_systemSettings; }
    // The program's user-defaults store, saved in the settings file. Never null here; callers
    // treat it as optional, as the platform's store may be missing.
    ZRUserDefaults* userDefaults() { return &m_userDefaults; }

    QVariant value(const QString& group, const QString& key, const QVariant& defaultValue) const;
    void setValue(const QString& group, const QString& key, const QVariant& value);

    // Calls back with the key after a setting of that key, in any group, took a new value; on the
    // thread that changed it, until the token is dropped.
    [[nodiscard]] ObserverToken addKeyObserver(const QString& key, std::function<void(const QString& key)> callback);

private:
    bool saveLocked();
    bool saveOrHoldLocked();
    // The file's settings; none when it cannot be read or is not valid.
    std::optional<QVariantMap> readFileLocked() const;

    NotificationCenter& m_center;
    mutable std::mutex m_mutex;
    QString m_groupName;
    QString m_filePath;
    QVariantMap m_values;
    bool m_savesHeld = false;
    bool m_heldSave = false;
    QSet<QString> m_changedKeys;
    ZRSoftwareSettings m_softwareSettings;
    ZRSystemSettings m_systemSettings;
    ZRUserDefaults m_userDefaults;
};
