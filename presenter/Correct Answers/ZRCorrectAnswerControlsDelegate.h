#pragma once

#include <QStringList>

// What the correct-answer control container passes on from its controls.
class ZRCorrectAnswerControlsDelegate
{
public:
    virtual ~ZRCorrectAnswerControlsDelegate() = default;

    virtual void addHotSpot() = 0;
    virtual void clearHotSpots() = 0;
    virtual void numericCorrectAnswerDidChange(double minValue, double maxValue, bool noAnswer, int scoringMethod) = 0;
    virtual void keywordsDidChange(const QStringList& keywords) = 0;
};
