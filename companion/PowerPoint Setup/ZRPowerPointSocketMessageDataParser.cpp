#include "ZRPowerPointSocketMessageDataParser.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The next byte equal to marker at or after from, or end.
const char* next(char marker, const char* from, const char* end)
{
    const void* found = std::memchr(from, marker, static_cast<std::size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
}

} // namespace

void ZRPowerPointSocketMessageDataParser::processData(const QByteArray& data)
{
    const char* const begin = data.constData();
    const char* const end = begin + data.size();
    const char* frameStart = begin;
    const char* nextStart = next(kFrameStart, begin, end);
    const char* nextEnd = next(kFrameEnd, begin, end);
    while (nextStart != end || nextEnd != end) {
        if (nextStart < nextEnd) {
            m_buffer.clear();
            frameStart = nextStart;
            nextStart = next(kFrameStart, nextStart + 1, end);
            continue;
        }
        // The candidate frame is the buffer followed by frameStart up to the end marker.
        const qsizetype length = nextEnd - frameStart + 1;
        if (m_buffer.isEmpty()) {
            if (length >= 3)
                m_messages.append(QByteArray(frameStart + 1, length - 2));
        } else {
            m_buffer.append(frameStart, length);
            if (m_buffer.size() >= 3)
                m_messages.append(m_buffer.sliced(1, m_buffer.size() - 2));
            m_buffer.clear();
        }
        frameStart = nextEnd + 1;
        nextEnd = next(kFrameEnd, nextEnd + 1, end);
    }
    if (frameStart < end)
        m_buffer.append(frameStart, end - frameStart);
}

QList<QByteArray> ZRPowerPointSocketMessageDataParser::takeMessages()
{
    return std::exchange(m_messages, {});
}
