#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

// Sizes as text in the platform's form: the width and the height in shortest decimal form,
// separated by a comma and a space, in braces ("{420, 560}").
class SizeText
{
public:
    static QString string(const QSizeF& fromSize);
    // None when the text is not of that form or the width or the height is not above 0.
    static std::optional<QSizeF> size(const QString& fromString);
};
