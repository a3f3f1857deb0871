#pragma once

#include "ZKDataObjects/ZRNumberParseOption.h"

#include <QLocale>
#include <QString>

#include <optional>

// Reads and writes the numbers presenters type: points, countdown seconds, numeric answers.
// Locale-aware: reads the locale's digits, decimal point and group separators (and, failing that, the
// C locale's form), writes with the locale's decimal point and no grouping. Safe on any thread.
class ZRNumberFormatters
{
public:
    // Follows the application's default locale.
    ZRNumberFormatters() = default;
    explicit ZRNumberFormatters(const QLocale& locale)
        : m_locale(locale)
    {
    }

    static const ZRNumberFormatters& sharedFormatter();

    // The number of a text, rounded to at most maximumFractionDigits fraction digits (half away from
    // zero); none for an empty text, a text that is not wholly a number, or an infinite value.
    std::optional<double> number(const QString& from, int maximumFractionDigits) const;
    std::optional<double> number(const QString& from, ZRNumberParseOption option) const;
    // At most maximumFractionDigits fraction digits, trailing zeros dropped down to minimumFractionDigits;
    // a minimum above the maximum raises the maximum (0 and 1 write one fraction digit).
    QString string(double from, int maximumFractionDigits, int minimumFractionDigits) const;

private:
    QLocale locale() const { return m_locale.value_or(QLocale()); }

    std::optional<QLocale> m_locale;
};
