/*
 * Holds a row count and an effect name, read from and written to key=value text.
 */
#include "ZKDataObjects/ZRLeaderOptions.h"

#include "ZKDataObjects/ZRKeyValueText.h"

#include <limits>
#include <utility>

namespace {

// Takes long long so that a parsed number is range-checked before it is narrowed to int; 0, -3 and
// 3000000000 all give 5.
int validItemsToDisplay(long long count)
{
    return count >= 1 && count <= std::numeric_limits<int>::max() ? static_cast<int>(count)
                                                                  : ZRLeaderOptions::kDefaultItemsToDisplay;
}

} // namespace

ZRLeaderOptions::ZRLeaderOptions(int itemsToDisplay, QString animation)
    : m_itemsToDisplay(validItemsToDisplay(itemsToDisplay))
    , m_animation(std::move(animation))
{
}

ZRLeaderOptions::ZRLeaderOptions(const QString& powerPointString)
{
    const ZRKeyValueText text(powerPointString);
    // The 0 for a missing or unreadable count fails the range check and so becomes the default.
    m_itemsToDisplay = validItemsToDisplay(text.integer(QStringLiteral("pageSize")).value_or(0));
    m_animation = text.value(QStringLiteral("animation")).value_or(QString());
}

QString ZRLeaderOptions::powerPointString() const
{
    ZRKeyValueText text;
    text.setInteger(QStringLiteral("pageSize"), m_itemsToDisplay);
    text.setValue(QStringLiteral("animation"), m_animation);
    return text.text();
}
