#include "ZRNumericScoringMethod.h"

QString textForNumericScoringMethod(ZRNumericScoringMethod method)
{
    switch (method) {
    case ZRNumericScoringMethod::exactValue:
        return QStringLiteral("EXACT_VALUE");
    case ZRNumericScoringMethod::range:
        return QStringLiteral("RANGE");
    case ZRNumericScoringMethod::none:
        break;
    }
    return QStringLiteral("NONE");
}

std::optional<ZRNumericScoringMethod> numericScoringMethodFromText(const QString& text)
{
    if (text == u"EXACT_VALUE")
        return ZRNumericScoringMethod::exactValue;
    if (text == u"RANGE")
        return ZRNumericScoringMethod::range;
    if (text == u"NONE")
        return ZRNumericScoringMethod::none;
    return std::nullopt;
}

std::optional<ZRNumericScoringMethod> numericScoringMethodFromCode(long long code)
{
    if (code < 0 || code > 2)
        return std::nullopt;
    return static_cast<ZRNumericScoringMethod>(code);
}
