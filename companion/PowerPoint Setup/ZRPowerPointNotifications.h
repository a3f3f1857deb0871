#pragma once

#include "Foundation/NotificationName.h"

#include <QString>
#include <QStringList>

struct ZRHotSpotQuestionData;
struct ZRPowerPointResultSlideMessage;
struct ZRPowerPointThemeColors;
struct ZRPresentationInfoWrapper;
struct ZRSlideData;
struct ZRSlideHorizontalChartData;
struct ZRSlideInfo;
struct ZRWebAddInBetaSlideData;

// Names of the notifications posted for the add-in's messages, spelt as the observers expect,
// each typed with the object it carries. All are posted synchronously on the thread that
// received the message (the message port's thread or a socket server thread).
inline const NotificationName<ZRSlideInfo> kNotificationSlideInfo{QStringLiteral("ZRNotificationSlideInfo")};
inline const NotificationName<ZRSlideData> kNotificationSlideData{QStringLiteral("ZRNotificationSlideData")};
// The object is the action.
inline const NotificationName<QString> kNotificationRefreshFinished{QStringLiteral("ZRNotificationRefreshFinished")};
inline const NotificationName<ZRPowerPointThemeColors> kNotificationThemeColors{
    QStringLiteral("ZRNotificationThemeColors")};
inline const NotificationName<void> kNotificationSlideShowEnded{QStringLiteral("ZRNotificaitonSlideShowEnded")};
// The object holds the slides' identifiers, hyphenated.
inline const NotificationName<QStringList> kNotificationSelectedSlides{QStringLiteral("ZRNotificationSelectedSlides")};
inline const NotificationName<ZRPresentationInfoWrapper> kNotificationPresentationInfo{
    QStringLiteral("ZRNotificationPresentationInfo")};
inline const NotificationName<ZRWebAddInBetaSlideData> kNotificationBetaAddInSlideData{
    QStringLiteral("ZRNotificationBetaAddInSlideData")};
inline const NotificationName<void> kNotificationBetaAddInSlideDataFinished{
    QStringLiteral("ZRNotificationBetaAddInSlideDataFinished")};
inline const NotificationName<ZRPowerPointResultSlideMessage> kNotificationResultSlideGUIDs{
    QStringLiteral("ZRNotificationResultSlideGUIDs")};
inline const NotificationName<void> kNotificationSlideSelectionChanged{
    QStringLiteral("ZRNotificationSlideSelectionChanged")};
inline const NotificationName<void> kNotificationColorSchemeChanged{QStringLiteral("ZRNotificationColorSchemeChanged")};
inline const NotificationName<void> kNotificationSlideShowSlideChanged{
    QStringLiteral("ZRNotificationSlideShowSlideChanged")};
inline const NotificationName<void> kNotificationPowerPointEndPolling{
    QStringLiteral("ZRNotificationPowerPointEndPolling")};
inline const NotificationName<ZRSlideHorizontalChartData> kNotificationSlideHorizontalChartDataUpdated{
    QStringLiteral("ZRNotificationSlideHorizontalChartDataUpdated")};
inline const NotificationName<ZRHotSpotQuestionData> kNotificationHotSpotQuestionData{
    QStringLiteral("ZRNotificationHotSpotQuestionData")};
