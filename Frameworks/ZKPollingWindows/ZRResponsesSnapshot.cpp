/*
 * Copies what the responses window needs from one polled question, so that painting can go on
 * without the session's lock. take holds the lock and delegates to fromPolledQuestions, which
 * picks the question and copies its responses. responseOf later turns a stored response into text
 * and correctness through the question that the snapshot keeps alive.
 */
#include "ZKPollingWindows/ZRResponsesSnapshot.h"

#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKPolling/ZRVelaPollingSession.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

namespace {

// The context must match the one in the translation catalogues; under another name the lookup
// falls back to the source text.
QString translated(const char* text, const char* comment)
{
    return QCoreApplication::translate("ZRResponsesViewController", text, comment);
}

} // namespace

ZRResponsesSnapshot ZRResponsesSnapshot::take(const ZRVelaPollingSession& session, std::optional<int> selectedIndex)
{
    // The lock is released only after the returned snapshot is complete, so both the question list
    // and the responses are read under it.
    const std::lock_guard lock(session.threadLock());
    return fromPolledQuestions(session.getPolledQuestions(), selectedIndex);
}

ZRResponsesSnapshot ZRResponsesSnapshot::fromPolledQuestions(const QList<std::shared_ptr<ZRQuestion>>& polled,
                                                             std::optional<int> selectedIndex)
{
    ZRResponsesSnapshot snapshot;
    snapshot.questionCount = static_cast<int>(polled.size());
    if (!selectedIndex || polled.isEmpty())
        return snapshot;
    // With 3 questions, 5 becomes 2 and -1 becomes 0. The empty check above is required, because
    // clamp is undefined when its upper bound of -1 lies below 0. Entries of the list must not be
    // null.
    const int index = std::clamp(*selectedIndex, 0, snapshot.questionCount - 1);
    snapshot.selectedIndex = index;
    const std::shared_ptr<ZRQuestion>& question = polled.at(index);
    snapshot.kindLabel = kindLabelOf(*question);
    snapshot.anonymous = question->anonymous();
    // Leaves question and responses unset, so no answer can be traced to a participant; the kind
    // label and count are still filled in.
    if (snapshot.anonymous)
        return snapshot;
    snapshot.question = question;
    snapshot.hasCorrectAnswer = question->hasCorrectAnswer();
    snapshot.responses = question->responses();
    return snapshot;
}

std::optional<ZRResponsesSnapshot::Response> ZRResponsesSnapshot::responseOf(const QString& participantId) const
{
    const auto response = responses.constFind(participantId);
    if (response == responses.cend() || !question)
        return std::nullopt;
    Response shown{question->responseText(*response), std::nullopt};
    // Leaving correct empty keeps an ungraded response distinct from a wrong one.
    if (hasCorrectAnswer)
        shown.correct = question->isCorrect(*response);
    return shown;
}

QString ZRResponsesSnapshot::kindLabelOf(const ZRQuestion& question)
{
    switch (question.questionType()) {
    case ZRQuestionType::multipleChoice: {
        const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question);
        // True/false is tested first, so it wins over multiple select. A failed cast falls through
        // to the plain label.
        if (choice && choice->isTrueFalse())
            return translated("True/False", "true/false label");
        if (choice && choice->multipleResponses())
            return translated("Multiple Select", "multiple select label");
        return translated("Multiple Choice", "multiple choice label");
    }
    case ZRQuestionType::shortAnswer:
        return translated("Short Answer", "short answer label");
    case ZRQuestionType::numericResponse:
        return translated("Numeric", "numeric label");
    case ZRQuestionType::wordCloud:
        return translated("Word Cloud", "word cloud label");
    case ZRQuestionType::hotSpot:
        return translated("Hotspot", "Hot Spot label");
    default:
        return {};
    }
}
