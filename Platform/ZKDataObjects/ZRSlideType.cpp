/*
 * Maps slide types to their texts and back through one constant table, with unknown as the
 * fallback. The texts are in mixed case, unlike the upper-case names used for question types.
 */
#include "ZKDataObjects/ZRSlideType.h"

#include "ZKDataObjects/ZREnumTexts.h"

namespace {

// The 14 counts the rows and must grow with them. wordCloudSlide and wordCloudSlideV2 have
// separate texts and stay distinct when read back, as do multiChoiceSlide and
// multiChoiceResultSlide.
constexpr ZREnumTexts<ZRSlideType, 14>
    kTexts({{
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
           }},
           ZRSlideType::unknown);

} // namespace

QString textForSlideType(ZRSlideType type)
{
    return kTexts.text(type);
}

ZRSlideType slideTypeFromText(const QString& text)
{
    return kTexts.value(text);
}
