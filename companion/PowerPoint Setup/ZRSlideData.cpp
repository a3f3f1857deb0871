/*
 * Builds one slide record from a message whose fields are known only by position. Each field goes
 * through the reader that suits it: plain text, decoded text, hyphenated identifier, integer or
 * boolean. An unreadable plain number becomes 0, while the two chart formats fall back on the
 * software settings. The compound parts at the end stay unset when their field is empty, so a
 * caller can tell an absent part from a default one.
 */
#include "PowerPoint Setup/ZRSlideData.h"

namespace {

const QString kLeaderOptionsMark = QStringLiteral("pageSize");

bool holdsLeaderOptions(const QString& field)
{
    return !field.isEmpty() && ZRMessageFields::containsIgnoringCaseAndDiacritics(field, kLeaderOptionsMark);
}

ZRNumberFormatTag numberFormat(std::optional<long long> code, const ZRSoftwareSettings& settings)
{
    // A placeholder only: the conversion below must report success before tag is returned,
    // otherwise the setting decides.
    ZRNumberFormatTag tag = ZRNumberFormatTag::percent;
    if (code && numberFormatTagFromCode(*code, tag))
        return tag;
    return settings.chartValueFormat() == ZRChartValueFormatType::count ? ZRNumberFormatTag::count
                                                                        : ZRNumberFormatTag::percent;
}

ZRLabelFormatTag labelFormat(std::optional<long long> code, const ZRSoftwareSettings& settings)
{
    // An empty optional compares unequal to any number, so a missing code and an unknown one such
    // as 7 both end at the setting.
    if (code == 0)
        return ZRLabelFormatTag::text;
    if (code == 1)
        return ZRLabelFormatTag::bullet;
    return settings.useBulletsOnChart() ? ZRLabelFormatTag::bullet : ZRLabelFormatTag::text;
}

} // namespace

ZRSlideData ZRSlideData::fromFields(const ZRMessageFields& fields, const ZRSoftwareSettings& settings)
{
    ZRSlideData data;
    data.slideType = fields.text(0);
    data.guid = fields.hyphenated(1);
    data.questionText = fields.decoded(2);
    data.answerText = fields.decodedAnswerText(3);
    data.questionXML = fields.decoded(4);
    data.optionsJson = fields.decoded(5);
    data.chartType = resultsChartTypeTagFromCode(fields.integer(6).value_or(0));
    data.chartNumberFormat = numberFormat(fields.integer(7), settings);
    data.chartLabelFormat = labelFormat(fields.integer(8), settings);
    data.liveCharting = fields.boolean(9);
    data.countdownTime = fields.integer(10).value_or(0);
    data.caiCount = fields.integer(11).value_or(0);
    data.pictureSlide = fields.boolean(12);
    data.readOnly = fields.boolean(13);
    data.hasResponseCounter = fields.boolean(14);
    data.hasPrompt = fields.boolean(15);
    data.hasStats = fields.boolean(16);
    data.hasCountdownSound = fields.boolean(17);
    data.chartColorType = fields.text(18);
    data.rgbColors = fields.text(19);

    const QString chartDataField = fields.text(20);
    if (!chartDataField.isEmpty())
        data.horizontalChartData = ZRHorizontalChartData(chartDataField);

    const QString shapeField = fields.text(21);
    if (holdsLeaderOptions(shapeField))
        data.leaderOptions = ZRLeaderOptions(shapeField);
    else if (!shapeField.isEmpty())
        data.answerShapePosition = ZRShapePosition(shapeField);

    // With 24 fields the last index is 23, so both reads below stay in range.
    if (fields.count() >= 24) {
        const QString leaderField = fields.text(22);
        // Options found here replace those taken from field 21; without the mark, the earlier ones
        // are kept.
        if (holdsLeaderOptions(leaderField))
            data.leaderOptions = ZRLeaderOptions(leaderField);
        const QString joinField = fields.text(23);
        if (!joinField.isEmpty())
            data.joinInfoOptions = ZRJoinInfoOptions(joinField);
    }
    return data;
}
