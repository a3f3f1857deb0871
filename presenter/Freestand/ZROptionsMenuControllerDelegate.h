#pragma once

// What the options menu asks of the strip.
class ZROptionsMenuControllerDelegate
{
public:
    virtual ~ZROptionsMenuControllerDelegate() = default;

    virtual void showChatWindow() = 0;
    virtual void showParticipantsWindow() = 0;
    virtual void showResponsesWindow() = 0;
    virtual void toggleAnonymous() = 0;
    virtual void showJoinInformationWindow() = 0;
    virtual void showPreferences() = 0;
};
