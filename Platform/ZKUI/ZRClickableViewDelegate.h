#pragma once

// Hears the clicks of a ZRClickableView.
class ZRClickableViewDelegate
{
public:
    virtual ~ZRClickableViewDelegate() = default;

    virtual void clickableViewClicked(int index) = 0;
};
