#pragma once

#include "ZKDataObjects/ZRResponse.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ZRQuestion;
class ZRVelaPollingSession;

// What the responses window shows of one polled question, copied under the session's
// threadLock, since the engine writes responses while a poll is open. The responses are copied
// as they are (the copy shares the question's until the engine writes again); their texts are
// made on demand from the question's answers, which the engine does not write.
struct ZRResponsesSnapshot {
    struct Response {
        QString text;
        // Empty when the question has no correct answers.
        std::optional<bool> correct;
    };

    // Polled questions of the session.
    int questionCount = 0;
    // The question shown: the one asked for, the last one when that lies past the end, none
    // without polled questions.
    std::optional<int> selectedIndex;
    QString kindLabel;
    bool anonymous = false;
    // The question shown, for the texts of its responses.
    std::shared_ptr<const ZRQuestion> question;
    bool hasCorrectAnswer = false;
    // Participant identifier to that participant's response; none while anonymous.
    QHash<QString, ZRResponse> responses;

    // The shown text and correctness of a participant's response; none without one.
    std::optional<Response> responseOf(const QString& participantId) const;

    static ZRResponsesSnapshot take(const ZRVelaPollingSession& session, std::optional<int> selectedIndex);
    // The same of a list of polled questions; the caller holds the lock that guards their responses.
    static ZRResponsesSnapshot fromPolledQuestions(const QList<std::shared_ptr<ZRQuestion>>& polled,
                                                   std::optional<int> selectedIndex);
    // The localised kind of question ("Multiple Choice", "Hotspot", ...); empty for other kinds.
    static QString kindLabelOf(const ZRQuestion& question);
};
