#pragma once

#include "ZKWebService/ZRServerCourse.h"

#include <QString>

#include <optional>

// A mobile-responses session at the service.
struct ZRVXSession {
    QString sessionId;
    QString name;
    QString gradebookSessionId;
    // The course the session belongs to, when it has one.
    std::optional<ZRServerCourse> course;

    bool operator==(const ZRVXSession&) const = default;
};
