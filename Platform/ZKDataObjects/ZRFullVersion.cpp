/*
 * Returns the build's CORVINA_FULL_VERSION, which must expand to a string literal.
 */
#include "ZKDataObjects/ZRFullVersion.h"

QString fullVersion()
{
    return QStringLiteral(CORVINA_FULL_VERSION);
}
