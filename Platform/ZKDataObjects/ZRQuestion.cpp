/*
 * Implements what the question and slide classes share: starting values, creation by type, JSON,
 * and fallback scoring and results. A new object takes its settings from the shared defaults, then
 * its subclass constructor may adjust them, and readJson may replace them. The static readers pick
 * the class through makeQuestion and hand the object to the virtual readJson; toJson goes through
 * the virtual writeJson in the same way. Collected responses and the last stored results are
 * separate state: the first feed counting and tallying, the second feed the chart.
 */
#include "ZKDataObjects/ZRQuestion.h"

#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRJsonReading.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRQuestionDefaults.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <typeinfo>

using namespace ZRJsonReading;

namespace {

QJsonArray colorsToJson(const QList<QColor>& colors)
{
    QJsonArray array;
    for (const QColor& color : colors)
        array.append(colorToJson(color));
    return array;
}

// An entry that is not a readable colour is dropped, so later ones move up: if the second of three
// fails, the third lands at index 1.
QList<QColor> colorsFromJson(const QJsonArray& array)
{
    QList<QColor> colors;
    for (const QJsonValue& value : array) {
        if (const std::optional<QColor> color = colorFromJson(value))
            colors.append(*color);
    }
    return colors;
}

// A gradient may lack either end. The missing end is left out of its pair, but the pair itself is
// still appended, even when empty, so the other gradients keep their positions.
QJsonObject chartSettingsToJson(const ZRChartSettings& settings)
{
    QJsonArray gradients;
    for (const ZRGradientColor& gradient : settings.definedGradientColors()) {
        QJsonObject pair;
        if (gradient.startColor)
            pair.insert(QStringLiteral("startColor"), colorToJson(*gradient.startColor));
        if (gradient.endColor)
            pair.insert(QStringLiteral("endColor"), colorToJson(*gradient.endColor));
        gradients.append(pair);
    }
    return QJsonObject{
        {QStringLiteral("chartColorType"), textForChartColorType(settings.chartColorType())},
        {QStringLiteral("definedColors"), colorsToJson(settings.definedColors())},
        {QStringLiteral("definedGradientColors"), gradients},
        {QStringLiteral("definedWordCloudColors"), colorsToJson(settings.definedWordCloudColors())},
        {QStringLiteral("definedLabelColor"), colorToJson(settings.definedLabelColor())},
        {QStringLiteral("forceDefinedColors"), settings.forceDefinedColors()},
    };
}

// Overwrites just the settings that the object carries, so a partial object leaves the rest as the
// constructor or an earlier read set them. A member that is present with an empty array does empty
// its list.
void readChartSettings(const QJsonObject& object, ZRChartSettings& settings)
{
    if (const auto type = chartColorTypeFromText(readString(object, "chartColorType")))
        settings.setChartColorType(*type);
    if (object.contains(QStringLiteral("definedColors")))
        settings.setDefinedColors(colorsFromJson(readArray(object, "definedColors")));
    if (object.contains(QStringLiteral("definedGradientColors"))) {
        QList<ZRGradientColor> gradients;
        for (const QJsonValue& value : readArray(object, "definedGradientColors")) {
            // An element that is not an object is read as an empty pair and still adds a gradient,
            // which keeps the later ones at their index.
            const QJsonObject pair = objectFromValue(value).value_or(QJsonObject());
            gradients.append({colorFromJson(pair.value(QStringLiteral("startColor"))),
                              colorFromJson(pair.value(QStringLiteral("endColor")))});
        }
        settings.setDefinedGradientColors(gradients);
    }
    if (object.contains(QStringLiteral("definedWordCloudColors")))
        settings.setDefinedWordCloudColors(colorsFromJson(readArray(object, "definedWordCloudColors")));
    if (const auto color = colorFromJson(object.value(QStringLiteral("definedLabelColor"))))
        settings.setDefinedLabelColor(*color);
    settings.setForceDefinedColors(readBool(object, "forceDefinedColors", settings.forceDefinedColors()));
}

} // namespace

