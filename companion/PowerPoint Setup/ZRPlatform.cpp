/*
 * Converts a platform to its message text and back; matching is case-sensitive, so "Mac" gives no
 * platform.
 */
#include "PowerPoint Setup/ZRPlatform.h"

QString textForPlatform(ZRPlatform platform)
{
    return platform == ZRPlatform::windows ? QStringLiteral("WINDOWS") : QStringLiteral("MAC");
}

std::optional<ZRPlatform> platformFromText(const QString& text)
{
    if (text == u"MAC")
        return ZRPlatform::mac;
    if (text == u"WINDOWS")
        return ZRPlatform::windows;
    return std::nullopt;
}
