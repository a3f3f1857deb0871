#pragma once

#include "Foundation/NotificationName.h"
#include "ZKMobileResponses/ZREndMobileResponsesAction.h"

struct ZRVXSession;

// Posted on the default centre.

// Asks the presenter to end the running mobile-responses session; object: the
// ZREndMobileResponsesAction that asked.
inline const NotificationName<ZREndMobileResponsesAction> kNotificationEndSessionPrompt{
    QStringLiteral("ZRNotificationEndSessionPrompt")};
// The presenter confirmed the end of a Freestand session.
inline const NotificationName<void> kNotificationEndSessionFreestand{
    QStringLiteral("ZRNotificationEndSessionFreestand")};
// The presenter did not end the session at the prompt.
inline const NotificationName<void> kNotificationEndSessionCancelled{
    QStringLiteral("ZRNotificationEndSessionCancelled")};
// The presenter started a simulated session from the session window. Observers turn
// simulated polling on.
inline const NotificationName<void> kNotificationSimulatedSessionStarted{
    QStringLiteral("ZRNotificationSimulatedSessionStarted")};
// A session at the service was created from the session window; object: its ZRVXSession.
inline const NotificationName<ZRVXSession> kMobileResponseSessionCreated{
    QStringLiteral("ZRMobileResponseSessionCreated")};
// The session window was closed without starting a session.
inline const NotificationName<void> kMobileResponseConnectionCancelled{
    QStringLiteral("ZRMobileResponseConnectionCancelled")};
// The status window of a running session was closed.
inline const NotificationName<void> kNotificationMobileResponsesStatusWindowClosed{
    QStringLiteral("ZRNotificationMobileResponsesStatusWindowClosed")};
// After a lost connection the presenter chose not to reconnect.
inline const NotificationName<void> kNotificationIgnoreReconnect{QStringLiteral("ZRNotificationIgnoreReconnect")};
// A search for sessions left running at the service found none.
inline const NotificationName<void> kNotificationNoOrphanedSessionsFound{
    QStringLiteral("ZRNotificationNoOrphanedSessionsFound")};
