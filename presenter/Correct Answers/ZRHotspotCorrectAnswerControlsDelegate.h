#pragma once

// Hears the buttons of the hot-spot controls.
class ZRHotspotCorrectAnswerControlsDelegate
{
public:
    virtual ~ZRHotspotCorrectAnswerControlsDelegate() = default;

    virtual void addHotSpot() = 0;
    virtual void clearHotSpots() = 0;
};
