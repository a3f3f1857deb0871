#pragma once

// Hears the correct answer entered in the numeric controls.
class ZRNumericResponseCorrectAnswerControlsDelegate
{
public:
    virtual ~ZRNumericResponseCorrectAnswerControlsDelegate() = default;

    // minValue equals maxValue for an exact value; noAnswer when nothing is correct; scoring
    // method 0 exact value, 1 range, 2 none.
    virtual void numericCorrectAnswerDidChange(double minValue, double maxValue, bool noAnswer, int scoringMethod) = 0;
};
