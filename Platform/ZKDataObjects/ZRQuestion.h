#pragma once

// The question data model.
//
// Ownership: questions are shared objects. Make them with std::make_shared<ZRMultipleChoiceQuestion>()
// (or ZRQuestion::makeQuestion(type)) and pass std::shared_ptr<ZRQuestion>; the polling session, the
// selection model and the views all hold the same object. Copying a question is not allowed; copy its
// value parts instead: results(), chartResults(), initialResults() and chartSettings() are value types
// that may be handed to a drawing thread.
//
// Threads: a question has no lock of its own. It is read on the main thread and updated on the add-in's
// threads under the polling session's lock.
//
// Kind: questionType() tells the kind (a short-answer question with isWordCloud() reads as wordCloud);
// reach the kind's own members with std::dynamic_pointer_cast<ZRShortAnswerQuestion>(question) or
// dynamic_cast. Subclasses: ZRMultipleChoiceQuestion (also true/false and multiple select),
// ZRShortAnswerQuestion (also word cloud), ZRNumericResponseQuestion, ZRHotSpotQuestion, and the slides
// without answers ZRJoinInfoSlide, ZRParticipantLeaderSlide, ZRTeamLeaderSlide, ZRTeamRankingSlide.
//
// Defaults: a new question takes its settings from ZRQuestionDefaults::sharedDefaults() when it is made.
//
// Question JSON (toJson/fromJson; also the element tree of the question XML, see ZRQuestionList.h). One
// object; absent members take the defaults of a new question:
//   "kind"                  ZRQuestionType text, "WORDCLOUD" for a word cloud (required)
//   "guid", "questionId", "questionText", "questionHtml", "screenshotUrl"                     texts
//   "chartType"             ZRResultsChartType text       "chartNumberFormat"   0 to 3
//   "chartValueFormat"      "PERCENT" or "COUNT"          "showResults"         ZRShowResultsType text
//   "showsResults", "anonymous", "firstResponseOnly", "showAdvancedScoring", "requireAllCorrect",
//   "showCorrectAnswerIndicators", "speedScoring", "isReadOnly", "joinCode", "qRCode", "clickerChannel"
//                           Bools
//   "resultsPageSize", "itemsToDisplay"                   whole numbers
//   "animationEffect"       QMAnimationEffect text
//   "correctPoints", "incorrectPoints"                    numbers; "givenCorrectPoints",
//   "givenIncorrectPoints"  numbers, only when given;     "responseGrid" text, only when given
//   "chartSettings"         {"chartColorType": text, "definedColors": [colour], "definedGradientColors":
//                           [{"startColor": colour, "endColor": colour}], "definedWordCloudColors": [colour],
//                           "definedLabelColor": colour, "forceDefinedColors": Bool}; colour = "#AARRGGBB"
//   "options"               the options JSON of ZRQuestionOptions.h (holds the countdown timer)
//   "horizontalChartData", "answerShapePosition"
//                           the add-in's texts of these records, only when present
// and the members of each kind, listed in its header. Poll state (results, responses) is not written.

