#pragma once

#include "PowerPoint Setup/ZRMessageFields.h"

#include <QString>

// One slide made with the beta web add-in.
struct ZRWebAddInBetaSlideData {
    QString guid;
    QString questionJson;
    QString optionsJson;
    QString questionText;
    QString answerText;
    QString pollingType;
    QString chartType;

    // Fields 0 to 6 in member order; the identifier, polling type and chart type as sent, the
    // rest decoded.
    static ZRWebAddInBetaSlideData fromFields(const ZRMessageFields& fields);

    friend bool operator==(const ZRWebAddInBetaSlideData&, const ZRWebAddInBetaSlideData&) = default;
};
