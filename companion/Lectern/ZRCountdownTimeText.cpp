/*
 * Splits seconds by 60, padding only the seconds: 3605 gives 60:05.
 */
#include "Lectern/ZRCountdownTimeText.h"

QString ZRCountdownTimeText::text(int secondsLeft)
{
    const int seconds = secondsLeft < 0 ? 0 : secondsLeft;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
