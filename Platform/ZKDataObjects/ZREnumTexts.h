#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// The wire texts of an enumeration, one pair per case, with a fallback case for unknown text.
template <typename Enum, std::size_t Count>
class ZREnumTexts
{
public:
    using Entry = std::pair<Enum, const char16_t*>;

    constexpr ZREnumTexts(std::array<Entry, Count> entries, Enum fallback)
        : m_entries(entries)
        , m_fallback(fallback)
    {
    }

    QString text(Enum value) const
    {
        for (const auto& [entryValue, entryText] : m_entries) {
            if (entryValue == value)
                return QString::fromUtf16(entryText);
        }
        return value == m_fallback ? QString() : text(m_fallback);
    }

    // Exact, case-sensitive match; any other text gives the fallback.
    Enum value(QStringView text) const { return find(text).value_or(m_fallback); }

    // Exact, case-sensitive match; any other text gives none.
    std::optional<Enum> find(QStringView text) const
    {
        for (const auto& [entryValue, entryText] : m_entries) {
            if (text == QStringView(entryText))
                return entryValue;
        }
        return std::nullopt;
    }

private:
    std::array<Entry, Count> m_entries;
    Enum m_fallback;
};
