/*
 * Turns a question into one simulated response. The public entry point fills in the participant id
 * and hands the response by value to the helper for the question's kind, which adds its answer and
 * returns it. Nothing is kept between calls apart from fixed word lists, and all chance comes from
 * the caller's generator. The number and order of draws therefore shape every later answer from
 * the same generator: an added or moved draw changes what a given seed produces.
 */
#include "ZKPolling/ZRSimulatedResponder.h"

#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QList>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Stands in when the picture's width or height is not positive, so points still spread over an
// area.
const QSizeF kDefaultPictureSize(1024, 768);

const QStringList& shortAnswers()
{
    static const QStringList answers = {
        QStringLiteral("Photosynthesis"), QStringLiteral("Gravity"),   QStringLiteral("Evaporation"),
        QStringLiteral("Friction"),       QStringLiteral("Magnetism"), QStringLiteral("Inertia"),
        QStringLiteral("Momentum"),       QStringLiteral("Erosion"),
    };
    return answers;
}

const QStringList& cloudWords()
{
    static const QStringList words = {
        QStringLiteral("curious"), QStringLiteral("focused"),  QStringLiteral("tired"),  QStringLiteral("excited"),
        QStringLiteral("ready"),   QStringLiteral("calm"),     QStringLiteral("hungry"), QStringLiteral("happy"),
        QStringLiteral("busy"),    QStringLiteral("inspired"),
    };
    return words;
}

bool coinFlip(QRandomGenerator& random)
{
    return random.bounded(2) == 0;
}

// The list must not be empty, since at() needs a valid index; callers pass a fixed list or check
// first.
template <typename List>
auto pick(const List& list, QRandomGenerator& random)
{
    return list.at(static_cast<qsizetype>(random.bounded(static_cast<quint32>(list.size()))));
}

std::optional<ZRResponse> multipleChoice(const ZRMultipleChoiceQuestion& question, ZRResponse response,
                                         QRandomGenerator& random)
{
    const int count = question.answerCount();
    if (count == 0)
        return std::nullopt;
    QList<int> correct;
    for (int index = 0; index < count; ++index) {
        if (question.answer(index)->correct)
            correct.append(index);
    }
    // Keeps the limit usable: with 4 answers, a limit of 0 becomes 1 and a limit of 9 becomes 4.
    // The early return for no answers keeps the clamp's bounds in order.
    const int limit = std::clamp(question.responseLimit(), 1, count);
    if (!correct.isEmpty() && coinFlip(random)) {
        // Takes the first correct answers up to the limit: correct indexes 0, 2 and 3 with a limit
        // of 2 give 0 and 2.
        response.answerIndexes = correct.mid(0, limit);
        return response;
    }
    QList<int> indexes;
    for (int index = 0; index < count; ++index)
        indexes.append(index);
    // With a limit of 3 the draw is 0 to 2, so 1 to 3 answers are chosen; this path may also hit
    // correct ones.
    const int chosen = 1 + static_cast<int>(random.bounded(static_cast<quint32>(limit)));
    // Each drawn index leaves the list, so none repeats, and the list cannot run out because
    // chosen is at most count.
    while (response.answerIndexes.size() < chosen) {
        const auto at = static_cast<qsizetype>(random.bounded(static_cast<quint32>(indexes.size())));
        response.answerIndexes.append(indexes.takeAt(at));
    }
    // Draws come in random order; sorting gives the ascending order that the correct branch has
    // already.
    std::sort(response.answerIndexes.begin(), response.answerIndexes.end());
    return response;
}

std::optional<ZRResponse> shortAnswer(const ZRShortAnswerQuestion& question, ZRResponse response,
                                      QRandomGenerator& random)
{
    if (question.isWordCloud())
        response.text = pick(cloudWords(), random);
    else if (!question.keywords().isEmpty() && coinFlip(random))
        response.text = pick(question.keywords(), random);
    else
        response.text = pick(shortAnswers(), random);
    return response;
}

std::optional<ZRResponse> numeric(const ZRNumericResponseQuestion& question, ZRResponse response,
                                  QRandomGenerator& random)
{
    const auto method = question.scoringMethod();
    // A lost coin flip falls through to the last branch, a whole number from 0 to 100, as do the
    // other scoring methods.
    if (method == ZRNumericScoringMethod::exactValue && coinFlip(random)) {
        response.value = question.correctValue();
    } else if (method == ZRNumericScoringMethod::range) {
        const double low = std::min(question.minValue(), question.maxValue());
        const double high = std::max(question.minValue(), question.maxValue());
        // The margin widens the range on both sides so that wrong values occur too: 10 to 20 gives
        // a margin of 10 and values from 0 to 30, while equal bounds of 5 give 4 to 6.
        const double margin = std::max(1.0, high - low);
        response.value = std::round(low - margin + random.generateDouble() * (high - low + 2 * margin));
    } else {
        response.value = static_cast<double>(random.bounded(101));
    }
    return response;
}

std::optional<ZRResponse> hotSpot(const ZRHotSpotQuestion& question, ZRResponse response, QRandomGenerator& random)
{
    QSizeF size = question.image().imageSize;
    if (size.isEmpty())
        size = kDefaultPictureSize;
    QList<QRectF> areas;
    for (const auto& group : question.groups()) {
        for (const auto& shape : group.shapes) {
            // Shapes without a rectangle, or with an empty one, offer no area to aim at.
            if (const auto rect = shape.rect(); rect && !rect->isEmpty())
                areas.append(*rect);
        }
    }
    QRectF target(QPointF(0, 0), size);
    if (!areas.isEmpty() && coinFlip(random))
        target = pick(areas, random);
    // Scales a draw from 0 up to 1 into the target: left 100, width 50 and a draw of 0.5 give x =
    // 125.
    response.points.append(QPointF(target.left() + random.generateDouble() * target.width(),
                                   target.top() + random.generateDouble() * target.height()));
    return response;
}

} // namespace

std::optional<ZRResponse> ZRSimulatedResponder::response(const ZRQuestion& question, const QString& participantId,
                                                         QRandomGenerator& random)
{
    ZRResponse response;
    response.participantId = participantId;
    if (const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question))
        return multipleChoice(*choice, std::move(response), random);
    if (const auto* text = dynamic_cast<const ZRShortAnswerQuestion*>(&question))
        return shortAnswer(*text, std::move(response), random);
    if (const auto* number = dynamic_cast<const ZRNumericResponseQuestion*>(&question))
        return numeric(*number, std::move(response), random);
    if (const auto* picture = dynamic_cast<const ZRHotSpotQuestion*>(&question))
        return hotSpot(*picture, std::move(response), random);
    return std::nullopt;
}
