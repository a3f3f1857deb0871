/*
 * Writes a size as text and reads it back, refusing what is not a finite size above zero. string()
 * has no such check, so it writes {0, 0}, for which size() returns none.
 */
#include "Foundation/SizeText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString SizeText::string(const QSizeF& fromSize)
{
    return u'{' + number(fromSize.width()) + QStringLiteral(", ") + number(fromSize.height()) + u'}';
}

std::optional<QSizeF> SizeText::size(const QString& fromString)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*\{\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*,\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*\}\s*$)"));
    const QRegularExpressionMatch match = form.match(fromString);
    if (!match.hasMatch())
        return std::nullopt;
    const double width = match.captured(1).toDouble();
    const double height = match.captured(2).toDouble();
    // Fitting the pattern does not make a number usable: 1e999 fits it but overflows to infinity.
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0)
        return std::nullopt;
    return QSizeF(width, height);
}
