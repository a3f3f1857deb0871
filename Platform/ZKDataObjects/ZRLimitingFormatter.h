#pragma once

#include "ZKDataObjects/ZRLimitingFormatterType.h"

#include <QLocale>
#include <QString>

// Decides which partial texts a number field accepts while the presenter types: at most maxLength
// characters; a whole number takes digits only; a decimal number takes an optional leading "-", digits
// and one decimal point (the locale's or "."). In point-field mode a decimal number takes no sign and at
// most one fraction digit, as points are kept. The empty text is always accepted.
class ZRLimitingFormatter
{
public:
    ZRLimitingFormatter(int maxLength, ZRLimitingFormatterType type, const QLocale& locale = QLocale());

    int maxLength() const { return m_maxLength; }
    ZRLimitingFormatterType type() const { return m_type; }
    bool pointFieldMode() const { return m_pointFieldMode; }
    void setPointFieldMode(bool on) { m_pointFieldMode = on; }

    bool isPartialStringValid(const QString& partialString) const;

private:
    int m_maxLength;
    ZRLimitingFormatterType m_type;
    QLocale m_locale;
    bool m_pointFieldMode = false;
};
