#pragma once

// Hears the clicks on the answer bars of the multiple-choice overlay.
class ZRMultipleChoiceCorrectAnswerViewControllerDelegate
{
public:
    virtual ~ZRMultipleChoiceCorrectAnswerViewControllerDelegate() = default;

    virtual void answerClicked(int index) = 0;
};
