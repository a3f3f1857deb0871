#pragma once

#include <QString>

// Folders of the data model. PowerPoint's folders hold the add-in copy and the pictures that
// PowerPoint reads.
class ZRGlobalPaths
{
public:
    // The user's application data folder (Application Support).
    static QString userApplicationSupportDirectory();
    // "<support>/Halcyra/PowerPoint": the parent of the three folders below.
    static QString powerPoint2016Directory();
    static QString powerPoint2016VelamaxAddInDirectory();
    static QString powerPoint2016HotSpotImagesDirectory();
    // Hot-spot pictures converted for the service.
    static QString powerPoint2016HotSpotImportImagesDirectory();
    // Placeholder and participant pictures of leader slides.
    static QString powerPoint2016AvatarDirectory();
    static QString powerPoint2016ChartsDirectory();
    // The join-information pictures that PowerPoint imports.
    static QString powerPoint2016JoinInfoImportImagesDirectory();
    // "<support>/Halcyra/SoftwareUpdate": where the updater keeps what it downloads.
    static QString softwareUpdatePath();
};
