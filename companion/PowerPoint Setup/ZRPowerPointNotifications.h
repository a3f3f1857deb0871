#pragma once

#include <QString>

// Names of the notifications posted for the add-in's messages, spelt as the observers expect,
// with the object each carries. All are posted synchronously on the thread that received the
// message (the message port's thread or a socket server thread).
inline const QString kNotificationSlideInfo = QStringLiteral("ZRNotificationSlideInfo"); // ZRSlideInfo
inline const QString kNotificationSlideData = QStringLiteral("ZRNotificationSlideData"); // ZRSlideData
inline const QString kNotificationRefreshFinished = QStringLiteral("ZRNotificationRefreshFinished"); // QString, the action
inline const QString kNotificationThemeColors = QStringLiteral("ZRNotificationThemeColors"); // ZRPowerPointThemeColors
inline const QString kNotificationSlideShowEnded = QStringLiteral("ZRNotificaitonSlideShowEnded"); // none
inline const QString kNotificationSelectedSlides = QStringLiteral("ZRNotificationSelectedSlides"); // QStringList, hyphenated
inline const QString kNotificationPresentationInfo = QStringLiteral("ZRNotificationPresentationInfo"); // ZRPresentationInfoWrapper
inline const QString kNotificationBetaAddInSlideData = QStringLiteral("ZRNotificationBetaAddInSlideData"); // ZRWebAddInBetaSlideData
inline const QString kNotificationBetaAddInSlideDataFinished = QStringLiteral("ZRNotificationBetaAddInSlideDataFinished"); // none
inline const QString kNotificationResultSlideGUIDs = QStringLiteral("ZRNotificationResultSlideGUIDs"); // ZRPowerPointResultSlideMessage
inline const QString kNotificationSlideSelectionChanged = QStringLiteral("ZRNotificationSlideSelectionChanged"); // none
inline const QString kNotificationColorSchemeChanged = QStringLiteral("ZRNotificationColorSchemeChanged"); // none
inline const QString kNotificationSlideShowSlideChanged = QStringLiteral("ZRNotificationSlideShowSlideChanged"); // none
inline const QString kNotificationPowerPointEndPolling = QStringLiteral("ZRNotificationPowerPointEndPolling"); // none
inline const QString kNotificationSlideHorizontalChartDataUpdated =
    QStringLiteral("ZRNotificationSlideHorizontalChartDataUpdated"); // ZRSlideHorizontalChartData
inline const QString kNotificationHotSpotQuestionData = QStringLiteral("ZRNotificationHotSpotQuestionData"); // ZRHotSpotQuestionData
