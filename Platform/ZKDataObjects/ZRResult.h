#pragma once

#include <QString>

// One row of a question's results: a response (or answer) text, how many chose it, and whether it is correct.
struct ZRResult {
    QString name;
    int count = 0;
    bool correct = false;

    ZRResult() = default;
    ZRResult(QString name, int count, bool correct)
        : name(std::move(name))
        , count(count)
        , correct(correct)
    {
    }

    friend bool operator==(const ZRResult&, const ZRResult&) = default;
};
