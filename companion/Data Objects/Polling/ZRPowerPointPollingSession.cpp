#include "ZRPowerPointPollingSession.h"

#include "Dispatch.h"
#include "ZRAlertHandler.h"
#include "ZRAnalyticsReporter.h"
#include "ZRApplyAllNotifications.h"
#include "ZRHotSpotPlotGenerator.h"
#include "ZRHotSpotQuestion.h"
#include "ZRHotSpotQuestionData.h"
#include "ZRJoinInfoSlide.h"
#include "ZRMultipleChoiceQuestion.h"
#include "ZRNumberFormatters.h"
#include "ZRNumericResponseQuestion.h"
#include "ZRParticipantLeaderSlide.h"
#include "ZRPowerPointMacros.h"
#include "ZRPowerPointNotifications.h"
#include "ZRPowerPointProxy.h"
#include "ZRPowerPointResultSlideMessage.h"
#include "ZRProductConstants.h"
#include "ZRQuestionList.h"
#include "ZRSettingsController.h"
#include "ZRShortAnswerQuestion.h"
#include "ZRSimulatedPolling.h"
#include "ZRSlideData.h"
#include "ZRSlideHorizontalChartData.h"
#include "ZRTeamLeaderSlide.h"
#include "ZRTeamRankingSlide.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <mutex>

const QString ZRPowerPointPollingSession::kHiddenModePhrase = QStringLiteral(CORVINA_HIDDEN_MODE_PHRASE);

namespace {

const QString kSource = QStringLiteral("ZRPowerPointPollingSession");
const QString kLastSaveProduct = QStringLiteral("Corvina for PowerPoint");
const QString kStartSlideShowRefreshAction = QStringLiteral("ZRStartSlideShowRefreshAction");
const QString kApplyAllAction = QStringLiteral("applyAll");
constexpr int kMaximumAnswers = 10;
constexpr int kMinimumResponseLimit = 2;
constexpr int kPointsFractionDigits = 10;

ZRResultsChartType chartTypeForTag(ZRResultsChartTypeTag tag)
{
    switch (tag) {
    case ZRResultsChartTypeTag::unknown:
        return ZRResultsChartType::unknown;
    case ZRResultsChartTypeTag::horizontal:
        return ZRResultsChartType::horizontal;
    case ZRResultsChartTypeTag::offset:
    case ZRResultsChartTypeTag::resultsOnly:
        return ZRResultsChartType::resultsOnly;
    case ZRResultsChartTypeTag::pie:
    case ZRResultsChartTypeTag::pieAlternate:
        return ZRResultsChartType::pie;
    case ZRResultsChartTypeTag::doughnut:
        return ZRResultsChartType::doughnut;
    case ZRResultsChartTypeTag::vertical:
        break;
    }
    return ZRResultsChartType::vertical;
}

// 32 hex digits, bare or in the 8-4-4-4-12 form.
bool isUUIDText(const QString& text)
{
    static const QRegularExpression uuid(QStringLiteral(
        "^(?:[0-9A-Fa-f]{32}|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})$"));
    return uuid.match(text).hasMatch();
}

bool isShortAnswerOrNumeric(const ZRQuestion& question)
{
    return dynamic_cast<const ZRShortAnswerQuestion*>(&question)
        || dynamic_cast<const ZRNumericResponseQuestion*>(&question);
}

bool isWordCloud(const ZRQuestion& question)
{
    const auto* shortAnswer = dynamic_cast<const ZRShortAnswerQuestion*>(&question);
    return shortAnswer && shortAnswer->isWordCloud();
}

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

bool hasTrueFalseAnswers(const ZRMultipleChoiceQuestion& question)
{
    return question.answerCount() == 2 && question.answer(0)->text == localizedTrue()
        && question.answer(1)->text == localizedFalse();
}

void fitResponseLimit(ZRMultipleChoiceQuestion& question)
{
    question.setResponseLimit(std::max(question.answerCount(), kMinimumResponseLimit));
}

} // namespace

