#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ZRQuestion;
class ZRVelaPollingSession;

// What the responses window shows of one polled question, copied under the session's
// threadLock, since the engine writes responses while a poll is open.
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
    // Participant identifier to that participant's response.
    QHash<QString, Response> responses;

    static ZRResponsesSnapshot take(const ZRVelaPollingSession& session, std::optional<int> selectedIndex);
    // The same of a list of polled questions; the caller holds the lock that guards their responses.
    static ZRResponsesSnapshot fromPolledQuestions(const QList<std::shared_ptr<ZRQuestion>>& polled,
                                                   std::optional<int> selectedIndex);
    // The localised kind of question ("Multiple Choice", "Hotspot", ...); empty for other kinds.
    static QString kindLabelOf(const ZRQuestion& question);
};
