#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// One participant's response to a question. Which fields count depends on the question's kind:
// answer indexes (multiple choice), text (short answer, word cloud), value (numeric response),
// points in picture coordinates (hot spot).
struct ZRResponse {
    QString participantId;
    QList<int> answerIndexes;
    QString text;
    std::optional<double> value;
    QList<QPointF> points;

    friend bool operator==(const ZRResponse&, const ZRResponse&) = default;
};
