#pragma once

#include "Foundation/NotificationName.h"

#include <QString>

struct ZRVelaChatMessage;

// Posted on the default centre when the participants of the session changed (joined, left, online state).
inline const NotificationName<void> kNotificationMobileResponsesConnectionCountUpdated{
    QStringLiteral("ZRNotificationMobileResponsesConnectionCountUpdated")};
// A response to the polled question arrived; object: the participant identifier (QString).
inline const NotificationName<QString> kNotificationMobileResponsesResponse{
    QStringLiteral("ZRNotificationMobileResponsesResponse")};
// The responses of the session's questions were cleared.
inline const NotificationName<void> kNotificationMobileResponsesResponseCleared{
    QStringLiteral("ZRNotificationMobileResponsesResponseCleared")};
// A chat message arrived; object: the ZRVelaChatMessage.
inline const NotificationName<ZRVelaChatMessage> kNotificationChatMessageReceived{
    QStringLiteral("ZRNotificationChatMessageReceived")};
// The teams of the session changed.
inline const NotificationName<void> kNotificationTeamsDataUpdated{QStringLiteral("ZRNotificationTeamsDataUpdated")};
// Teams were created at the service; user info "count" (int) and "teamType" ("Animals" or "Letters").
inline const NotificationName<void> kNotificationTeamCreated{QStringLiteral("ZRNotificationTeamCreated")};
// Posted on the default centre by the mobile-responses session client; no object.
// A session at the service connected.
inline const NotificationName<void> kNotificationMobileResponsesConnected{
    QStringLiteral("ZRNotificationMobileResponsesConnected")};
// The session at the service disconnected.
inline const NotificationName<void> kNotificationMobileResponsesDisconnected{
    QStringLiteral("ZRNotificationMobileResponsesDisconnected")};
// The connection to the running session was lost unexpectedly.
inline const NotificationName<void> kNotificationMobileResponsesLostConnection{
    QStringLiteral("ZRNotificationMobileResponsesLostConnection")};
// The session's polled question changed.
inline const NotificationName<void> kNotificationMobileResponsesPolledQuestionChanged{
    QStringLiteral("ZRNotificationMobileResponsesPolledQuestionChanged")};
// The session at the service ended.
inline const NotificationName<void> kNotificationMobileResponsesSessionEnded{
    QStringLiteral("ZRNotificationMobileResponsesSessionEnded")};
// The gateway's course list changed.
inline const NotificationName<void> kNotificationCourseListUpdated{QStringLiteral("ZRNotificationCourseListUpdated")};
