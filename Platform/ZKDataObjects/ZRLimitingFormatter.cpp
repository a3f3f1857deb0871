/*
 * Checks typed text character by character and rejects it at the first one that does not fit.
 */
#include "ZKDataObjects/ZRLimitingFormatter.h"

ZRLimitingFormatter::ZRLimitingFormatter(int maxLength, ZRLimitingFormatterType type, const QLocale& locale)
    : m_maxLength(maxLength)
    , m_type(type)
    , m_locale(locale)
{
}

bool ZRLimitingFormatter::isPartialStringValid(const QString& partialString) const
{
    if (partialString.size() > m_maxLength)
        return false;
    const bool decimal = m_type == ZRLimitingFormatterType::decimalNumber;
    const QString localePoint = m_locale.decimalPoint();
    bool seenPoint = false;
    int fractionDigits = 0;
    for (qsizetype i = 0; i < partialString.size(); ++i) {
        const QChar c = partialString.at(i);
        if (c >= u'0' && c <= u'9') {
            if (seenPoint)
                ++fractionDigits;
            continue;
        }
        // A lone "-" passes, as the text is still being typed; "5-" fails because the sign is not
        // first.
        if (decimal && !m_pointFieldMode && i == 0 && c == u'-')
            continue;
        // Either form of the point uses up the allowance: in a comma locale "1,5" passes and
        // "1,5.2" fails.
        if (decimal && !seenPoint && (c == u'.' || QString(c) == localePoint)) {
            seenPoint = true;
            continue;
        }
        return false;
    }
    return !(m_pointFieldMode && fractionDigits > 1);
}
