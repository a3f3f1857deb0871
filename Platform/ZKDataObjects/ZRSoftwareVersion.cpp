/*
 * Builds the version number once from the build's macros: 6 and 4 give 6.4.
 */
#include "ZKDataObjects/ZRSoftwareVersion.h"

#include <QString>

double softwareVersion()
{
    static const double version =
        (QString::number(CORVINA_VERSION_MAJOR) + u'.' + QString::number(CORVINA_VERSION_MINOR)).toDouble();
    return version;
}
