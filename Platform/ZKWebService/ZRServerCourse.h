#pragma once

#include <QString>

// A course of the presenter's account at the service.
struct ZRServerCourse {
    QString name;
    QString id;

    bool operator==(const ZRServerCourse&) const = default;
};
