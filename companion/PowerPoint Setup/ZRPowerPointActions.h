/*
 * Names the action strings in one place, so that code making a request and code handling its
 * answer can compare the same text. Builders such as ZRPowerPointMacros::sendCurrentSlideInfo take
 * a string of this kind as their action parameter and pass it on unchanged.
 */
#pragma once

#include <QString>

// Action strings that the add-in echoes back in its answer to a request.
inline const QString kActionInitialize = QStringLiteral("Initialize");
// The spellings follow no single pattern: some begin with a capital, some with "ZR" and some in
// lower case, so use the constants and don't retype them.
inline const QString kActionRefreshRequestThemeColors = QStringLiteral("refreshRequestThemeColors");
inline const QString kActionStartSlideShowRefresh = QStringLiteral("ZRStartSlideShowRefreshAction");
inline const QString kActionToolbarRefresh = QStringLiteral("ZRToolbarRefresh");
inline const QString kActionTaskPanePresentationCheck = QStringLiteral("taskPanePresentationCheck");
inline const QString kActionStartSlideShow = QStringLiteral("StartSlideShow");
inline const QString kActionOpenPolling = QStringLiteral("ZRSlideActionOpenPolling");
inline const QString kActionResultNavigationLoad = QStringLiteral("ZRResultNavigationLoadAction");
inline const QString kActionPrevious = QStringLiteral("ZRPreviousAction");
inline const QString kActionNext = QStringLiteral("ZRNextAction");
inline const QString kActionRefreshTaskPane = QStringLiteral("RefreshTaskPane");
inline const QString kActionApplyAll = QStringLiteral("applyAll");
inline const QString kActionSlideConversion = QStringLiteral("slideConversion");
inline const QString kActionRefreshFinished = QStringLiteral("ZRNotificationRefreshFinished");
// Never sent: the action of the slide information the proxy re-posts itself.
inline const QString kActionPowerPointEvent = QStringLiteral("PowerPointEvent");
