#include "ZRSlideType.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<ZRSlideType, const char16_t*>, 14> kTexts = {{
    {ZRSlideType::powerPoint, u"PowerPoint"},
    {ZRSlideType::unknown, u"Unknown"},
    {ZRSlideType::multiChoiceSlide, u"MultiChoiceSlide"},
    {ZRSlideType::trueFalse, u"TrueFalse"},
    {ZRSlideType::shortAnswerSlide, u"ShortAnswerSlide"},
    {ZRSlideType::numericSlide, u"NumericSlide"},
    {ZRSlideType::wordCloudSlide, u"WordCloudSlide"},
    {ZRSlideType::wordCloudSlideV2, u"WordCloudSlideV2"},
    {ZRSlideType::multiChoiceResultSlide, u"MultiChoiceResultSlide"},
    {ZRSlideType::hotSpot, u"HotSpot"},
    {ZRSlideType::joinSlide, u"JoinSlide"},
    {ZRSlideType::velaParticipantLeaderboardSlide, u"VelaParticipantLeaderboardSlide"},
    {ZRSlideType::velaTeamMVPSlide, u"VelaTeamMVPSlide"},
    {ZRSlideType::velaTeamLeaderboardSlide, u"VelaTeamLeaderboardSlide"},
}};

} // namespace

QString textForSlideType(ZRSlideType type)
{
    for (const auto& [slideType, text] : kTexts) {
        if (slideType == type)
            return QString::fromUtf16(text);
    }
    return QStringLiteral("Unknown");
}

ZRSlideType slideTypeFromText(const QString& text)
{
    for (const auto& [slideType, slideText] : kTexts) {
        if (text == QStringView(slideText))
            return slideType;
    }
    return ZRSlideType::unknown;
}
