/*
 * Turns the data reported for a slide into a session question, or refreshes the question that
 * already exists for it. For each report, update finds or builds the question, has unsupported
 * features collected where the slide needs examining, and then copies the reported values in
 * through updateQuestion. That step compares old and new values and fills the queues that
 * refreshFinished later works off. The model work runs under one hold of the thread lock, and the
 * examination comes before the copying because copying can adjust values it looks at.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"

#include "Data Objects/Polling/ZRPowerPointPollingSessionSupport.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "PowerPoint Setup/ZRSlideData.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumberFormatters.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QCoreApplication>

#include <mutex>

using namespace ZRPowerPointPollingSessionSupport;

namespace {

const QString kLastSaveProduct = QStringLiteral("Corvina for PowerPoint");
constexpr int kMaximumAnswers = 10;
// Serves as a test and as a floor: a response limit of 2 or more marks a question that takes
// several answers, and a fitted limit does not go below it.
constexpr int kMinimumResponseLimit = 2;
constexpr int kPointsFractionDigits = 10;

// Looks at the first question in the XML only. An empty list or a first question of another kind
// gives null, which callers treat as no question.
template <typename Kind>
std::shared_ptr<ZRQuestion> firstQuestionOfKind(const QString& questionXML)
{
    const ZRQuestionList list(questionXML);
    if (list.questions().isEmpty() || !std::dynamic_pointer_cast<Kind>(list.questions().first()))
        return {};
    return list.questions().first();
}

QString localizedTrue()
{
    return QCoreApplication::translate("ZRPowerPointPollingSession", "True", "true");
}

QString localizedFalse()
{
    return QCoreApplication::translate("ZRPowerPointPollingSession", "False", "false");
}

// The match is exact and ordered: "True" then "False" in the current interface language counts,
// the reverse order does not. The count is tested first, so both answers exist when they are read.
bool hasTrueFalseAnswers(const ZRMultipleChoiceQuestion& question)
{
    return question.answerCount() == 2 && question.answer(0)->text == localizedTrue()
        && question.answer(1)->text == localizedFalse();
}

void fitResponseLimit(ZRMultipleChoiceQuestion& question)
{
    // With 4 answers the limit becomes 4; with 1 answer it becomes 2.
    question.setResponseLimit(std::max(question.answerCount(), kMinimumResponseLimit));
}

} // namespace

// A slide is examined until it has been processed, unless the presentation was last saved by the
// product named in kLastSaveProduct. Without presentation info the slide is examined.
bool ZRPowerPointPollingSession::shouldExamine(const QString& guid) const
{
    if (m_processedSlides.contains(guid))
        return false;
    const std::optional<ZRPresentationInfoWrapper> info = m_services.proxy->currentPresentationInfo();
    return !(info && info->tessaronPresentationInfo
             && info->tessaronPresentationInfo->lastSaveProduct == kLastSaveProduct);
}

void ZRPowerPointPollingSession::update(const ZRSlideData& withSlideData)
{
    const ZRSlideData& d = withSlideData;
    if (!isUUIDText(d.guid)) {
        m_services.logger->log(QStringLiteral("Slide data with an invalid slide identifier dropped"), kSource,
                               ZRLogLevel::error);
        return;
    }
    bool hiddenModeAsked = false;
    {
        const std::scoped_lock lock(threadLock());
        // Must be read before the slide is entered in m_processedSlides below, or the answer would
        // be false for new slides as well.
        const bool examine = shouldExamine(d.guid);
        QuestionPointer question = ZRVelaPollingSession::question(d.guid);
        if (question) {
            // A known question is examined again only for a picture slide; other slides had their
            // check in buildQuestion.
            if (examine && d.pictureSlide)
                checkForUnsupportedFeatures(d, question);
        } else {
            question = buildQuestion(d, examine);
        }
        if (question)
            hiddenModeAsked = updateQuestion(question, d);
        // Entered even when no question came out of the slide, so that an unsupported slide is not
        // examined on each report.
        m_processedSlides.insert(d.guid, d.guid);
    }
    // The settings save announces the change; its observers run without the lock.
    if (hiddenModeAsked)
        switchToHiddenIndicator();
}

ZRVelaPollingSession::QuestionPointer ZRPowerPointPollingSession::buildQuestion(const ZRSlideData& d, bool examine)
{
    // Picture slides do not become questions; they are at most reported as unsupported.
    if (d.pictureSlide) {
        if (examine)
            checkForUnsupportedFeatures(d, {});
        return {};
    }
    QuestionPointer candidate;
    switch (slideTypeFromText(d.slideType)) {
    case ZRSlideType::multiChoiceSlide:
    case ZRSlideType::trueFalse:
        candidate = firstQuestionOfKind<ZRMultipleChoiceQuestion>(d.questionXML);
        break;
    case ZRSlideType::shortAnswerSlide:
        candidate = firstQuestionOfKind<ZRShortAnswerQuestion>(d.questionXML);
        break;
    case ZRSlideType::numericSlide:
        candidate = firstQuestionOfKind<ZRNumericResponseQuestion>(d.questionXML);
        break;
    case ZRSlideType::wordCloudSlideV2:
        candidate = firstQuestionOfKind<ZRShortAnswerQuestion>(d.questionXML);
        // A word cloud is a short answer question with this flag. The static cast holds because
        // firstQuestionOfKind has already checked the type.
        if (candidate)
            std::static_pointer_cast<ZRShortAnswerQuestion>(candidate)->setIsWordCloud(true);
        break;
    case ZRSlideType::hotSpot:
        candidate = firstQuestionOfKind<ZRHotSpotQuestion>(d.questionXML);
        break;
    case ZRSlideType::joinSlide:
        candidate = std::make_shared<ZRJoinInfoSlide>();
        if (d.joinInfoOptions) {
            candidate->setJoinCode(d.joinInfoOptions->joinCode());
            candidate->setQRCode(d.joinInfoOptions->qrCode());
            candidate->setClickerChannel(d.joinInfoOptions->clickerChannel());
        }
        break;
    case ZRSlideType::velaParticipantLeaderboardSlide:
        candidate = std::make_shared<ZRParticipantLeaderSlide>();
        break;
    case ZRSlideType::velaTeamMVPSlide:
        candidate = std::make_shared<ZRTeamLeaderSlide>();
        break;
    case ZRSlideType::velaTeamLeaderboardSlide:
        candidate = std::make_shared<ZRTeamRankingSlide>();
        break;
    // Leaves the candidate null but does not return, so the slide-level feature check below still
    // runs.
    case ZRSlideType::multiChoiceResultSlide:
        break;
    case ZRSlideType::wordCloudSlide:
    case ZRSlideType::powerPoint:
    case ZRSlideType::unknown:
        if (examine) {
            m_unsupportedFeatureHandler.handleUnsupportedSlideType(d.slideType);
            checkForUnsupportedFeatures(d, {});
        }
        return {};
    }
    // Casting a null candidate gives null, so the flag also guarantees that the candidate exists
    // when the options are applied.
    const bool isLeaderSlide = std::dynamic_pointer_cast<ZRParticipantLeaderSlide>(candidate)
        || std::dynamic_pointer_cast<ZRTeamLeaderSlide>(candidate)
        || std::dynamic_pointer_cast<ZRTeamRankingSlide>(candidate);
    if (isLeaderSlide && d.leaderOptions) {
        candidate->setItemsToDisplay(d.leaderOptions->itemsToDisplay());
        candidate->setAnimationEffect(animationEffectFromText(d.leaderOptions->animation()));
    }
    if (examine)
        checkForUnsupportedFeatures(d, candidate);
    // Covers result slides and XML that did not yield the expected kind.
    if (!candidate)
        return {};
    // The guid is set before the question is added, since later reports find the question by it.
    candidate->setGuid(d.guid);
    // Storing the layout here means updateQuestion finds no difference in it for a new question,
    // so the layout alone does not queue a redraw or realignment.
    candidate->setHorizontalChartData(d.horizontalChartData);
    candidate->setAnswerShapePosition(d.answerShapePosition);
    addQuestion(candidate);
    return candidate;
}

// Expects the caller to hold the lock. The return value says whether the question text asks for
// hidden mode.
bool ZRPowerPointPollingSession::updateQuestion(const QuestionPointer& question, const ZRSlideData& d)
{
    ZRQuestion& q = *question;
    bool chartChanged = false;
    bool shapeChanged = false;

    q.setQuestionText(d.questionText);

    const ZRResultsChartType chartType = chartTypeForTag(d.chartType);
    if (chartType != q.chartType()) {
        q.setChartType(chartType);
        chartChanged = true;
    }
    const bool horizontal = q.chartType() == ZRResultsChartType::horizontal;
    // Compared before the new position is stored. Both sides must be known, so a position reported
    // for the first time does not count as a move.
    if (horizontal && q.answerShapePosition() && d.answerShapePosition
        && *q.answerShapePosition() != *d.answerShapePosition)
        shapeChanged = true;
    q.setAnswerShapePosition(d.answerShapePosition);
    // Same rule as for the position: a change needs old and new data, and the comparison has to
    // precede the assignment below.
    if (horizontal && q.horizontalChartData() && d.horizontalChartData
        && *q.horizontalChartData() != *d.horizontalChartData)
        chartChanged = true;
    q.setHorizontalChartData(d.horizontalChartData);

    // Text that names no known colour type leaves the current type in place.
    if (const std::optional<ZRChartColorType> colorType = chartColorTypeFromText(d.chartColorType);
        colorType && *colorType != q.chartSettings().chartColorType()) {
        q.chartSettings().setChartColorType(*colorType);
        chartChanged = true;
    }
    // Runs after the type is set: a question of type defined that comes without colours falls back
    // to the scheme colours.
    if (!d.rgbColors.isEmpty())
        q.chartSettings().setDefinedColors(d.rgbColors);
    else if (q.chartSettings().chartColorType() == ZRChartColorType::defined)
        q.chartSettings().setChartColorType(ZRChartColorType::scheme);

    // Of the parsed options just the slide options are taken over; text that does not parse leaves
    // the question's options untouched.
    if (const std::optional<ZRQuestionOptions> options =
            ZRQuestionOptions::fromJsonString(d.optionsJson, ZRQuestionOptions::Kind::base))
        q.options().setSlideOptions(options->slideOptions());

    if (auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(&q)) {
        // A blank report carries no answers; it must not erase them.
        if (!d.answerText.isEmpty()) {
            const QStringList lines = d.answerText.split(u'\n');
            // Lines match answers by index. With answers A and B, the text "A\nX\nC" changes the
            // second and adds a third. New answers are added up to kMaximumAnswers, while existing
            // ones are updated at any index.
            for (int i = 0; i < lines.size(); ++i) {
                if (i < multipleChoice->answerCount()) {
                    ZRAnswer* answer = multipleChoice->answer(i);
                    if (answer->text != lines.at(i)) {
                        answer->text = lines.at(i);
                        chartChanged = true;
                    }
                } else if (i < kMaximumAnswers) {
                    multipleChoice->addAnswer(ZRAnswer(lines.at(i)));
                    chartChanged = true;
                }
            }
            // Surplus answers go from the end, so the remaining ones keep their indexes.
            while (multipleChoice->answerCount() > lines.size()) {
                multipleChoice->removeAnswer(multipleChoice->answerCount() - 1);
                chartChanged = true;
            }
        }
        // Has to follow the answer changes, since the limit is fitted to the new count. A limit of
        // 1 is left alone, which keeps single-answer questions single.
        if (multipleChoice->responseLimit() >= kMinimumResponseLimit)
            fitResponseLimit(*multipleChoice);
        // A count of zero leaves the present setting as it is.
        if (d.caiCount >= 1)
            multipleChoice->setShowsCorrectAnswerIndicators(true);
        // Worked out from the final answers, so renaming or adding one can change the result.
        multipleChoice->setIsTrueFalse(hasTrueFalseAnswers(*multipleChoice));
    }

    // A time below 1 switches the timer off and keeps the stored time; 30 switches it on with 30.
    if (d.countdownTime < 1) {
        q.setHasCountdownTimer(false);
    } else {
        q.setHasCountdownTimer(true);
        q.setCountdownTime(static_cast<int>(d.countdownTime));
    }
    if (auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(&q))
        multipleChoice->setUseBulletsOnChart(d.chartLabelFormat == ZRLabelFormatTag::bullet);
    q.setChartNumberFormat(d.chartNumberFormat);
    q.setChartValueFormat(d.chartNumberFormat == ZRNumberFormatTag::count ? ZRChartValueFormatType::count
                                                                          : ZRChartValueFormatType::percent);
    // A question that shows no results stays hidden whatever liveCharting says. For the others,
    // liveCharting chooses duringPolling, the value shouldStartLiveResults looks for.
    if (q.showsResults())
        q.setShowResults(d.liveCharting ? ZRShowResultsType::duringPolling : ZRShowResultsType::afterPolling);
    else
        q.setShowResults(ZRShowResultsType::hide);

    // Queued on each report, changed or not, while the two queues below depend on the comparisons
    // above.
    m_questionsToUpdate.append(question);
    if (shapeChanged)
        m_questionsToReAlign.append(question);
    if (chartChanged)
        m_chartsToUpdate.append(question);

    // The whole text must equal the phrase, ignoring case; a longer text that contains it does not
    // match.
    return q.questionText().compare(kHiddenModePhrase, Qt::CaseInsensitive) == 0;
}

void ZRPowerPointPollingSession::switchToHiddenIndicator()
{
    ZRSettingsController& settings = *m_services.settings;
    // Returns when the indicator is already on, so repeated reports of the same slide do not save
    // the settings again.
    if (settings.softwareSettings().useBlinkingRectangleIndicator())
        return;
    settings.softwareSettings().setUseBlinkingRectangleIndicator(true);
    settings.saveSettings();
}

// The slide's own flags are checked even without a question. With one, the method does more than
// report: it also changes a response limit that does not match the answer count.
void ZRPowerPointPollingSession::checkForUnsupportedFeatures(const ZRSlideData& slideData,
                                                             const QuestionPointer& question)
{
    ZRUnsupportedFeatureHandler& handler = m_unsupportedFeatureHandler;
    const auto raiseWhen = [&handler](bool condition, ZRUnsupportedFeature feature) {
        if (condition)
            handler.handleUnsupportedFeature(feature);
    };
    raiseWhen(slideData.readOnly, ZRUnsupportedFeature::readOnlySlides);
    raiseWhen(slideData.hasResponseCounter, ZRUnsupportedFeature::responseCounters);
    raiseWhen(slideData.hasPrompt, ZRUnsupportedFeature::answerPrompts);
    raiseWhen(slideData.hasStats, ZRUnsupportedFeature::statisticalObjects);
    raiseWhen(slideData.hasCountdownSound, ZRUnsupportedFeature::countdownSounds);
    raiseWhen(slideData.chartType == ZRResultsChartTypeTag::offset, ZRUnsupportedFeature::offsetCharts);
    raiseWhen(slideData.pictureSlide, ZRUnsupportedFeature::pictureSlides);
    if (!question)
        return;

    raiseWhen(question->isReadOnly(), ZRUnsupportedFeature::readOnlySlides);
    // Compares the points as given with the value the question holds. Given 2.5 against a held 3
    // reports decimal places; -1 is reported as negative only, whatever is held.
    const auto checkPoints = [&](std::optional<double> given, double fitted) {
        if (!given)
            return;
        if (*given < 0)
            handler.handleUnsupportedFeature(ZRUnsupportedFeature::negativePointValues);
        else if (*given != fitted)
            handler.handleUnsupportedFeature(ZRUnsupportedFeature::decimalPlaces);
    };
    checkPoints(question->givenIncorrectPoints(), question->incorrectPoints());
    checkPoints(question->givenCorrectPoints(), question->correctPoints());
    raiseWhen(question->responseGrid().has_value(), ZRUnsupportedFeature::grids);
    raiseWhen(question->speedScoring(), ZRUnsupportedFeature::speedScoring);

    auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(question.get());
    if (!multipleChoice)
        return;
    if (multipleChoice->responseLimit() >= kMinimumResponseLimit
        && multipleChoice->responseLimit() != multipleChoice->answerCount()) {
        // A limit of 2 on a question with 5 answers is raised to 5 and reported. Fitting it
        // earlier would hide the mismatch.
        fitResponseLimit(*multipleChoice);
        handler.handleUnsupportedFeature(ZRUnsupportedFeature::multipleResponseLimit);
    }
    const int bulletStyle = multipleChoice->bulletStyle();
    // Styles 0 to 3 pass; -1 or 4 would be reported.
    raiseWhen(bulletStyle < 0 || bulletStyle > 3, ZRUnsupportedFeature::bulletStyles);
    raiseWhen(multipleChoice->isDemographic(), ZRUnsupportedFeature::demographicQuestions);
    raiseWhen(multipleChoice->isTeamQuestion(), ZRUnsupportedFeature::teamQuestions);
    // Collected over all answers, so the loop raises each of the two features at most once.
    bool negative = false;
    bool decimals = false;
    const ZRNumberFormatters& formatter = ZRNumberFormatters::sharedFormatter();
    for (int i = 0; i < multipleChoice->answerCount(); ++i) {
        const std::optional<double> points = multipleChoice->points(i);
        if (!points)
            continue;
        if (*points < 0) {
            negative = true;
            continue;
        }
        const QString text = formatter.string(*points, kPointsFractionDigits, 0);
        const std::optional<double> fine = formatter.number(text, ZRNumberParseOption::fourFractionDigits);
        const std::optional<double> coarse = formatter.number(text, ZRNumberParseOption::twoFractionDigits);
        // Detects points that need more than two decimals by reading the same text at two
        // precisions. 1.5 reads alike both ways; 1.125 fits four digits but not two, so it counts
        // as decimal places. A text readable at just one precision counts too.
        if (fine.has_value() != coarse.has_value() || (fine && *fine != *coarse))
            decimals = true;
    }
    raiseWhen(negative, ZRUnsupportedFeature::negativePointValues);
    raiseWhen(decimals, ZRUnsupportedFeature::decimalPlaces);
}
