/*
 * Maps scoring methods to and from their stored texts through one table, and from whole-number
 * codes by a checked cast. Both readers return an empty optional for unknown input, which differs
 * from the case none.
 */
#include "ZKDataObjects/ZRNumericScoringMethod.h"

#include "ZKDataObjects/ZREnumTexts.h"

namespace {

constexpr ZREnumTexts<ZRNumericScoringMethod, 3> kTexts({{
                                                            {ZRNumericScoringMethod::exactValue, u"EXACT_VALUE"},
                                                            {ZRNumericScoringMethod::range, u"RANGE"},
                                                            {ZRNumericScoringMethod::none, u"NONE"},
                                                        }},
                                                        ZRNumericScoringMethod::none);

} // namespace

QString textForNumericScoringMethod(ZRNumericScoringMethod method)
{
    return kTexts.text(method);
}

std::optional<ZRNumericScoringMethod> numericScoringMethodFromText(const QString& text)
{
    return kTexts.find(text);
}

std::optional<ZRNumericScoringMethod> numericScoringMethodFromCode(long long code)
{
    // The bounds mirror the enum's values 0 to 2 and must change with them, because the cast
    // itself checks nothing.
    if (code < 0 || code > 2)
        return std::nullopt;
    return static_cast<ZRNumericScoringMethod>(code);
}
