#pragma once

#include "ZKDataObjects/ZRChartColorType.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRCustomQuestion.h"
#include "ZKDataObjects/ZRGradientColor.h"
#include "ZKDataObjects/ZRResultsChartType.h"
#include "ZKDataObjects/ZRShowResultsType.h"
#include "ZKSettings/ZRSettingsGroup.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The user's preferences of the product.
class ZRSoftwareSettings : public ZRSettingsGroup
{
public:
    explicit ZRSoftwareSettings(ZRSettingsController& controller);

    // Passed with the user to usage reports.
    bool analyticsUserFlag() const;
    void setAnalyticsUserFlag(bool flag);

    // Question defaults: what a new question starts from.
    ZRChartColorType chartColorType() const;
    void setChartColorType(ZRChartColorType type);

    ZRChartValueFormatType chartValueFormat() const;
    void setChartValueFormat(ZRChartValueFormatType format);

    bool checkForUpdatesOnSignIn() const;
    void setCheckForUpdatesOnSignIn(bool check);

    bool clickerSupportEnabled() const;
    void setClickerSupportEnabled(bool enabled);

    // The presenter's recent custom questions, the latest first; entries that are no question are dropped.
    QList<ZRCustomQuestion> customQuestions() const;
    void setCustomQuestions(const QList<ZRCustomQuestion>& questions);

    // Seconds.
    int countdownTime() const;
    void setCountdownTime(int seconds);

    // The chart type that applying the slide and chart settings to every question sets.
    ZRResultsChartType defaultChartType() const;
    void setDefaultChartType(ZRResultsChartType type);

    QList<QColor> definedColors() const;
    void setDefinedColors(const QList<QColor>& colors);

    QList<ZRGradientColor> definedGradientColors() const;
    void setDefinedGradientColors(const QList<ZRGradientColor>& colors);

    QColor definedLabelColor() const;
    void setDefinedLabelColor(const QColor& color);

    QList<QColor> definedWordCloudColors() const;
    void setDefinedWordCloudColors(const QList<QColor>& colors);

    bool forceDefinedColors() const;
    void setForceDefinedColors(bool force);

    // Freestand polling: answers of the quick question, the chart's correct-answer marks, value
    // format, points of a correct answer, countdown seconds, what is sent and when results show.
    int freestandAnswerCount() const;
    void setFreestandAnswerCount(int count);
    bool freestandChartOption() const;
    void setFreestandChartOption(bool option);
    ZRChartValueFormatType freestandChartValueFormat() const;
    void setFreestandChartValueFormat(ZRChartValueFormatType format);
    double freestandCorrectPoints() const;
    void setFreestandCorrectPoints(double points);
    int freestandCountdownTime() const;
    void setFreestandCountdownTime(int seconds);
    bool freestandSendChartToParticipants() const;
    void setFreestandSendChartToParticipants(bool send);
    bool freestandSendScreenshots() const;
    void setFreestandSendScreenshots(bool send);
    ZRShowResultsType freestandShowResults() const;
    void setFreestandShowResults(ZRShowResultsType type);

    // The presenter's last choice in the hide-results window of result slides.
    bool hideResultSlideResults() const;
    void setHideResultSlideResults(bool hide);

    // Charts of a poll are sent to the participants' devices.
    bool sendChartToParticipants() const;
    void setSendChartToParticipants(bool send);

    // Screenshots of result slides are sent to the service.
    bool sendSlideScreenshots() const;
    void setSendSlideScreenshots(bool send);

    bool showCorrectAnswerIndicators() const;
    void setShowCorrectAnswerIndicators(bool show);

    bool showCountdownTimer() const;
    void setShowCountdownTimer(bool show);

    // The control strip stays shown on slides without polling.
    bool showLecternOnAllSlides() const;
    void setShowLecternOnAllSlides(bool show);

    ZRShowResultsType showResults() const;
    void setShowResults(ZRShowResultsType type);

    // Passed to the usage report at the end of a slide show.
    bool slideShowEndFlag() const;
    void setSlideShowEndFlag(bool flag);

    // The version an update check compares against; none checks against the running one.
    std::optional<QString> storedUpdateVersion() const;
    void setStoredUpdateVersion(const std::optional<QString>& version);

    // Correct answers are marked by a blinking rectangle instead of a check mark.
    bool useBlinkingRectangleIndicator() const;
    void setUseBlinkingRectangleIndicator(bool use);

    bool useBulletsOnChart() const;
    void setUseBulletsOnChart(bool use);

    bool usePowerPointSockets() const;
    void setUsePowerPointSockets(bool use);

private:
    int wholeNumber(const QString& key, int defaultValue) const;
    QList<QColor> colorList(const QString& key) const;
    void setColorList(const QString& key, const QList<QColor>& colors);
};
