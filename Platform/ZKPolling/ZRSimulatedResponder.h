#pragma once

#include "ZKDataObjects/ZRResponse.h"

#include <QRandomGenerator>
#include <QString>

#include <optional>

class ZRQuestion;

// Makes the response a simulated participant gives to a question, fitting its kind: answers of
// a multiple-choice question within its response limit, words for short answer and word cloud,
// numbers for numeric response, points on the picture for hot spot. Correct answers are
// chosen about half the time when the question has them. Slides without answers get none.
class ZRSimulatedResponder
{
public:
    static std::optional<ZRResponse> response(const ZRQuestion& question, const QString& participantId,
                                              QRandomGenerator& random);
};
