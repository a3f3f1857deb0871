/*
 * Converts animation effects to and from text through one table, so a text written here reads back
 * as the same effect. Codes bypass the table and are cast after a range check.
 */
#include "ZKDataObjects/QMAnimationEffect.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<QMAnimationEffect, const char16_t*>, 4> kTexts = {{
    {QMAnimationEffect::none, u"None"},
    {QMAnimationEffect::fade, u"Fade"},
    {QMAnimationEffect::wipe, u"Wipe"},
    {QMAnimationEffect::flyIn, u"FlyIn"},
}};

} // namespace

QString textForAnimationEffect(QMAnimationEffect effect)
{
    for (const auto& [candidate, text] : kTexts) {
        if (candidate == effect)
            return QString::fromUtf16(text);
    }
    return QStringLiteral("None");
}

QMAnimationEffect animationEffectFromText(const QString& text)
{
    // Trimming and ignoring case make " flyin " match "FlyIn".
    const QString trimmed = text.trimmed();
    for (const auto& [effect, effectText] : kTexts) {
        if (trimmed.compare(QStringView(effectText), Qt::CaseInsensitive) == 0)
            return effect;
    }
    return QMAnimationEffect::none;
}

QMAnimationEffect animationEffectFromCode(long long code)
{
    // The limits are the lowest and highest case values; a new case after flyIn needs a higher
    // limit here and its own row in kTexts.
    if (code < 0 || code > 3)
        return QMAnimationEffect::none;
    return static_cast<QMAnimationEffect>(code);
}
