/*
 * Converts question options to and from the JSON stored with a slide. Writing goes from jsonString
 * through toJson, and reading goes from fromJsonString through fromJson. Both directions take the
 * kind's name from textForKind, so a record written for one kind is accepted again when that kind
 * is asked for.
 */
#include "ZKDataObjects/ZRQuestionOptions.h"

#include "ZKDataObjects/ZRJsonReading.h"

#include <QJsonDocument>

using namespace ZRJsonReading;

namespace {

QString textForKind(ZRQuestionOptions::Kind kind)
{
    // With no default label, base and a value outside the enum both leave the switch and give
    // "BASE".
    switch (kind) {
    case ZRQuestionOptions::Kind::multipleChoice:
        return QStringLiteral("MULTIPLE_CHOICE");
    case ZRQuestionOptions::Kind::shortAnswer:
        return QStringLiteral("SHORT_ANSWER");
    case ZRQuestionOptions::Kind::numericResponse:
        return QStringLiteral("NUMERIC_RESPONSE");
    case ZRQuestionOptions::Kind::base:
        break;
    }
    return QStringLiteral("BASE");
}

} // namespace

QJsonObject ZRQuestionOptions::toJson() const
{
    QJsonObject object{
        {QStringLiteral("kind"), textForKind(m_kind)},
        {QStringLiteral("slideOptions"),
         QJsonObject{{QStringLiteral("hasCountdownTimer"), m_slideOptions.hasCountdownTimer},
                     {QStringLiteral("countdownTime"), m_slideOptions.countdownTime}}},
    };
    // An indicator switch set on another kind is not written, so it is lost in a round trip.
    if (m_kind == Kind::multipleChoice)
        object.insert(QStringLiteral("showCorrectAnswerIndicators"), m_showCorrectAnswerIndicators);
    return object;
}

QString ZRQuestionOptions::jsonString() const
{
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

std::optional<ZRQuestionOptions> ZRQuestionOptions::fromJson(const QJsonObject& object, Kind kind)
{
    const std::optional<QJsonObject> slideOptions = readObject(object, "slideOptions");
    if (!slideOptions)
        return std::nullopt;
    const QString kindText = readString(object, "kind", textForKind(kind));
    // Asking for shortAnswer rejects "MULTIPLE_CHOICE". Asking for base accepts it, but the result
    // has kind base and would be written back as "BASE" without the indicator switch.
    if (kind != Kind::base && kindText != textForKind(kind))
        return std::nullopt;

    ZRQuestionOptions options(kind);
    options.m_slideOptions.hasCountdownTimer = readBool(*slideOptions, "hasCountdownTimer", false);
    // The fallback comes from a fresh ZRSlideOptions, so the default time is kept in one place.
    options.m_slideOptions.countdownTime = readInt(*slideOptions, "countdownTime", ZRSlideOptions().countdownTime);
    if (kind == Kind::multipleChoice)
        options.m_showCorrectAnswerIndicators = readBool(object, "showCorrectAnswerIndicators", false);
    return options;
}

std::optional<ZRQuestionOptions> ZRQuestionOptions::fromJsonString(const QString& text, Kind kind)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Valid JSON whose top level is an array is rejected here too.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object(), kind);
}
