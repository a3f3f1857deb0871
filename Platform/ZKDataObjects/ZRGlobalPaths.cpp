/*
 * Derives the folders by appending fixed names to one per-user root. The functions only build
 * text: no folder is created or checked, so a returned path may not exist yet.
 */
#include "ZKDataObjects/ZRGlobalPaths.h"

#include <QStandardPaths>

QString ZRGlobalPaths::userApplicationSupportDirectory()
{
    // The generic location is shared between applications and carries no application name, which
    // is why the callers below add their own folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString ZRGlobalPaths::powerPoint2016Directory()
{
    // Changing this moves the add-in, hot-spot, join-information, avatar and chart folders
    // together.
    return userApplicationSupportDirectory() + QStringLiteral("/Halcyra/PowerPoint");
}

QString ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory()
{
    return powerPoint2016Directory() + QStringLiteral("/Add-Ins");
}

QString ZRGlobalPaths::powerPoint2016HotSpotImagesDirectory()
{
    return powerPoint2016Directory() + QStringLiteral("/HotSpotImages");
}

QString ZRGlobalPaths::powerPoint2016HotSpotImportImagesDirectory()
{
    return powerPoint2016Directory() + QStringLiteral("/HotSpotImportImages");
}

QString ZRGlobalPaths::powerPoint2016JoinInfoImportImagesDirectory()
{
    return powerPoint2016Directory() + QStringLiteral("/JoinInfoImportImages");
}

QString ZRGlobalPaths::powerPoint2016AvatarDirectory()
{
    return powerPoint2016Directory() + QStringLiteral("/Avatars");
}

QString ZRGlobalPaths::powerPoint2016ChartsDirectory()
{
    return powerPoint2016Directory() + QStringLiteral("/Charts");
}

QString ZRGlobalPaths::softwareUpdatePath()
{
    // Sits beside the PowerPoint folder, not inside it.
    return userApplicationSupportDirectory() + QStringLiteral("/Halcyra/SoftwareUpdate");
}
