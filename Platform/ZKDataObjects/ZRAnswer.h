#pragma once

#include <QString>

#include <optional>

// One answer of a multiple-choice question.
struct ZRAnswer {
    QString text;
    bool correct = false;
    // Points for choosing this answer; none means the question's own points apply.
    std::optional<double> points;

    ZRAnswer() = default;
    explicit ZRAnswer(QString text)
        : text(std::move(text))
    {
    }

    friend bool operator==(const ZRAnswer&, const ZRAnswer&) = default;
};
