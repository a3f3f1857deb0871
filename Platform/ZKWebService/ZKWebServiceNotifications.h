#pragma once

#include <QString>

// Posted on the default centre when the participants of the session changed (joined, left, online state).
inline const QString kNotificationMobileResponsesConnectionCountUpdated = QStringLiteral("ZRNotificationMobileResponsesConnectionCountUpdated");
// A response to the polled question arrived; object: the participant identifier (QString).
inline const QString kNotificationMobileResponsesResponse = QStringLiteral("ZRNotificationMobileResponsesResponse");
// The responses of the session's questions were cleared.
inline const QString kNotificationMobileResponsesResponseCleared = QStringLiteral("ZRNotificationMobileResponsesResponseCleared");
// A chat message arrived; object: the ZRVelaChatMessage.
inline const QString kNotificationChatMessageReceived = QStringLiteral("ZRNotificationChatMessageReceived");
// The teams of the session changed.
inline const QString kNotificationTeamsDataUpdated = QStringLiteral("ZRNotificationTeamsDataUpdated");
// Teams were created at the service; user info "count" (int) and "teamType" ("Animals" or "Letters").
inline const QString kNotificationTeamCreated = QStringLiteral("ZRNotificationTeamCreated");
// Posted on the default centre by the mobile-responses session client; no object.
// A session at the service connected.
inline const QString kNotificationMobileResponsesConnected = QStringLiteral("ZRNotificationMobileResponsesConnected");
// The session at the service disconnected.
inline const QString kNotificationMobileResponsesDisconnected = QStringLiteral("ZRNotificationMobileResponsesDisconnected");
// The connection to the running session was lost unexpectedly.
inline const QString kNotificationMobileResponsesLostConnection = QStringLiteral("ZRNotificationMobileResponsesLostConnection");
// The session's polled question changed.
inline const QString kNotificationMobileResponsesPolledQuestionChanged = QStringLiteral("ZRNotificationMobileResponsesPolledQuestionChanged");
// The session at the service ended.
inline const QString kNotificationMobileResponsesSessionEnded = QStringLiteral("ZRNotificationMobileResponsesSessionEnded");
// The gateway's course list changed.
inline const QString kNotificationCourseListUpdated = QStringLiteral("ZRNotificationCourseListUpdated");
