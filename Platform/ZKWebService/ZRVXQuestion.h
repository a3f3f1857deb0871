#pragma once

#include <QString>

// A question as the service knows it in a mobile-responses session.
struct ZRVXQuestion {
    QString questionId;

    bool operator==(const ZRVXQuestion&) const = default;
};