ZRPowerPointPollingSession::ZRPowerPointPollingSession(Services services, ZRSimulatedPolling& simulated,
                                                       const Clock& clock)
    : ZRVelaPollingSession(*services.center, simulated, clock, *services.logger)
    , m_services(services)
{
    const QStringList names{kNotificationSlideData,
                            kNotificationRefreshStarted,
                            kNotificationRefreshFinished,
                            kNotificationApplyAllPowerPointSlideAndChartSettings,
                            kNotificationApplyAllPowerPointCountdownSettings,
                            kNotificationResultSlideGUIDs,
                            kNotificationSlideShowSlideChanged,
                            kNotificationSlideShowEnded,
                            kNotificationSlideHorizontalChartDataUpdated,
                            kNotificationHotSpotQuestionData};
    for (const QString& name : names) {
        m_observers.push_back(m_services.center->addObserver(
            name, [this](const Notification& notification) { notificationCallback(notification); }));
    }
}

ZRPowerPointPollingSession::~ZRPowerPointPollingSession()
{
    m_observers.clear();
    shutdown();
}

void ZRPowerPointPollingSession::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationSlideData) {
        if (const auto* data = notification.object<ZRSlideData>())
            update(*data);
    } else if (name == kNotificationRefreshStarted) {
        m_unsupportedFeatureHandler.reset();
    } else if (name == kNotificationRefreshFinished) {
        const auto* action = notification.object<QString>();
        refreshFinished(action && *action == kStartSlideShowRefreshAction);
    } else if (name == kNotificationApplyAllPowerPointSlideAndChartSettings) {
        if (const auto* settings = notification.object<ZRSoftwareSettings>())
            applyAllSlideAndChartSettings(*settings);
    } else if (name == kNotificationApplyAllPowerPointCountdownSettings) {
        if (const auto* settings = notification.object<ZRSoftwareSettings>())
            applyAllCountdownSettings(*settings);
    } else if (name == kNotificationResultSlideGUIDs) {
        if (const auto* message = notification.object<ZRPowerPointResultSlideMessage>())
            rebuildResultSlides(*message);
    } else if (name == kNotificationSlideShowSlideChanged) {
        if (currentlyPolledQuestion() && !isAnyTaskInProgress())
            closePolling();
    } else if (name == kNotificationSlideShowEnded) {
        if (polling() && !isAnyTaskInProgress())
            closePolling();
        clearResults();
    } else if (name == kNotificationSlideHorizontalChartDataUpdated) {
        if (const auto* data = notification.object<ZRSlideHorizontalChartData>())
            updateHorizontalChartData(*data);
    } else if (name == kNotificationHotSpotQuestionData) {
        if (const auto* data = notification.object<ZRHotSpotQuestionData>())
            updateHotSpotAreas(*data);
    } else {
        ZRVelaPollingSession::notificationCallback(notification);
    }
}

// Slide data

bool ZRPowerPointPollingSession::shouldExamine(const QString& guid) const
{
    if (m_processedSlides.contains(guid))
        return false;
    const std::optional<ZRPresentationInfoWrapper> info = m_services.proxy->currentPresentationInfo();
    return !(info && info->tessaronPresentationInfo && info->tessaronPresentationInfo->lastSaveProduct == kLastSaveProduct);
}

void ZRPowerPointPollingSession::update(const ZRSlideData& withSlideData)
{
    const ZRSlideData& d = withSlideData;
    if (!isUUIDText(d.guid)) {
        m_services.logger->log(QStringLiteral("Slide data with an invalid slide identifier dropped"), kSource, 3);
        return;
    }
    bool hiddenModeAsked = false;
    {
        const std::scoped_lock lock(threadLock());
        const bool examine = shouldExamine(d.guid);
        QuestionPointer question = ZRVelaPollingSession::question(d.guid);
        if (question) {
            if (examine && d.pictureSlide)
                checkForUnsupportedFeatures(d, question);
        } else {
            question = buildQuestion(d, examine);
        }
        if (question)
            hiddenModeAsked = updateQuestion(question, d);
        m_processedSlides.insert(d.guid, d.guid);
    }
    // The settings save announces the change; its observers run without the lock.
    if (hiddenModeAsked)
        switchToHiddenIndicator();
}

