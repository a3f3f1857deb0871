#pragma once

#include <QString>

// One participant on a leader board, with the points scored in the session.
struct ZRParticipantLeader {
    QString id;
    QString firstName;
    QString lastName;
    QString email;
    double score = 0;
    // A picture file for the slide; empty until one is stored.
    QString imagePath;

    QString displayName() const { return (firstName + u' ' + lastName).trimmed(); }

    bool operator==(const ZRParticipantLeader&) const = default;
};
