#include "ZKPollingWindows/ZRResponsesSnapshot.h"

#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKPolling/ZRVelaPollingSession.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

namespace {

QString translated(const char* text, const char* comment)
{
    return QCoreApplication::translate("ZRResponsesViewController", text, comment);
}

} // namespace

ZRResponsesSnapshot ZRResponsesSnapshot::take(const ZRVelaPollingSession& session, std::optional<int> selectedIndex)
{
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
    const int index = std::clamp(*selectedIndex, 0, snapshot.questionCount - 1);
    snapshot.selectedIndex = index;
    const ZRQuestion& question = *polled.at(index);
    snapshot.kindLabel = kindLabelOf(question);
    snapshot.anonymous = question.anonymous();
    if (snapshot.anonymous)
        return snapshot;
    const bool hasCorrectAnswer = question.hasCorrectAnswer();
    const QHash<QString, ZRResponse>& responses = question.responses();
    snapshot.responses.reserve(responses.size());
    for (auto it = responses.cbegin(); it != responses.cend(); ++it) {
        Response shown{question.responseText(it.value()), std::nullopt};
        if (hasCorrectAnswer)
            shown.correct = question.isCorrect(it.value());
        snapshot.responses.insert(it.key(), shown);
    }
    return snapshot;
}

QString ZRResponsesSnapshot::kindLabelOf(const ZRQuestion& question)
{
    switch (question.questionType()) {
    case ZRQuestionType::multipleChoice: {
        const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question);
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
