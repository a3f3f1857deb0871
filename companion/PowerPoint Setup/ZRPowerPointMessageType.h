#pragma once

#include <QtGlobal>

#include <optional>

// The add-in's message ids.
enum class ZRPowerPointMessageType : int {
    slideInfo = 1,
    slideData = 2,
    refreshFinished = 3,
    themeColors = 4,
    slideShowEnded = 5,
    selectedSlides = 7,
    presentation = 8,
    message9 = 9,
    message10 = 10,
    betaAddInSlideData = 11,
    betaAddInSlideDataFinished = 12,
    demotedSlides = 13,
    resultSlideGuids = 14,
    eventsAvailable = 15,
    slideShowStart = 16,
    slideSelectionChanged = 17,
    colorSchemeChanged = 18,
    slideShowSlideChanged = 19,
    analyticsEnabled = 20,
    powerPointEndPolling = 21,
    horizontalChartUpdate = 22,
    hotSpotData = 23,
};

// The case of a message id; none for 6 and for ids outside 1 to 23.
std::optional<ZRPowerPointMessageType> powerPointMessageTypeFromRawValue(qint64 rawValue);
