#pragma once

#include "ZKDataObjects/ZRQuestion.h"

// A slide that shows the participant leader board; it takes no responses. It shows itemsToDisplay rows at a
// time and reveals them with its animationEffect.
class ZRParticipantLeaderSlide : public ZRQuestion
{
public:
    ZRParticipantLeaderSlide() { setChartType(ZRResultsChartType::unknown); }

    ZRQuestionType questionType() const override { return ZRQuestionType::participantLeader; }
    ZRSlideType slideType() const override { return ZRSlideType::velaParticipantLeaderboardSlide; }
};
