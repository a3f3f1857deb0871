#pragma once

#include "ZKWebService/ZRResultsAnswer.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The service's results record of a polled question, as it is fetched and sent back with the
// correct answer. Fields a caller does not change pass back unchanged.
struct ZRResultsQuestion {
    QString questionId;
    // Points of the correct answer; none when no answer is correct.
    std::optional<double> points;
    // Multiple choice.
    QList<ZRResultsAnswer> answers;
    // Numeric response: (value, value) or (minimum, maximum).
    std::optional<std::pair<double, double>> correctNumericAnswer;
    // Short answer and word cloud.
    std::optional<QStringList> correctKeywords;
    // Hot spot: the correct areas as fractions of the picture (ZRVXHotSpotQuestion).
    std::optional<QList<QRectF>> correctAnswerRectangles;

    bool operator==(const ZRResultsQuestion&) const = default;
};