ZRVelaPollingSession::QuestionPointer ZRPowerPointPollingSession::buildQuestion(const ZRSlideData& d, bool examine)
{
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
    const bool isLeaderSlide = std::dynamic_pointer_cast<ZRParticipantLeaderSlide>(candidate)
        || std::dynamic_pointer_cast<ZRTeamLeaderSlide>(candidate) || std::dynamic_pointer_cast<ZRTeamRankingSlide>(candidate);
    if (isLeaderSlide && d.leaderOptions) {
        candidate->setItemsToDisplay(d.leaderOptions->itemsToDisplay());
        candidate->setAnimationEffect(animationEffectFromText(d.leaderOptions->animation()));
    }
    if (examine)
        checkForUnsupportedFeatures(d, candidate);
    if (!candidate)
        return {};
    candidate->setGuid(d.guid);
    candidate->setHorizontalChartData(d.horizontalChartData);
    candidate->setAnswerShapePosition(d.answerShapePosition);
    addQuestion(candidate);
    return candidate;
}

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
    if (horizontal && q.answerShapePosition() && d.answerShapePosition && *q.answerShapePosition() != *d.answerShapePosition)
        shapeChanged = true;
    q.setAnswerShapePosition(d.answerShapePosition);
    if (horizontal && q.horizontalChartData() && d.horizontalChartData && *q.horizontalChartData() != *d.horizontalChartData)
        chartChanged = true;
    q.setHorizontalChartData(d.horizontalChartData);

    if (const std::optional<ZRChartColorType> colorType = chartColorTypeFromText(d.chartColorType);
        colorType && *colorType != q.chartSettings().chartColorType()) {
        q.chartSettings().setChartColorType(*colorType);
        chartChanged = true;
    }
    if (!d.rgbColors.isEmpty())
        q.chartSettings().setDefinedColors(d.rgbColors);
    else if (q.chartSettings().chartColorType() == ZRChartColorType::defined)
        q.chartSettings().setChartColorType(ZRChartColorType::scheme);

    if (const std::optional<ZRQuestionOptions> options = ZRQuestionOptions::fromJsonString(d.optionsJson, ZRQuestionOptions::Kind::base))
        q.options().setSlideOptions(options->slideOptions());

    if (auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(&q)) {
        // A blank report carries no answers; it must not erase them.
        if (!d.answerText.isEmpty()) {
            const QStringList lines = d.answerText.split(u'\n');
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
            while (multipleChoice->answerCount() > lines.size()) {
                multipleChoice->removeAnswer(multipleChoice->answerCount() - 1);
                chartChanged = true;
            }
        }
        if (multipleChoice->responseLimit() >= kMinimumResponseLimit)
            fitResponseLimit(*multipleChoice);
        if (d.caiCount >= 1)
            multipleChoice->setShowsCorrectAnswerIndicators(true);
        multipleChoice->setIsTrueFalse(hasTrueFalseAnswers(*multipleChoice));
    }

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
    if (q.showsResults())
        q.setShowResults(d.liveCharting ? ZRShowResultsType::duringPolling : ZRShowResultsType::afterPolling);
    else
        q.setShowResults(ZRShowResultsType::hide);

    m_questionsToUpdate.append(question);
    if (shapeChanged)
        m_questionsToReAlign.append(question);
    if (chartChanged)
        m_chartsToUpdate.append(question);

    return q.questionText().compare(kHiddenModePhrase, Qt::CaseInsensitive) == 0;
}

void ZRPowerPointPollingSession::switchToHiddenIndicator()
{
    ZRSettingsController& settings = *m_services.settings;
    if (settings.softwareSettings().useBlinkingRectangleIndicator())
        return;
    settings.softwareSettings().setUseBlinkingRectangleIndicator(true);
    settings.saveSettings();
}

