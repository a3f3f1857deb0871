#include "PowerPoint Setup/ZRPowerPointSocketMessageDataParser.h"

#include <bit>
#include <cstdint>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

static_assert((ZRPowerPointSocketMessageDataParser::kFrameStart | 1) == ZRPowerPointSocketMessageDataParser::kFrameEnd,
              "the markers differ in the lowest bit only, so one comparison finds both");

bool isMarker(char byte)
{
    return (byte | 1) == ZRPowerPointSocketMessageDataParser::kFrameEnd;
}

using MarkerScan = const char* (*)(const char* from, const char* end);

// The first marker at or after from, or end.
const char* nextMarkerBytewise(const char* from, const char* end)
{
    while (from != end && !isMarker(*from))
        ++from;
    return from;
}

#if defined(__x86_64__)
// 0xFF in each of the 16 bytes at from that is a marker, 0 in the others.
__m128i markersAt(const char* from)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    return _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(1)),
                          _mm_set1_epi8(ZRPowerPointSocketMessageDataParser::kFrameEnd));
}

__attribute__((target("avx2"))) __m256i wideMarkersAt(const char* from)
{
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    return _mm256_cmpeq_epi8(_mm256_or_si256(bytes, _mm256_set1_epi8(1)),
                             _mm256_set1_epi8(ZRPowerPointSocketMessageDataParser::kFrameEnd));
}

// Bit i set when byte i of the 64 bytes in lower, then upper, is a marker.
__attribute__((target("avx2"))) std::uint64_t wideMask(__m256i lower, __m256i upper)
{
    return std::uint64_t(static_cast<std::uint32_t>(_mm256_movemask_epi8(lower)))
        | std::uint64_t(static_cast<std::uint32_t>(_mm256_movemask_epi8(upper))) << 32;
}

// The same 16 bytes at a time, the rest byte by byte.
const char* nextMarkerSse2(const char* from, const char* end)
{
    for (; end - from >= 16; from += 16) {
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(markersAt(from))))
            return from + std::countr_zero(mask);
    }
    return nextMarkerBytewise(from, end);
}

// The same 128 bytes at a time: one test while no marker is there, the masks when one is.
__attribute__((target("avx2"))) const char* nextMarkerAvx2(const char* from, const char* end)
{
    for (; end - from >= 128; from += 128) {
        const __m256i first = wideMarkersAt(from);
        const __m256i second = wideMarkersAt(from + 32);
        const __m256i third = wideMarkersAt(from + 64);
        const __m256i fourth = wideMarkersAt(from + 96);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(first, second), _mm256_or_si256(third, fourth));
        if (_mm256_testz_si256(any, any))
            continue;
        if (const std::uint64_t lower = wideMask(first, second))
            return from + std::countr_zero(lower);
        return from + 64 + std::countr_zero(wideMask(third, fourth));
    }
    for (; end - from >= 32; from += 32) {
        if (const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(wideMarkersAt(from))))
            return from + std::countr_zero(mask);
    }
    return nextMarkerSse2(from, end);
}

// The widest scan this processor runs.
MarkerScan markerScan()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? nextMarkerAvx2 : nextMarkerSse2;
}
#else
MarkerScan markerScan()
{
    return nextMarkerBytewise;
}
#endif

} // namespace

void ZRPowerPointSocketMessageDataParser::processData(QByteArrayView data, const FrameHandler& onFrame)
{
    static const MarkerScan nextMarker = markerScan();
    const char* const end = data.data() + data.size();
    const char* frameStart = data.data();
    for (const char* marker = nextMarker(frameStart, end); marker != end; marker = nextMarker(marker + 1, end)) {
        if (*marker == kFrameStart) {
            if (!m_buffer.isEmpty())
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