#include "ZKDataObjects/QMAnimationEffect.h"
#include "ZKDataObjects/ZRChartSettings.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRHorizontalChartData.h"
#include "ZKDataObjects/ZRJoinInfoOptions.h"
#include "ZKDataObjects/ZRLeaderOptions.h"
#include "ZKDataObjects/ZRNumberFormatTag.h"
#include "ZKDataObjects/ZRQuestionOptions.h"
#include "ZKDataObjects/ZRQuestionType.h"
#include "ZKDataObjects/ZRResponse.h"
#include "ZKDataObjects/ZRResults.h"
#include "ZKDataObjects/ZRResultsChartType.h"
#include "ZKDataObjects/ZRShapePosition.h"
#include "ZKDataObjects/ZRShowResultsType.h"
#include "ZKDataObjects/ZRSlideType.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ZRQuestion
{
public:
    virtual ~ZRQuestion() = default;
    ZRQuestion(const ZRQuestion&) = delete;
    ZRQuestion& operator=(const ZRQuestion&) = delete;

    // A new question of the type (a short-answer question with isWordCloud for wordCloud); none for unknown.
    static std::shared_ptr<ZRQuestion> makeQuestion(ZRQuestionType type);

    virtual ZRQuestionType questionType() const = 0;
    virtual ZRSlideType slideType() const = 0;

    // Hyphenated identifier of the slide; a new question gets a new one.
    const QString& guid() const { return m_guid; }
    void setGuid(const QString& guid) { m_guid = guid; }
    // The service's identifier, empty until the question was polled.
    const QString& questionId() const { return m_questionId; }
    void setQuestionId(const QString& questionId) { m_questionId = questionId; }
    const QString& questionText() const { return m_questionText; }
    void setQuestionText(const QString& text) { m_questionText = text; }
    const QString& questionHtml() const { return m_questionHtml; }
    void setQuestionHtml(const QString& html) { m_questionHtml = html; }
    const QString& screenshotUrl() const { return m_screenshotUrl; }
    void setScreenshotUrl(const QString& url) { m_screenshotUrl = url; }

    const ZRQuestionOptions& options() const { return m_options; }
    ZRQuestionOptions& options() { return m_options; }
    void setOptions(const ZRQuestionOptions& options) { m_options = options; }
    // Kept in the options' slide options.
    bool hasCountdownTimer() const { return m_options.slideOptions().hasCountdownTimer; }
    void setHasCountdownTimer(bool has) { m_options.slideOptions().hasCountdownTimer = has; }
    int countdownTime() const { return m_options.slideOptions().countdownTime; }
    void setCountdownTime(int seconds) { m_options.slideOptions().countdownTime = seconds; }

    ZRResultsChartType chartType() const { return m_chartType; }
    void setChartType(ZRResultsChartType type) { m_chartType = type; }
    const ZRChartSettings& chartSettings() const { return m_chartSettings; }
    ZRChartSettings& chartSettings() { return m_chartSettings; }
    void setChartSettings(const ZRChartSettings& settings) { m_chartSettings = settings; }
    ZRNumberFormatTag chartNumberFormat() const { return m_chartNumberFormat; }
    void setChartNumberFormat(ZRNumberFormatTag format) { m_chartNumberFormat = format; }
    ZRChartValueFormatType chartValueFormat() const { return m_chartValueFormat; }
    void setChartValueFormat(ZRChartValueFormatType format) { m_chartValueFormat = format; }

    ZRShowResultsType showResults() const { return m_showResults; }
    void setShowResults(ZRShowResultsType type) { m_showResults = type; }
    // Whether results are shown at all; callers keep it in step with showResults.
    bool showsResults() const { return m_showsResults; }
    void setShowsResults(bool shows) { m_showsResults = shows; }
    int resultsPageSize() const { return m_resultsPageSize; }
    void setResultsPageSize(int size) { m_resultsPageSize = size; }
    // Rows of a leader or ranking slide.
    int itemsToDisplay() const { return m_itemsToDisplay; }
    void setItemsToDisplay(int count) { m_itemsToDisplay = count; }
    QMAnimationEffect animationEffect() const { return m_animationEffect; }
    void setAnimationEffect(QMAnimationEffect effect) { m_animationEffect = effect; }

    bool anonymous() const { return m_anonymous; }
    void setAnonymous(bool anonymous) { m_anonymous = anonymous; }
    bool firstResponseOnly() const { return m_firstResponseOnly; }
    void setFirstResponseOnly(bool only) { m_firstResponseOnly = only; }
    bool showAdvancedScoring() const { return m_showAdvancedScoring; }
    void setShowAdvancedScoring(bool show) { m_showAdvancedScoring = show; }
    bool requireAllCorrect() const { return m_requireAllCorrect; }
    void setRequireAllCorrect(bool require) { m_requireAllCorrect = require; }
    // A multiple-choice question keeps this switch in its options (showsCorrectAnswerIndicators).
    virtual bool showCorrectAnswerIndicators() const { return m_showCorrectAnswerIndicators; }
    virtual void setShowCorrectAnswerIndicators(bool show) { m_showCorrectAnswerIndicators = show; }
    bool speedScoring() const { return m_speedScoring; }
    void setSpeedScoring(bool speedScoring) { m_speedScoring = speedScoring; }
    bool isReadOnly() const { return m_isReadOnly; }
    void setIsReadOnly(bool readOnly) { m_isReadOnly = readOnly; }

    double correctPoints() const { return m_correctPoints; }
    void setCorrectPoints(double points) { m_correctPoints = points; }
    double incorrectPoints() const { return m_incorrectPoints; }
    void setIncorrectPoints(double points) { m_incorrectPoints = points; }
    // The points as a slide of the older product gave them, before they were fitted to correctPoints.
    std::optional<double> givenCorrectPoints() const { return m_givenCorrectPoints; }
    void setGivenCorrectPoints(std::optional<double> points) { m_givenCorrectPoints = points; }
    std::optional<double> givenIncorrectPoints() const { return m_givenIncorrectPoints; }
    void setGivenIncorrectPoints(std::optional<double> points) { m_givenIncorrectPoints = points; }
    // A response grid of an older-product slide; present only on such slides.
    const std::optional<QString>& responseGrid() const { return m_responseGrid; }
    void setResponseGrid(std::optional<QString> grid) { m_responseGrid = std::move(grid); }

    // Join-information slides: what the slide shows.
    bool joinCode() const { return m_joinCode; }
    void setJoinCode(bool show) { m_joinCode = show; }
    bool qRCode() const { return m_qRCode; }
    void setQRCode(bool show) { m_qRCode = show; }
    bool clickerChannel() const { return m_clickerChannel; }
    void setClickerChannel(bool show) { m_clickerChannel = show; }

    // Where the add-in drew a horizontal chart and the answer shape; none until it reported them.
    const std::optional<ZRHorizontalChartData>& horizontalChartData() const { return m_horizontalChartData; }
    void setHorizontalChartData(std::optional<ZRHorizontalChartData> data) { m_horizontalChartData = std::move(data); }
    const std::optional<ZRShapePosition>& answerShapePosition() const { return m_answerShapePosition; }
    void setAnswerShapePosition(std::optional<ZRShapePosition> position) { m_answerShapePosition = position; }
    // The leader options of the slide: itemsToDisplay and the animation effect's text.
    ZRLeaderOptions leaderOptions() const;
    // The join-information options of the slide: joinCode, qRCode and clickerChannel.
    ZRJoinInfoOptions joinInfoOptions() const { return ZRJoinInfoOptions(m_joinCode, m_qRCode, m_clickerChannel); }

    // Results of the last poll.
    const std::optional<ZRResults>& results() const { return m_results; }
    void setResults(std::optional<ZRResults> results);
    // Participant identifier to that participant's response.
    const QHash<QString, ZRResponse>& responses() const { return m_responses; }
    void setResponses(QHash<QString, ZRResponse> responses) { m_responses = std::move(responses); }
    // Stores the response under its participant, replacing an earlier one.
    void addResponse(const ZRResponse& response) { m_responses.insert(response.participantId, response); }

    virtual bool hasCorrectAnswer() const { return false; }
    virtual QString responseText(const ZRResponse& forResponse) const;
    virtual bool isCorrect(const ZRResponse& response) const;
    // Responses that are correct.
    int correctResponseCount() const;
    // The rows a chart shows before anyone answered (all counts zero).
    virtual ZRResults initialResults() const { return {}; }
    // The last results as a chart shows them, correct flags as the question now says; no rows without results.
    virtual ZRResults chartResults() const;
    // Results tallied from the stored responses.
    virtual ZRResults resultsFromResponses() const;

    // True after new results arrived until a chart of them was drawn.
    bool needsChartRefresh() const { return m_needsChartRefresh; }
    void chartDidRefresh() { m_needsChartRefresh = false; }

    QJsonObject toJson() const;
    // A question of the object's "kind" with the object's members; none for an unknown kind.
    static std::shared_ptr<ZRQuestion> fromJson(const QJsonObject& object);
    // Decodes a question of the given type from JSON text (object(fromJsonString:objectClass:)); a "kind"
    // member, when present, must name that type. None when the text does not decode.
    static std::shared_ptr<ZRQuestion> fromJsonString(const QString& text, ZRQuestionType type);

    // Same kind and the same members as toJson writes them.
    friend bool operator==(const ZRQuestion& left, const ZRQuestion& right);

protected:
    explicit ZRQuestion(ZRQuestionOptions::Kind optionsKind = ZRQuestionOptions::Kind::base);

    virtual void writeJson(QJsonObject& object) const;
    virtual void readJson(const QJsonObject& object);
    // The last results with each row's correct flag set by isCorrectName; no rows without results.
    ZRResults resultsWithCorrectFlags(const std::function<bool(const QString&)>& isCorrectName) const;

private:
    QString m_guid;
    QString m_questionId;
    QString m_questionText;
    QString m_questionHtml;
    QString m_screenshotUrl;
    ZRQuestionOptions m_options;
    ZRResultsChartType m_chartType = ZRResultsChartType::vertical;
    ZRChartSettings m_chartSettings;
    ZRNumberFormatTag m_chartNumberFormat = ZRNumberFormatTag::percent;
    ZRChartValueFormatType m_chartValueFormat = ZRChartValueFormatType::percent;
    ZRShowResultsType m_showResults = ZRShowResultsType::afterPolling;
    bool m_showsResults = true;
    int m_resultsPageSize = 10;
    int m_itemsToDisplay = 5;
    QMAnimationEffect m_animationEffect = QMAnimationEffect::none;
    bool m_anonymous = false;
    bool m_firstResponseOnly = false;
    bool m_showAdvancedScoring = false;
    bool m_requireAllCorrect = false;
    bool m_showCorrectAnswerIndicators = false;
    bool m_speedScoring = false;
    bool m_isReadOnly = false;
    double m_correctPoints = 1;
    double m_incorrectPoints = 0;
    std::optional<double> m_givenCorrectPoints;
    std::optional<double> m_givenIncorrectPoints;
    std::optional<QString> m_responseGrid;
    bool m_joinCode = true;
    bool m_qRCode = true;
    bool m_clickerChannel = false;
    std::optional<ZRHorizontalChartData> m_horizontalChartData;
    std::optional<ZRShapePosition> m_answerShapePosition;
    std::optional<ZRResults> m_results;
    QHash<QString, ZRResponse> m_responses;
    bool m_needsChartRefresh = false;
};