void ZRPowerPointPollingSession::checkForUnsupportedFeatures(const ZRSlideData& slideData, const QuestionPointer& question)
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
        fitResponseLimit(*multipleChoice);
        handler.handleUnsupportedFeature(ZRUnsupportedFeature::multipleResponseLimit);
    }
    const int bulletStyle = multipleChoice->bulletStyle();
    raiseWhen(bulletStyle < 0 || bulletStyle > 3, ZRUnsupportedFeature::bulletStyles);
    raiseWhen(multipleChoice->isDemographic(), ZRUnsupportedFeature::demographicQuestions);
    raiseWhen(multipleChoice->isTeamQuestion(), ZRUnsupportedFeature::teamQuestions);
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
        if (fine.has_value() != coarse.has_value() || (fine && *fine != *coarse))
            decimals = true;
    }
    raiseWhen(negative, ZRUnsupportedFeature::negativePointValues);
    raiseWhen(decimals, ZRUnsupportedFeature::decimalPlaces);
}

// Refresh, result slides and slide geometry

void ZRPowerPointPollingSession::refreshFinished(bool slideShowRefresh)
{
    QList<QuestionPointer> toUpdate;
    QList<QuestionPointer> toReAlign;
    QList<QuestionPointer> charts;
    {
        const std::scoped_lock lock(threadLock());
        toUpdate.swap(m_questionsToUpdate);
        toReAlign.swap(m_questionsToReAlign);
        charts.swap(m_chartsToUpdate);
    }
    ZRPowerPointProxy& proxy = *m_services.proxy;
    for (const QuestionPointer& question : toUpdate)
        proxy.updateQuestionData(question);
    for (const QuestionPointer& question : toReAlign)
        proxy.runScript(ZRPowerPointMacros::reAlignHorizontalChartForSlide(question->guid()));
    // A slide show is about to start: its pending charts are dropped.
    if (!slideShowRefresh) {
        for (const QuestionPointer& question : charts) {
            if (isWordCloud(*question)) {
                proxy.updateWordCloud(question, true, false);
            } else {
                std::optional<ZRResults> initialResults;
                {
                    const std::scoped_lock lock(threadLock());
                    initialResults = question->initialResults();
                }
                proxy.updateChart(question, initialResults, 0, 1);
            }
        }
    }
    if (m_unsupportedFeatureHandler.foundUnsupportedFeatures())
        m_unsupportedFeatureHandler.showUnsupportedFeatures();
}

void ZRPowerPointPollingSession::rebuildResultSlides(const ZRPowerPointResultSlideMessage& message)
{
    QList<QPair<QuestionPointer, ZRResultSlideData>> redraws;
    QStringList orphans;
    {
        const std::scoped_lock lock(threadLock());
        m_resultSlides.clear();
        for (ZRResultSlideData slide : message.resultSlideData) {
            if (!isUUIDText(slide.guid)) {
                m_services.logger->log(QStringLiteral("Result slide with an invalid slide identifier dropped"), kSource, 3);
                continue;
            }
            if (m_resultSlides.contains(slide.guid))
                continue;
            slide.chartType = chartTypeForTag(slide.chartTypeTag);
            m_resultSlides.insert(slide.guid, slide);
            if (const QuestionPointer question = ZRVelaPollingSession::question(slide.guid))
                redraws.append({question, slide});
            if (!message.allSlideGuids.contains(ZRPowerPointMacros::identifierParameter(slide.guid)))
                orphans.append(slide.guid);
        }
    }
    for (const auto& [question, slide] : redraws)
        m_services.proxy->updateResultSlideChart(question, slide, std::nullopt);
    if (!orphans.isEmpty())
        askToDeleteOrphans(orphans);
}

