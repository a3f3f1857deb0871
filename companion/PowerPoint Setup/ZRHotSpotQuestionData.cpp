/*
 * Reads a hot spot question from a message: field 0 is the identifier, field 1 the image size and
 * field 2 the list of areas. Parts that cannot be read are left out rather than failing the whole
 * message.
 */
#include "PowerPoint Setup/ZRHotSpotQuestionData.h"

#include <array>
#include <optional>

namespace {

const QString kPartSeparator = QStringLiteral("|*!*|");
const QString kAreaPartSeparator = QStringLiteral("|*^*|");

// The first count parts as numbers, or none when there are fewer or one is no number.
template <std::size_t count>
std::optional<std::array<double, count>> leadingNumbers(const QStringList& parts)
{
    // Checked first because at() requires a valid index; surplus parts are ignored.
    if (static_cast<std::size_t>(parts.size()) < count)
        return std::nullopt;
    std::array<double, count> numbers{};
    for (std::size_t index = 0; index < count; ++index) {
        const auto number = ZRMessageFields::numberFromText(parts.at(static_cast<qsizetype>(index)));
        if (!number)
            return std::nullopt;
        numbers[index] = *number;
    }
    return numbers;
}

} // namespace

ZRHotSpotQuestionData ZRHotSpotQuestionData::fromFields(const ZRMessageFields& fields)
{
    ZRHotSpotQuestionData data;
    data.guid = fields.hyphenated(0);
    // "640|*!*|480" gives a 640 by 480 rectangle at the origin; otherwise imageRect keeps its
    // default.
    if (const auto size = leadingNumbers<2>(fields.text(1).split(kPartSeparator)))
        data.imageRect = QRectF(0, 0, (*size)[0], (*size)[1]);
    const QStringList areas = fields.text(2).split(kPartSeparator);
    for (const QString& area : areas) {
        // An unreadable area is skipped, so later ones move up. Empty text splits into one empty
        // part and adds no area.
        if (const auto rect = leadingNumbers<4>(area.split(kAreaPartSeparator)))
            data.hotSpotAreas.append(QRectF((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]));
    }
    return data;
}
