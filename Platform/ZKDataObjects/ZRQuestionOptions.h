#pragma once

#include "ZKDataObjects/ZRSlideOptions.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The options of a question slide, as the add-in stores them in the slide's options JSON.
// The record comes in four kinds: base options, and the options of multiple-choice, short-answer and
// numeric-response questions; only multiple-choice options carry the correct-answer indicator switch.
//
// Options JSON (one object; members absent or of the wrong type take the defaults shown):
//   {
//     "kind": "BASE" | "MULTIPLE_CHOICE" | "SHORT_ANSWER" | "NUMERIC_RESPONSE",   default: the kind asked for
//     "slideOptions": { "hasCountdownTimer": false, "countdownTime": 30 },        required
//     "showCorrectAnswerIndicators": false                                         multiple choice only
//   }
// A text that is not a JSON object, lacks the "slideOptions" object, or names another kind than the
// one asked for does not decode.
class ZRQuestionOptions
{
public:
    enum class Kind { base, multipleChoice, shortAnswer, numericResponse };

    explicit ZRQuestionOptions(Kind kind = Kind::base)
        : m_kind(kind)
    {
    }

    Kind kind() const { return m_kind; }
    bool isMultipleChoiceOptions() const { return m_kind == Kind::multipleChoice; }

    const ZRSlideOptions& slideOptions() const { return m_slideOptions; }
    ZRSlideOptions& slideOptions() { return m_slideOptions; }
    void setSlideOptions(const ZRSlideOptions& options) { m_slideOptions = options; }

    bool showCorrectAnswerIndicators() const { return m_showCorrectAnswerIndicators; }
    void setShowCorrectAnswerIndicators(bool show) { m_showCorrectAnswerIndicators = show; }

    QJsonObject toJson() const;
    QString jsonString() const;
    // Decodes options of the given kind (object(fromJsonString:objectClass:)); none when the text does
    // not decode. Base options decode from the options of any kind.
    static std::optional<ZRQuestionOptions> fromJson(const QJsonObject& object, Kind kind);
    static std::optional<ZRQuestionOptions> fromJsonString(const QString& text, Kind kind);

    friend bool operator==(const ZRQuestionOptions&, const ZRQuestionOptions&) = default;

private:
    Kind m_kind;
    ZRSlideOptions m_slideOptions;
    bool m_showCorrectAnswerIndicators = false;
};
