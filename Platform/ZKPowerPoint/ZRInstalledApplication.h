#pragma once

#include <QString>

// An installed application bundle as its Info.plist describes it.
struct ZRInstalledApplication {
    QString applicationPath;
    QString bundleIdentifier;
    QString name;
    QString version;
};
