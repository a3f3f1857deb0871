#pragma once

#include "ZKDataObjects/ZRLimitingFormatter.h"

#include <QValidator>

// A limiting formatter as a text field's validator: a text the formatter takes is acceptable, any
// other text is refused as it is typed. One validator may serve several fields.
class ZRLimitingValidator : public QValidator
{
    Q_OBJECT

public:
    ZRLimitingValidator(const ZRLimitingFormatter& formatter, QObject* parent = nullptr);

    const ZRLimitingFormatter& formatter() const { return m_formatter; }
    State validate(QString& input, int& position) const override;

private:
    ZRLimitingFormatter m_formatter;
};
