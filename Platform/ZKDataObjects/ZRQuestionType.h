#pragma once

#include <QString>

// The kind of a question as the add-in and the service name it.
enum class ZRQuestionType {
    unknown = 0,
    multipleChoice = 1,
    shortAnswer = 2,
    numericResponse = 3,
    wordCloud = 4,
    hotSpot = 5,
    joinInfo = 6,
    participantLeader = 7,
    teamLeader = 8,
    teamRankingLeader = 9,
};

// "UNKNOWN", "MULTIPLE_CHOICE", "SHORT_ANSWER", "NUMERIC_RESPONSE", "WORDCLOUD", "HOTSPOT", "JOIN_INFO",
// "PARTICIPANT_LEADER", "TEAM_LEADER", "TEAM_RANKING_LEADER".
QString textForQuestionType(ZRQuestionType type);
// Exact match; any other text gives unknown.
ZRQuestionType questionTypeFromText(const QString& text);
