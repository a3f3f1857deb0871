#pragma once

#include "ZKDataObjects/ZRQuestion.h"

// A slide that shows the ranking of all teams; it takes no responses. It shows itemsToDisplay rows at a
// time and reveals them with its animationEffect.
class ZRTeamRankingSlide : public ZRQuestion
{
public:
    ZRTeamRankingSlide() { setChartType(ZRResultsChartType::unknown); }

    ZRQuestionType questionType() const override { return ZRQuestionType::teamRankingLeader; }
    ZRSlideType slideType() const override { return ZRSlideType::velaTeamLeaderboardSlide; }
};
