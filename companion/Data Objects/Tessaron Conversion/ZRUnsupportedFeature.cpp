/*
 * Maps each unsupported feature to a translated sentence and the importance that decides which
 * list it joins. The switch in unsupportedMessage picks the source text, and the local message
 * helper translates it and pairs it with the importance. ZRUnsupportedFeatureHandler uses the
 * resulting text as its counting key, so two features that gave the same text at the same
 * importance would be counted as one entry.
 */
#include "Data Objects/Tessaron Conversion/ZRUnsupportedFeature.h"

#include <QCoreApplication>

namespace {

// Looks the text up at call time, so the result follows the translators installed at that moment.
// Context, source text and comment together identify a translation entry; changing any of them
// here without updating the translation files makes the lookup fall back to the English text.
ZRUnsupportedFeatureMessage message(const char* text, const char* comment, ZRUnsupportedFeatureImportance importance)
{
    return {QCoreApplication::translate("ZRUnsupportedFeatureHandler", text, comment), importance};
}

} // namespace

ZRUnsupportedFeatureMessage unsupportedMessage(ZRUnsupportedFeature feature)
{
    using enum ZRUnsupportedFeatureImportance;
    // There is no default case, so compilers that check enum switches can warn when a new feature
    // lacks a message.
    switch (feature) {
    case ZRUnsupportedFeature::readOnlySlides:
        return message("Read only slides are not supported.", "read only warning message", low);
    case ZRUnsupportedFeature::responseCounters:
        return message("Response counters are not supported.", "response counter warning message", low);
    case ZRUnsupportedFeature::answerPrompts:
        return message("Answer prompts are not supported.", "prompt warning message", low);
    case ZRUnsupportedFeature::statisticalObjects:
        return message("Statistical objects are not supported.", "stat warning message", low);
    case ZRUnsupportedFeature::countdownSounds:
        return message("Countdown sounds are not supported.", "countdown sound warning message", low);
    case ZRUnsupportedFeature::offsetCharts:
        return message("Offset charts are not supported.", "chart warning message", low);
    case ZRUnsupportedFeature::negativePointValues:
        return message("Negative point values are not supported.", "negative point value warning", low);
    // Unlike most of the others, this message states the limit that applies rather than naming a
    // feature as unsupported.
    case ZRUnsupportedFeature::decimalPlaces:
        return message("Only a single digit after the decimal points is supported.", "correct point value warning",
                       low);
    case ZRUnsupportedFeature::grids:
        return message("Grids are not supported.", "response grid warning", low);
    case ZRUnsupportedFeature::speedScoring:
        return message("Speed scoring is not supported.", "speed scoring warning", high);
    // High importance, and worded as a change: the user is told that the limit will be set to the
    // answer count.
    case ZRUnsupportedFeature::multipleResponseLimit:
        return message("Multiple Choice Multiple Response limit will be changed to match the answer count.",
                       "multiple response question warning", high);
    case ZRUnsupportedFeature::bulletStyles:
        return message("Only uppercase alpha bullets are supported.", "bullet style warning", low);
    case ZRUnsupportedFeature::demographicQuestions:
        return message("Demographic questions are not supported.", "demographic warning", high);
    case ZRUnsupportedFeature::teamQuestions:
        return message("Team questions are not supported.", "team warning", high);
    case ZRUnsupportedFeature::pictureSlides:
        return message("Picture Slides are not supported.", "picture slide warning", high);
    }
    // Reached only by a value outside the named enumerators. The text and importance match the
    // fallback for slide types, so both add to the same entry in the handler.
    return message("Some slides are of an unrecognized type.", "unknown slide type warning", high);
}
