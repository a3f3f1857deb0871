/*
 * Parses and writes key=value text over one ordered list of pairs. The constructor splits the text
 * and decodes the values; typed getters convert the stored text on each call, and typed setters
 * turn their argument into text and pass it to setValue. Encoding happens only in text(), so
 * m_pairs holds plain values. The number list functions at the end share the same number
 * conversions.
 */
#include "ZKDataObjects/ZRKeyValueText.h"

#include "ZKDataObjects/ZRStringFunctions.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

std::optional<double> finiteNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString textForNumber(double value)
{
    // Gives the shortest text that reads back as the same double, so 12.5 becomes "12.5" without
    // padding digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

ZRKeyValueText::ZRKeyValueText(const QString& text)
{
    const QStringList pairs = text.split(u'&', Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c".
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0)
            continue;
        // Going through setValue lets a repeated key overwrite the earlier pair in its place:
        // "a=1&b=2&A=3" ends as a=3, b=2.
        setValue(pair.left(equals), powerPointDecodedString(pair.mid(equals + 1)));
    }
}

std::optional<QString> ZRKeyValueText::value(const QString& key) const
{
    for (const auto& [pairKey, pairValue] : m_pairs) {
        if (pairKey.compare(key, Qt::CaseInsensitive) == 0)
            return pairValue;
    }
    return std::nullopt;
}

std::optional<double> ZRKeyValueText::number(const QString& key) const
{
    const auto text = value(key);
    return text ? finiteNumber(*text) : std::nullopt;
}

std::optional<long long> ZRKeyValueText::integer(const QString& key) const
{
    const auto text = value(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    // toLongLong takes no fraction, so "5.0" gives nullopt here although number() reads it as 5;
    // text beyond the long long range fails too.
    const long long result = text->trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(result) : std::nullopt;
}

std::optional<bool> ZRKeyValueText::flag(const QString& key) const
{
    const auto text = value(key);
    if (!text)
        return std::nullopt;
    const QString flagText = text->trimmed();
    if (flagText == u"1" || flagText.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (flagText == u"0" || flagText.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

void ZRKeyValueText::setValue(const QString& key, const QString& value)
{
    for (auto& [pairKey, pairValue] : m_pairs) {
        if (pairKey.compare(key, Qt::CaseInsensitive) == 0) {
            pairValue = value;
            return;
        }
    }
    m_pairs.append({key, value});
}

void ZRKeyValueText::setNumber(const QString& key, double value)
{
    setValue(key, textForNumber(value));
}

void ZRKeyValueText::setInteger(const QString& key, long long value)
{
    setValue(key, QString::number(value));
}

void ZRKeyValueText::setFlag(const QString& key, bool value)
{
    setValue(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString ZRKeyValueText::text() const
{
    QStringList pairs;
    pairs.reserve(m_pairs.size());
    // Only values are encoded, so a key must not hold '=' or '&'.
    for (const auto& [key, value] : m_pairs)
        pairs.append(key + u'=' + powerPointEncodedString(value));
    return pairs.join(u'&');
}

QString textForNumberList(const QList<double>& numbers)
{
    QStringList texts;
    for (const double number : numbers) {
        // A skipped entry leaves no gap, so later numbers move up one place.
        if (std::isfinite(number))
            texts.append(textForNumber(number));
    }
    return texts.join(u',');
}

QList<double> numberListFromText(const QString& text)
{
    QList<double> numbers;
    const QStringList texts = text.split(u',', Qt::SkipEmptyParts);
    for (const QString& entry : texts) {
        if (const auto number = finiteNumber(entry.trimmed()))
            numbers.append(*number);
    }
    return numbers;
}
