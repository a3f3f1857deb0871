#pragma once

#include <QString>

// Posted on the default centre.

// Asks the presenter to end the running mobile-responses session; object: the
// ZREndMobileResponsesAction that asked.
inline const QString kNotificationEndSessionPrompt = QStringLiteral("ZRNotificationEndSessionPrompt");
// The presenter confirmed the end of a Freestand session; no object.
inline const QString kNotificationEndSessionFreestand = QStringLiteral("ZRNotificationEndSessionFreestand");
// The presenter did not end the session at the prompt; no object.
inline const QString kNotificationEndSessionCancelled = QStringLiteral("ZRNotificationEndSessionCancelled");
// The presenter started a simulated session from the session window; no object. Observers
// turn simulated polling on.
inline const QString kNotificationSimulatedSessionStarted = QStringLiteral("ZRNotificationSimulatedSessionStarted");
// A session at the service was created from the session window; object: its ZRVXSession.
inline const QString kMobileResponseSessionCreated = QStringLiteral("ZRMobileResponseSessionCreated");
// The session window was closed without starting a session; no object.
inline const QString kMobileResponseConnectionCancelled = QStringLiteral("ZRMobileResponseConnectionCancelled");
// The status window of a running session was closed; no object.
inline const QString kNotificationMobileResponsesStatusWindowClosed = QStringLiteral("ZRNotificationMobileResponsesStatusWindowClosed");
// After a lost connection the presenter chose not to reconnect; no object.
inline const QString kNotificationIgnoreReconnect = QStringLiteral("ZRNotificationIgnoreReconnect");
// A search for sessions left running at the service found none; no object.
inline const QString kNotificationNoOrphanedSessionsFound = QStringLiteral("ZRNotificationNoOrphanedSessionsFound");
