#pragma once

#include "ZKDataObjects/ZRQuestion.h"

// A slide that shows the best teams and their members; it takes no responses. It shows itemsToDisplay rows at a
// time and reveals them with its animationEffect.
class ZRTeamLeaderSlide : public ZRQuestion
{
public:
    ZRTeamLeaderSlide() { setChartType(ZRResultsChartType::unknown); }

    ZRQuestionType questionType() const override { return ZRQuestionType::teamLeader; }
    ZRSlideType slideType() const override { return ZRSlideType::velaTeamMVPSlide; }
};