// Gives the question its own new guid and takes the starting settings from the shared defaults.
// This runs before a subclass constructor's body, so a subclass can still override a value, as the
// participant leader slide does with its chart type.
ZRQuestion::ZRQuestion(ZRQuestionOptions::Kind optionsKind)
    : m_guid(stringWithNewUUID())
    , m_options(optionsKind)
{
    const auto defaults = ZRQuestionDefaults::sharedDefaults();
    m_showResults = defaults->showResults();
    m_showsResults = defaults->showResultsValue();
    setHasCountdownTimer(defaults->showCountdownTimer());
    setCountdownTime(defaults->countdownTime());
    m_chartValueFormat = defaults->chartValueFormat();
    // The defaults hold no number format, so it is derived from the value format: count gives
    // plain counts, anything else whole percents.
    m_chartNumberFormat =
        m_chartValueFormat == ZRChartValueFormatType::count ? ZRNumberFormatTag::count : ZRNumberFormatTag::percent;
    m_showCorrectAnswerIndicators = defaults->showCorrectAnswerIndicators();
    m_chartSettings.setChartColorType(defaults->chartColorType());
    m_chartSettings.setDefinedColors(defaults->definedColors());
    m_chartSettings.setDefinedGradientColors(defaults->definedGradientColors());
    m_chartSettings.setDefinedWordCloudColors(defaults->definedWordCloudColors());
    m_chartSettings.setDefinedLabelColor(defaults->definedLabelColor());
    m_chartSettings.setForceDefinedColors(defaults->forceDefinedColors());
}

// The one place that ties a type to its class; a new type needs a case here or it cannot be read
// from JSON. Types without a class give null, which callers must check.
std::shared_ptr<ZRQuestion> ZRQuestion::makeQuestion(ZRQuestionType type)
{
    switch (type) {
    case ZRQuestionType::multipleChoice:
        return std::make_shared<ZRMultipleChoiceQuestion>();
    case ZRQuestionType::shortAnswer:
        return std::make_shared<ZRShortAnswerQuestion>();
    // A word cloud is a short-answer question with a flag set, so the two types share one class.
    case ZRQuestionType::wordCloud: {
        auto question = std::make_shared<ZRShortAnswerQuestion>();
        question->setIsWordCloud(true);
        return question;
    }
    case ZRQuestionType::numericResponse:
        return std::make_shared<ZRNumericResponseQuestion>();
    case ZRQuestionType::hotSpot:
        return std::make_shared<ZRHotSpotQuestion>();
    case ZRQuestionType::joinInfo:
        return std::make_shared<ZRJoinInfoSlide>();
    case ZRQuestionType::participantLeader:
        return std::make_shared<ZRParticipantLeaderSlide>();
    case ZRQuestionType::teamLeader:
        return std::make_shared<ZRTeamLeaderSlide>();
    case ZRQuestionType::teamRankingLeader:
        return std::make_shared<ZRTeamRankingSlide>();
    case ZRQuestionType::unknown:
        break;
    }
    return nullptr;
}

// Passing no value clears the results. The refresh mark is set on each call, even when the new
// results equal the old.
void ZRQuestion::setResults(std::optional<ZRResults> results)
{
    m_results = std::move(results);
    m_needsChartRefresh = true;
}

// Built anew from the current settings on each call, with the animation effect passed as text.
ZRLeaderOptions ZRQuestion::leaderOptions() const
{
    return ZRLeaderOptions(m_itemsToDisplay, textForAnimationEffect(m_animationEffect));
}

QString ZRQuestion::responseText(const ZRResponse& forResponse) const
{
    return forResponse.text;
}

// Fallback for kinds without scoring: nothing is correct, so correctResponseCount gives 0 unless a
// subclass overrides this.
bool ZRQuestion::isCorrect(const ZRResponse&) const
{
    return false;
}

int ZRQuestion::correctResponseCount() const
{
    int count = 0;
    for (const ZRResponse& response : m_responses) {
        // The virtual call applies the subclass's scoring. Nothing is cached, so a changed correct
        // answer shows in the next count.
        if (isCorrect(response))
            ++count;
    }
    return count;
}

// Shows the last stored results as they are, or empty results when none were set. Subclasses
// override it to bring rows up to date first.
ZRResults ZRQuestion::chartResults() const
{
    return m_results.value_or(ZRResults());
}

// The base cannot group responses into rows, so it reports just how many there are.
ZRResults ZRQuestion::resultsFromResponses() const
{
    return ZRResults({}, static_cast<int>(m_responses.size()));
}

// Lets a subclass score stored rows again by name. It works on a copy: names and counts are kept,
// each row's correct flag is replaced, and the question's own results stay unchanged. With no
// stored results the callback is not called.
ZRResults ZRQuestion::resultsWithCorrectFlags(const std::function<bool(const QString&)>& isCorrectName) const
{
    ZRResults results = m_results.value_or(ZRResults());
    QList<ZRResult> rows = results.results();
    for (ZRResult& row : rows)
        row.correct = isCorrectName(row.name);
    results.setResults(rows);
    return results;
}

