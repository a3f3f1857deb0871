#pragma once

#include <QString>

// A team to create: its name and the address of its picture.
struct TeamRequest {
    QString name;
    QString imageUrl;

    bool operator==(const TeamRequest&) const = default;
};
