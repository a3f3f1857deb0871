/*
 * Converts between typed text and doubles, rounding on the way in and trimming zeros on the way
 * out. Both directions ask for the locale on each call, so the shared formatter, which stores
 * none, follows the application's default locale as it changes. Neither direction yields a
 * negative zero.
 */
#include "ZKDataObjects/ZRNumberFormatters.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many digits a double holds no more precision worth rounding to.
constexpr int kMaximumUsefulDigits = 15;

// Scales, rounds and scales back: 2.5 with 0 digits gives 3, and -2.5 gives -3. A negative digit
// count acts as 0.
double rounded(double value, int fractionDigits)
{
    if (fractionDigits >= kMaximumUsefulDigits)
        return value;
    const double scale = std::pow(10.0, std::max(0, fractionDigits));
    const double scaled = value * scale;
    // From 2^53 on, a double has no fraction left to round. The test also catches a product that
    // overflowed to infinity, so the value comes back unchanged.
    if (std::abs(scaled) >= 9007199254740992.0)
        return value;
    return std::round(scaled) / scale;
}

} // namespace

const ZRNumberFormatters& ZRNumberFormatters::sharedFormatter()
{
    static const ZRNumberFormatters formatter;
    return formatter;
}

std::optional<double> ZRNumberFormatters::number(const QString& from, int maximumFractionDigits) const
{
    const QString text = from.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The locale goes first, so a text valid in both forms takes the locale's meaning.
    double value = locale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double result = rounded(value, maximumFractionDigits);
    // Turns -0.0 into 0.0: "-0.001" at two digits rounds to -0.0.
    return result == 0 ? 0.0 : result;
}

std::optional<double> ZRNumberFormatters::number(const QString& from, ZRNumberParseOption option) const
{
    // The option's numeric value is itself the digit count.
    return number(from, static_cast<int>(option));
}

QString ZRNumberFormatters::string(double from, int maximumFractionDigits, int minimumFractionDigits) const
{
    if (!std::isfinite(from))
        return {};
    const int minimum = std::clamp(minimumFractionDigits, 0, 16);
    const int maximum = std::max(std::clamp(maximumFractionDigits, 0, 16), minimum);
    QLocale writer = locale();
    writer.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = writer.toString(from, 'f', maximum);
    const QString point = writer.decimalPoint();
    const qsizetype pointAt = text.indexOf(point);
    if (pointAt >= 0) {
        qsizetype end = text.size();
        // Zeros go from the end down to the minimum: "2.50" becomes "2.5" with minimum 0. Without
        // a decimal point this is skipped, so "100" keeps its zeros.
        while (end > pointAt + point.size() + minimum && text.at(end - 1) == writer.zeroDigit().front())
            --end;
        // With no fraction digit left, the point goes too: "3.00" ends as "3".
        if (end == pointAt + point.size())
            end = pointAt;
        text.truncate(end);
    }
    const QString sign = writer.negativeSign();
    // A small negative can round to zero, as -0.004 at two digits does. If nothing but zeros and
    // the point follow the sign, the sign is dropped and "-0" becomes "0".
    if (text.startsWith(sign)) {
        QString digits = text.mid(sign.size());
        digits.remove(point).remove(writer.zeroDigit());
        if (digits.isEmpty())
            text.remove(0, sign.size());
    }
    return text;
}
