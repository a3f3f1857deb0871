#pragma once

class ZRHotSpotRectangleView;

// The overlay that holds hot-spot rectangles.
class ZRHotSpotRectangleViewDelegate
{
public:
    virtual ~ZRHotSpotRectangleViewDelegate() = default;

    // The rectangle asks to be deleted.
    virtual void removeRectangle(ZRHotSpotRectangleView* rectangle) = 0;
    // The rectangle was moved or resized.
    virtual void rectangleDidChange(ZRHotSpotRectangleView* rectangle) = 0;
};
