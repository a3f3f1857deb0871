/*
 * Maps question types to their texts and back through one constant table, so both directions
 * agree. The table's last argument is the fallback, which a text without a row turns into when it
 * is looked up.
 */
#include "ZKDataObjects/ZRQuestionType.h"

#include "ZKDataObjects/ZREnumTexts.h"

namespace {

// The number in the type is the count of rows, so a new question type needs its own row here and a
// count raised from 10 to 11. Changing a text also changes which texts questionTypeFromText
// accepts.
constexpr ZREnumTexts<ZRQuestionType, 10> kTexts({{
                                                     {ZRQuestionType::unknown, u"UNKNOWN"},
                                                     {ZRQuestionType::multipleChoice, u"MULTIPLE_CHOICE"},
                                                     {ZRQuestionType::shortAnswer, u"SHORT_ANSWER"},
                                                     {ZRQuestionType::numericResponse, u"NUMERIC_RESPONSE"},
                                                     {ZRQuestionType::wordCloud, u"WORDCLOUD"},
                                                     {ZRQuestionType::hotSpot, u"HOTSPOT"},
                                                     {ZRQuestionType::joinInfo, u"JOIN_INFO"},
                                                     {ZRQuestionType::participantLeader, u"PARTICIPANT_LEADER"},
                                                     {ZRQuestionType::teamLeader, u"TEAM_LEADER"},
                                                     {ZRQuestionType::teamRankingLeader, u"TEAM_RANKING_LEADER"},
                                                 }},
                                                 ZRQuestionType::unknown);

} // namespace

QString textForQuestionType(ZRQuestionType type)
{
    return kTexts.text(type);
}

ZRQuestionType questionTypeFromText(const QString& text)
{
    return kTexts.value(text);
}
