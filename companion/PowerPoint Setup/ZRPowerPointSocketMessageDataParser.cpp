#include "ZRPowerPointSocketMessageDataParser.h"

#include <bit>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

static_assert((ZRPowerPointSocketMessageDataParser::kFrameStart | 1) == ZRPowerPointSocketMessageDataParser::kFrameEnd,
    "the markers differ in the lowest bit only, so one comparison finds both");

bool isMarker(char byte)
{
    return (byte | 1) == ZRPowerPointSocketMessageDataParser::kFrameEnd;
}

#if defined(__SSE2__)
// 0xFF in each of the 16 bytes at from that is a marker, 0 in the others.
__m128i markersAt(const char* from)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    return _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(1)),
        _mm_set1_epi8(ZRPowerPointSocketMessageDataParser::kFrameEnd));
}
#endif

// The first marker at or after from, or end.
const char* nextMarker(const char* from, const char* end)
{
#if defined(__SSE2__)
    // Blocks of 64 bytes while no marker is near, then 16 bytes at a time to the marker.
    while (end - from >= 64) {
        const __m128i first = _mm_or_si128(markersAt(from), markersAt(from + 16));
        const __m128i second = _mm_or_si128(markersAt(from + 32), markersAt(from + 48));
        if (_mm_movemask_epi8(_mm_or_si128(first, second)) != 0)
            break;
        from += 64;
    }
    for (; end - from >= 16; from += 16) {
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(markersAt(from))))
            return from + std::countr_zero(mask);
    }
#endif
    while (from != end && !isMarker(*from))
        ++from;
    return from;
}

} // namespace

void ZRPowerPointSocketMessageDataParser::processData(QByteArrayView data, const FrameHandler& onFrame)
{
    const char* const end = data.data() + data.size();
    const char* frameStart = data.data();
    for (const char* marker = nextMarker(frameStart, end); marker != end; marker = nextMarker(marker + 1, end)) {
        if (*marker == kFrameStart) {
            m_buffer.clear();
            frameStart = marker;
            continue;
        }
        // The candidate frame is the buffer followed by frameStart up to the end marker.
        const qsizetype length = marker - frameStart + 1;
        if (m_buffer.isEmpty()) {
            if (length >= 3)
                onFrame(QByteArrayView(frameStart + 1, length - 2));
        } else {
            m_buffer.append(frameStart, length);
            if (m_buffer.size() >= 3)
                onFrame(QByteArrayView(m_buffer).sliced(1, m_buffer.size() - 2));
            m_buffer.clear();
        }
        frameStart = marker + 1;
    }
    if (frameStart < end)
        m_buffer.append(frameStart, end - frameStart);
}

void ZRPowerPointSocketMessageDataParser::processData(QByteArrayView data)
{
    processData(data, [this](QByteArrayView content) { m_messages.append(content.toByteArray()); });
}

QList<QByteArray> ZRPowerPointSocketMessageDataParser::takeMessages()
{
    return std::exchange(m_messages, {});
}
