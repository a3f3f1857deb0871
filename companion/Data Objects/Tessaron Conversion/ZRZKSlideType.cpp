/*
 * Identifies an older slide kind from its tag and supplies the warning shown for it. slideType
 * searches one table by numeric code or by tag name, and unsupportedMessage turns the kind into a
 * translated text with an importance. ZRUnsupportedFeatureHandler chains the two, so a tag that
 * matches nothing still produces a message.
 */
#include "Data Objects/Tessaron Conversion/ZRZKSlideType.h"

#include "PowerPoint Setup/ZRMessageFields.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <utility>

namespace {

// The enumerator's value doubles as the numeric code. A null tagName marks a kind that can be
// found by code alone.
struct SlideTypeRow {
    ZRZKSlideType type;
    const char* tagName;
};

// The array deduces its element type and size from the rows, so each row has to name SlideTypeRow.
// A kind added to the enum needs a row here, or slideType can never return it. Names are compared
// whole and with case, so irregular ones such as "M2MSlide" and "TrueFalse" must stay exactly as
// spelled.
constexpr std::array kSlideTypes{
    SlideTypeRow{ZRZKSlideType::unknown, nullptr},
    SlideTypeRow{ZRZKSlideType::multiChoice, "MultiChoiceSlide"},
    SlideTypeRow{ZRZKSlideType::shortAnswer, "ShortAnswerSlide"},
    SlideTypeRow{ZRZKSlideType::numeric, "NumericSlide"},
    SlideTypeRow{ZRZKSlideType::essay, "EssaySlide"},
    SlideTypeRow{ZRZKSlideType::momentToMoment, "M2MSlide"},
    SlideTypeRow{ZRZKSlideType::trueFalse, "TrueFalse"},
    SlideTypeRow{ZRZKSlideType::wager, "WagerSlide"},
    SlideTypeRow{ZRZKSlideType::rankingData, "RankingDataSlide"},
    SlideTypeRow{ZRZKSlideType::rankingChart, "RankingChartSlide"},
    SlideTypeRow{ZRZKSlideType::groupAssignment, "GroupAssignmentSlide"},
    SlideTypeRow{ZRZKSlideType::demographicComparison, "DemographicComparisonSlide"},
    SlideTypeRow{ZRZKSlideType::comparativeLink, "ComparativeLinkSlide"},
    SlideTypeRow{ZRZKSlideType::wordCloud, "WordCloudSlide"},
    SlideTypeRow{ZRZKSlideType::teamLeaderboard, "TeamLeaderboardSlide"},
    SlideTypeRow{ZRZKSlideType::participantLeaderboard, "VelaParticipantLeaderboardSlide"},
    SlideTypeRow{ZRZKSlideType::teamMVP, "TeamMVPSlide"},
    SlideTypeRow{ZRZKSlideType::fastestResponder, "FastestResponderSlide"},
    SlideTypeRow{ZRZKSlideType::racing, "RacingSlide"},
    SlideTypeRow{ZRZKSlideType::racingAlternate, nullptr},
    SlideTypeRow{ZRZKSlideType::rfChannel, nullptr},
    SlideTypeRow{ZRZKSlideType::vocalis, nullptr},
};

// Uses the same translation context as the feature messages, so both sets of texts are looked up
// under one heading in the translation files.
QString translated(const char* text, const char* comment)
{
    return QCoreApplication::translate("ZRUnsupportedFeatureHandler", text, comment);
}

ZRZKSlideTypeMessage high(const char* text, const char* comment)
{
    return {translated(text, comment), ZRUnsupportedFeatureImportance::high};
}

ZRZKSlideTypeMessage low(const char* text, const char* comment)
{
    return {translated(text, comment), ZRUnsupportedFeatureImportance::low};
}

} // namespace

// The tag is parsed once, and the result decides how every row is compared. "104" is a number and
// finds essay by its value; "EssaySlide" is not and finds it by name; "999" parses but matches no
// row and gives unknown.
ZRZKSlideType slideType(const QString& forTagValue)
{
    const std::optional<long long> code = ZRMessageFields::integerFromText(forTagValue);
    for (const SlideTypeRow& row : kSlideTypes) {
        // A tag that parses as a number is never compared with the names. The comparison uses long
        // long, so a code too large for the enum's int is not cut down to a value that happens to
        // match.
        if (code ? static_cast<long long>(row.type) == *code
                 : row.tagName && forTagValue == QLatin1StringView(row.tagName))
            return row.type;
    }
    return ZRZKSlideType::unknown;
}

// Kinds that share a text also share one entry in the handler's count: a ranking data slide and a
// ranking chart slide together give a single Ranking Wizard line with a count of 2.
ZRZKSlideTypeMessage unsupportedMessage(ZRZKSlideType slideType)
{
    switch (slideType) {
    case ZRZKSlideType::essay:
        return high("Essay slides are not supported.", "essay slide warning");
    case ZRZKSlideType::momentToMoment:
        return low("Moment to Moment slides are not supported.", "moment to moment slide warning");
    case ZRZKSlideType::wager:
        return low("Wager slides are not supported.", "wager slide warning");
    case ZRZKSlideType::rankingData:
    case ZRZKSlideType::rankingChart:
        return high("Ranking Wizard slides are not supported.", "ranking wizard slide warning");
    case ZRZKSlideType::demographicComparison:
        return high("Demographic Comparison slides are not supported.", "demographic comparison slide warning");
    case ZRZKSlideType::comparativeLink:
        return high("Comparative Link slides are not supported.", "comparative link slide warning");
    case ZRZKSlideType::wordCloud:
        return high("WordCloud slides are not supported.", "word cloud slide warning");
    case ZRZKSlideType::teamLeaderboard:
        return high("Team Leaderboard slides are not supported.", "team leaderboard slide warning");
    case ZRZKSlideType::participantLeaderboard:
        return high("Participant Leaderboard slides are not supported.", "participant leaderboard slide warning");
    case ZRZKSlideType::teamMVP:
        return high("Team MVP slides are not supported.", "team mvp slide warning");
    case ZRZKSlideType::fastestResponder:
        return high("Fastest Responder slides are not supported.", "fastest responder slide warning");
    // Codes 1105 and 1201 are both reported as racing slides.
    case ZRZKSlideType::racing:
    case ZRZKSlideType::racingAlternate:
        return high("Racing slides are not supported.", "racing slide warning");
    case ZRZKSlideType::rfChannel:
        return low("RF Channel slides are not supported.", "rf channel slide warning");
    case ZRZKSlideType::vocalis:
        return low("Vocalis slides are not supported.", "vocalis slide warning");
    // These kinds have no message of their own and take the general one below. Listing them
    // instead of using a default lets compilers warn about a kind that was forgotten.
    case ZRZKSlideType::unknown:
    case ZRZKSlideType::multiChoice:
    case ZRZKSlideType::shortAnswer:
    case ZRZKSlideType::numeric:
    case ZRZKSlideType::trueFalse:
    case ZRZKSlideType::groupAssignment:
        break;
    }
    return high("Some slides are of an unrecognized type.", "unknown slide type warning");
}