// The virtual writeJson adds the members, so a call through the base class still includes those of
// the subclass.
QJsonObject ZRQuestion::toJson() const
{
    QJsonObject object;
    writeJson(object);
    return object;
}

// Overrides should call this first and then add their own members. Responses and results are not
// written here, so a saved question carries its settings but not its votes.
void ZRQuestion::writeJson(QJsonObject& object) const
{
    // Taken from the virtual questionType; fromJson needs it to choose the class.
    object.insert(QStringLiteral("kind"), textForQuestionType(questionType()));
    object.insert(QStringLiteral("guid"), m_guid);
    object.insert(QStringLiteral("questionId"), m_questionId);
    object.insert(QStringLiteral("questionText"), m_questionText);
    object.insert(QStringLiteral("questionHtml"), m_questionHtml);
    object.insert(QStringLiteral("screenshotUrl"), m_screenshotUrl);
    object.insert(QStringLiteral("chartType"), textForResultsChartType(m_chartType));
    // Stored as a whole-number code, unlike the value format below, which is stored as text.
    object.insert(QStringLiteral("chartNumberFormat"), static_cast<int>(m_chartNumberFormat));
    object.insert(QStringLiteral("chartValueFormat"), textForChartValueFormatType(m_chartValueFormat));
    object.insert(QStringLiteral("chartSettings"), chartSettingsToJson(m_chartSettings));
    object.insert(QStringLiteral("showResults"), textForShowResultsType(m_showResults));
    object.insert(QStringLiteral("showsResults"), m_showsResults);
    object.insert(QStringLiteral("resultsPageSize"), m_resultsPageSize);
    object.insert(QStringLiteral("itemsToDisplay"), m_itemsToDisplay);
    object.insert(QStringLiteral("animationEffect"), textForAnimationEffect(m_animationEffect));
    object.insert(QStringLiteral("anonymous"), m_anonymous);
    object.insert(QStringLiteral("firstResponseOnly"), m_firstResponseOnly);
    object.insert(QStringLiteral("showAdvancedScoring"), m_showAdvancedScoring);
    object.insert(QStringLiteral("requireAllCorrect"), m_requireAllCorrect);
    object.insert(QStringLiteral("showCorrectAnswerIndicators"), m_showCorrectAnswerIndicators);
    object.insert(QStringLiteral("speedScoring"), m_speedScoring);
    object.insert(QStringLiteral("isReadOnly"), m_isReadOnly);
    object.insert(QStringLiteral("joinCode"), m_joinCode);
    object.insert(QStringLiteral("qRCode"), m_qRCode);
    object.insert(QStringLiteral("clickerChannel"), m_clickerChannel);
    object.insert(QStringLiteral("correctPoints"), m_correctPoints);
    object.insert(QStringLiteral("incorrectPoints"), m_incorrectPoints);
    // Optional members are written just when set, because readJson takes their absence to mean
    // unset.
    if (m_givenCorrectPoints)
        object.insert(QStringLiteral("givenCorrectPoints"), *m_givenCorrectPoints);
    if (m_givenIncorrectPoints)
        object.insert(QStringLiteral("givenIncorrectPoints"), *m_givenIncorrectPoints);
    if (m_responseGrid)
        object.insert(QStringLiteral("responseGrid"), *m_responseGrid);
    object.insert(QStringLiteral("options"), m_options.toJson());
    if (m_horizontalChartData)
        object.insert(QStringLiteral("horizontalChartData"), m_horizontalChartData->powerPointString());
    if (m_answerShapePosition)
        object.insert(QStringLiteral("answerShapePosition"), m_answerShapePosition->powerPointString());
}

