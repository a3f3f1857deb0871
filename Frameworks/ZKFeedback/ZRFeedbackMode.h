#pragma once

#include <QString>

// The edition that sends feedback.
enum class ZRFeedbackMode {
    dashboard = 0,
    freestand = 1,
    powerpoint = 2,
};

// The product tag the service files the feedback under.
QString productTagForFeedbackMode(ZRFeedbackMode mode);