void ZRPowerPointPollingSession::askToDeleteOrphans(const QStringList& orphans)
{
    Dispatch::main().async([this, alive = m_lifetime.handle(this), orphans] {
        if (alive.expired())
            return;
        const QString message = orphans.size() == 1
            ? QCoreApplication::translate("ZRPowerPointPollingSession",
                  "There is a slide dependent on slide(s) that have been deleted. This slide will not work without the "
                  "deleted slide(s). Would you like to remove it?",
                  "dependent slide warning")
            : QCoreApplication::translate("ZRPowerPointPollingSession",
                  "There are %1 slide(s) dependent on slide(s) that have been deleted. These slide(s) will not work "
                  "without the deleted slide(s). Would you like to remove them?",
                  "dependent slide warning, parameter is the number of slides that will be deleted")
                  .arg(orphans.size());
        const QStringList buttons{QCoreApplication::translate("ZRPowerPointPollingSession", "Yes", "button text"),
                                  QCoreApplication::translate("ZRPowerPointPollingSession", "No", "button text")};
        if (ZRAlertHandler::showAlert(kAppName.toString(), message, buttons) == 0)
            m_services.proxy->runScript(ZRPowerPointMacros::deleteResultSlides(orphans));
    });
}

void ZRPowerPointPollingSession::updateHorizontalChartData(const ZRSlideHorizontalChartData& data)
{
    QuestionPointer question;
    std::optional<ZRResults> initialResults;
    {
        const std::scoped_lock lock(threadLock());
        question = ZRVelaPollingSession::question(data.guid);
        if (!question || question->chartType() != ZRResultsChartType::horizontal || !data.horizontalChartData
            || question->horizontalChartData() == data.horizontalChartData)
            return;
        question->setHorizontalChartData(data.horizontalChartData);
        initialResults = question->initialResults();
    }
    m_services.proxy->updateChart(question, initialResults, 0, 1);
}

void ZRPowerPointPollingSession::updateHotSpotAreas(const ZRHotSpotQuestionData& data)
{
    const std::scoped_lock lock(threadLock());
    const auto hotSpot = std::dynamic_pointer_cast<ZRHotSpotQuestion>(ZRVelaPollingSession::question(data.guid));
    if (!hotSpot)
        return;
    const QSizeF imageSize = data.imageRect.size();
    hotSpot->image().imageSize = imageSize;
    hotSpot->groups().clear();
    for (const QRectF& area : data.hotSpotAreas)
        hotSpot->groups().append(ZRHotSpotGroup{2, {ZRHotSpotRectangleShape(area, imageSize)}});
}

// Apply-all settings

void ZRPowerPointPollingSession::applyAllSlideAndChartSettings(const ZRSoftwareSettings& softwareSettings)
{
    const ZRSoftwareSettings& s = softwareSettings;
    ZRPowerPointProxy& proxy = *m_services.proxy;
    for (const QuestionPointer& question : questions()) {
        bool redrawChart = false;
        std::optional<ZRResults> results;
        {
            const std::scoped_lock lock(threadLock());
            ZRQuestion& q = *question;
            q.setChartValueFormat(s.chartValueFormat());
            q.setChartNumberFormat(s.chartValueFormat() == ZRChartValueFormatType::count ? ZRNumberFormatTag::count
                                                                                         : ZRNumberFormatTag::percent);
            q.setShowResults(s.showResults());
            q.setShowsResults(s.showResults() != ZRShowResultsType::hide);
            if (auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(&q)) {
                multipleChoice->setUseBulletsOnChart(s.useBulletsOnChart());
                multipleChoice->setShowsCorrectAnswerIndicators(s.showCorrectAnswerIndicators());
            }
            if (!isWordCloud(q) && q.questionType() != ZRQuestionType::hotSpot) {
                q.setChartType(s.defaultChartType());
                results = q.results() ? q.results() : std::optional<ZRResults>(q.initialResults());
                redrawChart = true;
            }
        }
        if (redrawChart) {
            proxy.updateChart(question, results, 0, 1);
            proxy.runScript(ZRPowerPointMacros::updateChartType(question->guid(), question->chartType()));
        }
        proxy.updateCorrectAnswerIndicators(question);
        proxy.updateQuestionData(question);
    }
    proxy.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kApplyAllAction));
    proxy.runScript(ZRPowerPointMacros::sendSelectedSlides());
}

