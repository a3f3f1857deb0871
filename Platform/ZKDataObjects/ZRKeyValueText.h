#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The text form of the add-in's option objects: "key=value" pairs joined by '&', for example
// "left=12.5&top=40&width=300&height=180". Keys match ignoring letter case; of a repeated key
// the last pair counts. Each value is written in the add-in's free-text encoding
// (powerPointEncodedString), so a value never holds '&'; everything after the first '=' of a
// pair is its value. Pairs without '=' and empty pairs are ignored, so any text can be read.
// Numbers are locale-independent decimals; flags are "1"/"0" (reading also takes
// "true"/"false" in any letter case).
class ZRKeyValueText
{
public:
    ZRKeyValueText() = default;
    explicit ZRKeyValueText(const QString& text);

    // The decoded value, or none when the key is absent.
    std::optional<QString> value(const QString& key) const;
    // None when absent or not a finite number.
    std::optional<double> number(const QString& key) const;
    // None when absent or not a whole number.
    std::optional<long long> integer(const QString& key) const;
    // None when absent or not a flag.
    std::optional<bool> flag(const QString& key) const;

    void setValue(const QString& key, const QString& value);
    void setNumber(const QString& key, double value);
    void setInteger(const QString& key, long long value);
    void setFlag(const QString& key, bool value);

    // The pairs in the order they were first set or read.
    QString text() const;

private:
    QList<std::pair<QString, QString>> m_pairs;
};

// A list of numbers as one value: comma-separated decimals; entries that are no finite number
// are skipped.
QString textForNumberList(const QList<double>& numbers);
QList<double> numberListFromText(const QString& text);
