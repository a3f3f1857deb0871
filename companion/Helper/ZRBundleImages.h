#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The companion's own pictures that question authoring writes into slides, by name:
// "qr_code" (the region's join web address as a QR code), "join-session-phone-image",
// "ic_channel_big" and the leader placeholders "animal1" to "animal<kAnimalCount>". Drawn on
// request; none for any other name.
class ZRBundleImages
{
public:
    static constexpr int kAnimalCount = 34;

    static std::optional<QImage> image(const QString& name);

private:
    static QImage phoneImage();
    static QImage channelImage();
    static std::optional<QImage> animalImage(int number);
};
