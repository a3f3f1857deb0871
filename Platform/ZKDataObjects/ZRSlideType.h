#pragma once

#include <QString>

// The kind of a slide as the add-in names it.
enum class ZRSlideType {
    powerPoint = 0,
    unknown = 1,
    multiChoiceSlide = 2,
    trueFalse = 3,
    shortAnswerSlide = 4,
    numericSlide = 5,
    wordCloudSlide = 6,
    wordCloudSlideV2 = 7,
    multiChoiceResultSlide = 8,
    hotSpot = 9,
    joinSlide = 10,
    velaParticipantLeaderboardSlide = 11,
    velaTeamMVPSlide = 12,
    velaTeamLeaderboardSlide = 13,
};

QString textForSlideType(ZRSlideType type);
// Exact, case-sensitive match of a case's text; any other text gives unknown.
ZRSlideType slideTypeFromText(const QString& text);
