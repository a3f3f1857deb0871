#pragma once

#include "ZKPowerPoint/ZRInstalledApplication.h"

#include <optional>

class ZRSystemSettings;

// Finds the installed PowerPoint: the application bundle named in the system settings, or the
// usual one in /Applications. PowerPoint counts as installed only where that bundle exists.
// Everything is read anew on each call, so a changed setting applies at once.
class ZRPowerPointUtility
{
public:
    static inline const QString kDefaultApplicationPath = QStringLiteral("/Applications/Microsoft PowerPoint.app");
    static inline const QString kDefaultApplicationName = QStringLiteral("Microsoft PowerPoint");

    explicit ZRPowerPointUtility(ZRSystemSettings& settings);

    static ZRPowerPointUtility& sharedUtility();

    std::optional<ZRInstalledApplication> installedApplication() const;
    bool isPowerPointInstalled() const;
    // The installed application's name; the usual name when none is installed.
    QString applicationName() const;
    QString powerPointVersionString() const;
    // The major version number; 0 when not installed or unknown.
    int powerPointVersion() const;
    // Creates the folder that holds PowerPoint's add-in and picture folders, owner-only, with
    // every folder missing on the way.
    bool prepareAddInFolders() const;

private:
    ZRSystemSettings& m_settings;
};
