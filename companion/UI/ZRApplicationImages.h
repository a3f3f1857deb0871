#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The companion's named pictures that go into slides: the placeholder avatars "animal1" to
// "animal<kAnimalCount>", "join-session-phone-image" and "ic_channel_big". Drawn from the icon font.
class ZRApplicationImages
{
public:
    static constexpr int kAnimalCount = 20;
    static constexpr int kSize = 256;

    // None for a name that is not one of the pictures, or when the icon font is missing.
    static std::optional<QImage> named(const QString& name);
};
