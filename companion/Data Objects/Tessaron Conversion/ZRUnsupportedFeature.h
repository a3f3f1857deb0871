#pragma once

#include "Data Objects/Tessaron Conversion/ZRUnsupportedFeatureImportance.h"

#include <QString>

// Question features of the older product that the companion cannot poll.
enum class ZRUnsupportedFeature {
    readOnlySlides,
    responseCounters,
    answerPrompts,
    statisticalObjects,
    countdownSounds,
    offsetCharts,
    negativePointValues,
    decimalPlaces,
    grids,
    speedScoring,
    multipleResponseLimit,
    bulletStyles,
    demographicQuestions,
    teamQuestions,
    pictureSlides,
};

struct ZRUnsupportedFeatureMessage {
    QString text;
    ZRUnsupportedFeatureImportance importance;
};

// The localised message for the feature.
ZRUnsupportedFeatureMessage unsupportedMessage(ZRUnsupportedFeature feature);