void ZRPowerPointPollingSession::applyAllCountdownSettings(const ZRSoftwareSettings& softwareSettings)
{
    ZRPowerPointProxy& proxy = *m_services.proxy;
    for (const QuestionPointer& question : questions()) {
        {
            const std::scoped_lock lock(threadLock());
            question->setHasCountdownTimer(softwareSettings.showCountdownTimer());
            question->setCountdownTime(softwareSettings.countdownTime());
        }
        proxy.updateCountdownTimer(question);
        proxy.updateQuestionData(question);
    }
    proxy.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kApplyAllAction));
    proxy.runScript(ZRPowerPointMacros::sendSelectedSlides());
}

// Tables

QHash<QString, ZRResultSlideData> ZRPowerPointPollingSession::resultSlides() const
{
    const std::scoped_lock lock(threadLock());
    return m_resultSlides;
}

std::optional<ZRResultSlideData> ZRPowerPointPollingSession::resultSlide(const QString& forGUID) const
{
    const std::scoped_lock lock(threadLock());
    const auto found = m_resultSlides.constFind(forGUID);
    if (found == m_resultSlides.cend())
        return std::nullopt;
    return *found;
}

void ZRPowerPointPollingSession::setResultSlide(const ZRResultSlideData& resultSlideData)
{
    const std::scoped_lock lock(threadLock());
    m_resultSlides.insert(resultSlideData.guid, resultSlideData);
}

void ZRPowerPointPollingSession::removeResultSlide(const QString& forGUID)
{
    const std::scoped_lock lock(threadLock());
    m_resultSlides.remove(forGUID);
}

QList<ZRVelaPollingSession::QuestionPointer> ZRPowerPointPollingSession::questionsToUpdate() const
{
    const std::scoped_lock lock(threadLock());
    return m_questionsToUpdate;
}

QList<ZRVelaPollingSession::QuestionPointer> ZRPowerPointPollingSession::questionsToReAlign() const
{
    const std::scoped_lock lock(threadLock());
    return m_questionsToReAlign;
}

QList<ZRVelaPollingSession::QuestionPointer> ZRPowerPointPollingSession::chartsToUpdate() const
{
    const std::scoped_lock lock(threadLock());
    return m_chartsToUpdate;
}

// Poll hooks

ZRResults ZRPowerPointPollingSession::firstPage(const ZRQuestion& question) const
{
    const std::scoped_lock lock(threadLock());
    return question.chartResults().page(question.resultsPageSize());
}

void ZRPowerPointPollingSession::copyHorizontalChartData(const QuestionPointer& question)
{
    const std::scoped_lock lock(threadLock());
    if (question->chartType() != ZRResultsChartType::horizontal || question->horizontalChartData())
        return;
    if (const QuestionPointer stored = ZRVelaPollingSession::question(question->guid()))
        question->setHorizontalChartData(stored->horizontalChartData());
}

void ZRPowerPointPollingSession::drawHotSpotPlot(const QuestionPointer& question, bool final)
{
    const auto* hotSpot = dynamic_cast<const ZRHotSpotQuestion*>(question.get());
    if (!hotSpot)
        return;
    std::optional<QString> path;
    {
        const std::scoped_lock lock(threadLock());
        path = m_services.hotSpotPlotGenerator->plotImage(*hotSpot, {}, final);
    }
    if (!path) {
        m_services.logger->log(QStringLiteral("No hot-spot plot for the slide"), kSource, 3);
        return;
    }
    m_services.proxy->runScript(ZRPowerPointMacros::addHotSpotPlotImage(question->guid(), *path));
}

void ZRPowerPointPollingSession::openPollingSuccessHandler(const QuestionPointer& withQuestion)
{
    m_pagingAvailable = false;
    if (!withQuestion)
        return;
    ZRPowerPointProxy& proxy = *m_services.proxy;
    proxy.updateShapeVisibility(withQuestion, false, false, false, false);
    if (isShortAnswerOrNumeric(*withQuestion))
        proxy.runScript(ZRPowerPointMacros::clearCurrentSlideTable());
    m_services.analyticsReporter->reportPollingOpened(*withQuestion);
}

bool ZRPowerPointPollingSession::shouldStartLiveResults(const QuestionPointer& withQuestion)
{
    return withQuestion && withQuestion->showResults() == ZRShowResultsType::duringPolling;
}

