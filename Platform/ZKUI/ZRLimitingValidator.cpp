/*
 * Leaves the verdict to the formatter alone; Intermediate is never returned, so text is either
 * accepted or refused outright.
 */
#include "ZKUI/ZRLimitingValidator.h"

ZRLimitingValidator::ZRLimitingValidator(const ZRLimitingFormatter& formatter, QObject* parent)
    : QValidator(parent)
    , m_formatter(formatter)
{
}

QValidator::State ZRLimitingValidator::validate(QString& input, int&) const
{
    return m_formatter.isPartialStringValid(input) ? Acceptable : Invalid;
}
