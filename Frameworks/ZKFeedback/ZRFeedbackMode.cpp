/*
 * Maps each feedback mode to a fixed tag; a value outside the enumeration, such as one cast from
 * an integer, gets the dashboard's tag.
 */
#include "ZKFeedback/ZRFeedbackMode.h"

QString productTagForFeedbackMode(ZRFeedbackMode mode)
{
    switch (mode) {
    case ZRFeedbackMode::dashboard:
        return QStringLiteral("Velamax dash");
    case ZRFeedbackMode::freestand:
        return QStringLiteral("Velamax for Freestand");
    case ZRFeedbackMode::powerpoint:
        return QStringLiteral("Velamax for PPT");
    }
    return QStringLiteral("Velamax dash");
}
