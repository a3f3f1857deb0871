/*
 * Turns a raw message number into its enum case, refusing numbers that have none.
 */
#include "PowerPoint Setup/ZRPowerPointMessageType.h"

std::optional<ZRPowerPointMessageType> powerPointMessageTypeFromRawValue(qint64 rawValue)
{
    if (rawValue < 1 || rawValue > 23 || rawValue == 6)
        return std::nullopt;
    return static_cast<ZRPowerPointMessageType>(rawValue);
}