void ZRPowerPointPollingSession::updateLiveChartHandler(const QuestionPointer& chartQuestion)
{
    if (!chartQuestion)
        return;
    ZRPowerPointProxy& proxy = *m_services.proxy;
    switch (chartQuestion->questionType()) {
    case ZRQuestionType::wordCloud:
        proxy.updateWordCloud(chartQuestion, false, false);
        return;
    case ZRQuestionType::hotSpot:
        drawHotSpotPlot(chartQuestion, false);
        return;
    default:
        break;
    }
    copyHorizontalChartData(chartQuestion);
    proxy.updateChart(chartQuestion, std::nullopt, 0, 1);
    if (isShortAnswerOrNumeric(*chartQuestion))
        proxy.updateTable(chartQuestion, firstPage(*chartQuestion), 1, false);
}

void ZRPowerPointPollingSession::updateCountdownTimeHandler(int timeRemaining)
{
    m_services.proxy->runScript(ZRPowerPointMacros::setCountdownTime(timeRemaining));
}

void ZRPowerPointPollingSession::updateCountdownTimeRemainingHandler()
{
    m_services.analyticsReporter->reportCountdownUsed();
}

void ZRPowerPointPollingSession::closePollingWithResponsesHandler(const QuestionPointer& withQuestion)
{
    m_pagingAvailable = false;
    if (!withQuestion || !isShortAnswerOrNumeric(*withQuestion) || isWordCloud(*withQuestion))
        return;
    m_services.proxy->runScript(ZRPowerPointMacros::updateResultsIndex(withQuestion->guid(), 0));
    int rows = 0;
    {
        const std::scoped_lock lock(threadLock());
        if (withQuestion->results())
            rows = withQuestion->results()->rowCount();
    }
    if (withQuestion->resultsPageSize() < rows && withQuestion->showResults() != ZRShowResultsType::hide) {
        m_pagingAvailable = true;
        m_services.center->post(kNotificationShowResultNavigation, withQuestion);
    }
}

void ZRPowerPointPollingSession::closePollingResultHandler(const QuestionPointer& withQuestion, bool showCorrectAnswers)
{
    ZRPowerPointProxy& proxy = *m_services.proxy;
    const QuestionPointer& q = withQuestion;
    const QuestionPointer p = currentlyPolledQuestion();
    if (q) {
        proxy.updateShapeVisibility(q, q->showResults() == ZRShowResultsType::duringPolling, showCorrectAnswers, false,
                                    false);
    }
    int imageTime = 0;
    if (q && p && q->showResults() != ZRShowResultsType::hide) {
        if (p->questionType() == ZRQuestionType::wordCloud) {
            imageTime = proxy.updateWordCloud(p, false, false);
        } else if (isShortAnswerOrNumeric(*p)) {
            const ZRResults page = firstPage(*p);
            imageTime = proxy.updateChart(p, page, 0, 1);
            proxy.updateTable(p, page, 1, showCorrectAnswers);
        } else if (dynamic_cast<const ZRHotSpotQuestion*>(p.get())) {
            drawHotSpotPlot(p, true);
        } else {
            copyHorizontalChartData(p);
            imageTime = proxy.updateChart(p, std::nullopt, 0, 1);
        }
    }
    if (p) {
        if (const std::optional<ZRResultSlideData> slide = resultSlide(p->guid()))
            proxy.updateResultSlideChart(p, *slide, firstPage(*p));
    }
    m_services.analyticsReporter->reportPollingClosed(m_pagingAvailable, imageTime);
}

QList<QColor> ZRPowerPointPollingSession::schemeColors()
{
    return m_services.proxy->chartColors();
}

bool ZRPowerPointPollingSession::sendChartToParticipants()
{
    return m_services.settings->softwareSettings().sendChartToParticipants();
}

void ZRPowerPointPollingSession::reviewHandler(const QuestionPointer&, ReviewCompletion completion)
{
    if (completion)
        completion();
    m_services.center->post(kNotificationSendResultsScreenShot);
}
