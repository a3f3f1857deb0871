#pragma once

#include "PowerPoint Setup/ZRMessageFields.h"
#include "ZKCharts/ZRResultsChartTypeTag.h"
#include "ZKDataObjects/ZRHorizontalChartData.h"
#include "ZKDataObjects/ZRJoinInfoOptions.h"
#include "ZKDataObjects/ZRLabelFormatTag.h"
#include "ZKDataObjects/ZRLeaderOptions.h"
#include "ZKDataObjects/ZRNumberFormatTag.h"
#include "ZKDataObjects/ZRShapePosition.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QString>

#include <optional>

// Everything the add-in reports about one slide.
struct ZRSlideData {
    QString slideType;
    QString guid;
    QString questionText;
    QString answerText;
    QString questionXML;
    QString optionsJson;
    ZRResultsChartTypeTag chartType = ZRResultsChartTypeTag::vertical;
    ZRNumberFormatTag chartNumberFormat = ZRNumberFormatTag::percent;
    ZRLabelFormatTag chartLabelFormat = ZRLabelFormatTag::text;
    bool liveCharting = false;
    long long countdownTime = 0;
    long long caiCount = 0;
    bool pictureSlide = false;
    bool readOnly = false;
    bool hasResponseCounter = false;
    bool hasPrompt = false;
    bool hasStats = false;
    bool hasCountdownSound = false;
    QString chartColorType;
    QString rgbColors;
    std::optional<ZRHorizontalChartData> horizontalChartData;
    std::optional<ZRShapePosition> answerShapePosition;
    std::optional<ZRLeaderOptions> leaderOptions;
    std::optional<ZRJoinInfoOptions> joinInfoOptions;

    // Fields 0 to 23 in member order; an unreadable number or label format falls back to the
    // chart value format and bullets settings. Field 21 holds leader options when it mentions
    // "pageSize", else the answer shape position; only a message of 24 fields or more carries
    // leader options in field 22 and join-information options in field 23.
    static ZRSlideData
    fromFields(const ZRMessageFields& fields,
               const ZRSoftwareSettings& settings = ZRSettingsController::sharedInstance().softwareSettings());

    friend bool operator==(const ZRSlideData&, const ZRSlideData&) = default;
};
