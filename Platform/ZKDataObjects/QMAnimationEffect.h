#pragma once

#include <QString>

// The reveal animation of a leader or ranking slide; the code is the pop-up tag.
enum class QMAnimationEffect { none = 0, fade = 1, wipe = 2, flyIn = 3 };

// "None", "Fade", "Wipe", "FlyIn".
QString textForAnimationEffect(QMAnimationEffect effect);
// The effect named by a text (getEffectType(by:)): case-insensitive, surrounding blanks ignored;
// any other text gives none.
QMAnimationEffect animationEffectFromText(const QString& text);
// Codes 0 to 3; any other code gives none.
QMAnimationEffect animationEffectFromCode(long long code);
