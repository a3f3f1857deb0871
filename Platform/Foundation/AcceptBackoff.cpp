/*
 * Keeps the next pause as its only state, so failures in a row give 100, 200, 400, 800, 1000, 1000
 * ms.
 */
#include "Foundation/AcceptBackoff.h"

#include <algorithm>

AcceptBackoff::Pause AcceptBackoff::failed()
{
    const bool startsBurst = m_nextPause.count() == 0;
    const std::chrono::milliseconds pause = startsBurst ? kFirstPause : m_nextPause;
    m_nextPause = std::min(pause * 2, kLongestPause);
    return {pause, startsBurst};
}

void AcceptBackoff::recovered()
{
    m_nextPause = std::chrono::milliseconds{0};
}
