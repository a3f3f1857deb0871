#pragma once

#include <QString>

// One answer row of the service's results record of a question.
struct ZRResultsAnswer {
    QString id;
    QString text;
    bool correct = false;

    bool operator==(const ZRResultsAnswer&) const = default;
};
