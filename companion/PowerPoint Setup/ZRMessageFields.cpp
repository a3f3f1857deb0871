/*
 * Cuts a message into fields and reads each one as text, identifier, number or flag. The indexed
 * readers all go through text(), which turns an index out of range into the empty string, so none
 * of them needs a bounds check of its own. The static parsers work on plain strings and can be
 * used on text that never was a field. Numbers are read the same way under every user locale.
 */
#include "PowerPoint Setup/ZRMessageFields.h"

#include "ZKDataObjects/ZRStringFunctions.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>
#include <utility>

#include <locale.h>

namespace {

locale_t cLocale()
{
    // Created on first use and kept until the process ends, so later conversions reuse one locale
    // object.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool isCWhiteSpace(char16_t character)
{
    return character == u' ' || (character >= u'\t' && character <= u'\r');
}

QString foldedForSearch(const QString& text)
{
    // Decomposition splits "é" into "e" and a combining mark, and the loop drops the mark, leaving
    // "e".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (character.category() != QChar::Mark_NonSpacing)
            folded.append(character);
    }
    return folded.toCaseFolded();
}

} // namespace

ZRMessageFields::ZRMessageFields(const QString& messageText)
    : m_fields(messageText.split(kFieldSeparator, Qt::KeepEmptyParts))
{
}

ZRMessageFields::ZRMessageFields(QStringList fields)
    : m_fields(std::move(fields))
{
}

QString ZRMessageFields::text(qsizetype index) const
{
    return index >= 0 && index < m_fields.size() ? m_fields.at(index) : QString();
}

QString ZRMessageFields::hyphenated(qsizetype index) const
{
    return hyphenatedUUIDRepresentation(text(index));
}

QString ZRMessageFields::decoded(qsizetype index) const
{
    return powerPointDecodedString(text(index));
}

QString ZRMessageFields::decodedAnswerText(qsizetype index) const
{
    // A carriage return followed by a line feed becomes two line feeds, which reads as an extra
    // empty line.
    return decoded(index).replace(u'\r', u'\n');
}

std::optional<long long> ZRMessageFields::integer(qsizetype index) const
{
    return integerFromText(text(index));
}

bool ZRMessageFields::boolean(qsizetype index) const
{
    return booleanFromText(text(index));
}

std::optional<long long> ZRMessageFields::integerFromText(QStringView text)
{
    std::string digits;
    digits.reserve(static_cast<std::size_t>(text.size()));
    qsizetype index = 0;
    // std::from_chars accepts '-' but not '+', so a plus sign is skipped and only a minus is
    // copied: "+12" is parsed as "12".
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        if (text.front() == u'-')
            digits.push_back('-');
        index = 1;
    }
    // Catches both the empty text and a sign with no digits.
    if (index == text.size())
        return std::nullopt;
    for (; index < text.size(); ++index) {
        const char16_t character = text.at(index).unicode();
        if (character < u'0' || character > u'9')
            return std::nullopt;
        digits.push_back(static_cast<char>(character));
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

bool ZRMessageFields::booleanFromText(const QString& text)
{
    return text.compare(u"True", Qt::CaseInsensitive) == 0;
}

std::optional<double> ZRMessageFields::numberFromText(const QString& text)
{
    // strtof skips leading white space by itself, which the end check below would not notice.
    if (text.isEmpty() || isCWhiteSpace(text.front().unicode()))
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    char* end = nullptr;
    const float value = strtof_l(bytes.constData(), &end, cLocale());
    if (end != bytes.constData() + bytes.size())
        return std::nullopt;
    // Widening keeps the float's rounding, so "0.1" gives about 0.10000000149.
    return static_cast<double>(value);
}

bool ZRMessageFields::containsIgnoringCaseAndDiacritics(const QString& text, const QString& word)
{
    return foldedForSearch(text).contains(foldedForSearch(word));
}
