#pragma once

#include <QImage>
#include <QString>

// The companion's own pictures, drawn here: "join-session-phone-image" (a phone showing the join
// page), "ic_channel_big" (a clicker) and the leader-slide placeholders "animal1" to "animal<n>",
// one for each animal team, with the team's initial. Any other name gives a null image.
class ZRApplicationImages
{
public:
    static QImage named(const QString& imageName);
    // How many "animal" pictures there are.
    static int animalCount();
};