// Reads into an existing question. Most members pass their current value as the fallback, so older
// or partial objects keep the defaults. The kind is not read, since the object's class is already
// fixed by then.
void ZRQuestion::readJson(const QJsonObject& object)
{
    m_guid = readString(object, "guid", m_guid);
    m_questionId = readString(object, "questionId", m_questionId);
    m_questionText = readString(object, "questionText", m_questionText);
    m_questionHtml = readString(object, "questionHtml", m_questionHtml);
    m_screenshotUrl = readString(object, "screenshotUrl", m_screenshotUrl);
    // The conversion returns a plain case rather than an optional, so without this check a missing
    // member would replace the current chart type.
    if (object.contains(QStringLiteral("chartType")))
        m_chartType = resultsChartTypeFromText(readString(object, "chartType"));
    // The returned flag can be ignored: for a code such as 7 the function leaves the current
    // format in place.
    if (const auto code = readOptionalInt(object, "chartNumberFormat"))
        numberFormatTagFromCode(*code, m_chartNumberFormat);
    if (object.contains(QStringLiteral("chartValueFormat")))
        m_chartValueFormat = chartValueFormatTypeFromText(readString(object, "chartValueFormat"));
    if (const auto settings = readObject(object, "chartSettings"))
        readChartSettings(*settings, m_chartSettings);
    if (const auto type = showResultsTypeFromText(readString(object, "showResults")))
        m_showResults = *type;
    m_showsResults = readBool(object, "showsResults", m_showsResults);
    m_resultsPageSize = readInt(object, "resultsPageSize", m_resultsPageSize);
    m_itemsToDisplay = readInt(object, "itemsToDisplay", m_itemsToDisplay);
    if (object.contains(QStringLiteral("animationEffect")))
        m_animationEffect = animationEffectFromText(readString(object, "animationEffect"));
    m_anonymous = readBool(object, "anonymous", m_anonymous);
    m_firstResponseOnly = readBool(object, "firstResponseOnly", m_firstResponseOnly);
    m_showAdvancedScoring = readBool(object, "showAdvancedScoring", m_showAdvancedScoring);
    m_requireAllCorrect = readBool(object, "requireAllCorrect", m_requireAllCorrect);
    m_showCorrectAnswerIndicators = readBool(object, "showCorrectAnswerIndicators", m_showCorrectAnswerIndicators);
    m_speedScoring = readBool(object, "speedScoring", m_speedScoring);
    m_isReadOnly = readBool(object, "isReadOnly", m_isReadOnly);
    m_joinCode = readBool(object, "joinCode", m_joinCode);
    m_qRCode = readBool(object, "qRCode", m_qRCode);
    m_clickerChannel = readBool(object, "clickerChannel", m_clickerChannel);
    m_correctPoints = readDouble(object, "correctPoints", m_correctPoints);
    m_incorrectPoints = readDouble(object, "incorrectPoints", m_incorrectPoints);
    // From here to answerShapePosition, a missing member clears the value instead of keeping it,
    // mirroring writeJson, which leaves out unset ones.
    m_givenCorrectPoints = readOptionalDouble(object, "givenCorrectPoints");
    m_givenIncorrectPoints = readOptionalDouble(object, "givenIncorrectPoints");
    m_responseGrid = readOptionalString(object, "responseGrid");
    if (const auto data = readOptionalString(object, "horizontalChartData"))
        m_horizontalChartData = ZRHorizontalChartData(*data);
    else
        m_horizontalChartData.reset();
    if (const auto position = readOptionalString(object, "answerShapePosition"))
        m_answerShapePosition = ZRShapePosition(*position);
    else
        m_answerShapePosition.reset();
    // The options are decoded for this question's own kind and replaced as a whole. If decoding
    // fails, the current options stay.
    if (const auto options = readObject(object, "options")) {
        if (auto decoded = ZRQuestionOptions::fromJson(*options, m_options.kind()))
            m_options = *decoded;
    }
}

// Gives null when the kind has no class in makeQuestion; otherwise the new question starts from
// the defaults and the object is read over them.
std::shared_ptr<ZRQuestion> ZRQuestion::fromJson(const QJsonObject& object)
{
    std::shared_ptr<ZRQuestion> question = makeQuestion(questionTypeFromText(readString(object, "kind")));
    if (question)
        question->readJson(object);
    return question;
}

// For callers that already know the type. Text that does not parse, or whose top level is not an
// object, gives null.
std::shared_ptr<ZRQuestion> ZRQuestion::fromJsonString(const QString& text, ZRQuestionType type)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return nullptr;
    const QJsonObject object = document.object();
    // The kind may be missing, but if present it must match the expected type. Asking for a short
    // answer and finding a word cloud gives null, although both use the same class.
    if (object.contains(QStringLiteral("kind")) && questionTypeFromText(readString(object, "kind")) != type)
        return nullptr;
    std::shared_ptr<ZRQuestion> question = makeQuestion(type);
    if (question)
        question->readJson(object);
    return question;
}

// Equality means the same concrete class and the same JSON. The guid is part of that JSON, so two
// questions created separately differ even with identical content, while a difference in
// base-class responses or results goes unnoticed.
bool operator==(const ZRQuestion& left, const ZRQuestion& right)
{
    return typeid(left) == typeid(right) && left.toJson() == right.toJson();
}
