#pragma once

// What the messenger changes on the PowerPoint proxy. The setters are called on the thread
// that received the add-in's message; startRefreshForSlideshow on the main thread.
class ZRPowerPointProxyProtocol
{
public:
    virtual ~ZRPowerPointProxyProtocol() = default;

    virtual void setEventsSupported(bool supported) = 0;
    virtual void setSlideShowStarting(bool starting) = 0;
    virtual void setSendCurrentSlideInfoNotification(bool send) = 0;
    virtual void startRefreshForSlideshow(bool fromPowerPoint) = 0;
};
