#pragma once

// Hears that the rectangles of the hot-spot overlay changed.
class ZRHotspotCorrectAnswerViewControllerDelegate
{
public:
    virtual ~ZRHotspotCorrectAnswerViewControllerDelegate() = default;

    virtual void hotSpotCorrectAnswerDidChange() = 0;
};
