#pragma once

#include <QStringList>

// Hears the keywords entered in the keyword controls.
class ZRKeywordCorrectAnswerControlsViewControllerDelegate
{
public:
    virtual ~ZRKeywordCorrectAnswerControlsViewControllerDelegate() = default;

    virtual void keywordsDidChange(const QStringList& keywords) = 0;
};
