// Feeds arbitrary bytes to the frame parser in reads of a size the input picks (1 to 256
// bytes), splits every frame into id and text and reads the text's fields. Traps when the
// parser differs from a byte-by-byte reading of the frame rules, when cutting the same bytes
// into other reads changes the frames, or when a frame keeps a frame marker.
#include "PowerPoint Setup/ZRMessageFields.h"
#include "PowerPoint Setup/ZRPowerPointSocketMessage.h"
#include "PowerPoint Setup/ZRPowerPointSocketMessageDataParser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The frame rules read one byte at a time: a start marker drops what was collected, an end
// marker closes the candidate, which keeps what lies between its first and last byte.
struct ReferenceParser {
    QByteArray buffer;
    QList<QByteArray> messages;

    void processData(const QByteArray& data)
    {
        qsizetype frameStart = 0;
        for (qsizetype index = 0; index < data.size(); ++index) {
            if (data[index] == ZRPowerPointSocketMessageDataParser::kFrameStart) {
                buffer.clear();
                frameStart = index;
            } else if (data[index] == ZRPowerPointSocketMessageDataParser::kFrameEnd) {
                const QByteArray candidate = buffer + data.mid(frameStart, index - frameStart + 1);
                if (candidate.size() >= 3)
                    messages.append(candidate.mid(1, candidate.size() - 2));
                buffer.clear();
                frameStart = index + 1;
            }
        }
        if (frameStart < data.size())
            buffer += data.mid(frameStart);
    }
};

void readFields(const QString& text)
{
    const ZRMessageFields fields(text);
    for (qsizetype index = 0; index < fields.count(); ++index) {
        (void)fields.integer(index);
        (void)fields.boolean(index);
        (void)fields.hyphenated(index);
        (void)fields.decoded(index);
        (void)ZRMessageFields::numberFromText(fields.text(index));
        (void)ZRMessageFields::containsIgnoringCaseAndDiacritics(fields.text(index), QStringLiteral("pageSize"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype readSize = data[0] + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    ZRPowerPointSocketMessageDataParser whole;
    whole.processData(stream);

    ZRPowerPointSocketMessageDataParser chunked;
    ReferenceParser reference;
    for (qsizetype offset = 0; offset < stream.size(); offset += readSize) {
        chunked.processData(QByteArrayView(stream).sliced(offset, std::min(readSize, stream.size() - offset)));
        reference.processData(stream.mid(offset, readSize));
    }

    if (chunked.messages() != reference.messages || chunked.bufferedByteCount() != reference.buffer.size()
        || whole.messages() != chunked.messages() || whole.bufferedByteCount() != chunked.bufferedByteCount()
        || whole.bufferedByteCount() > stream.size())
        __builtin_trap();

    for (const QByteArray& content : whole.takeMessages()) {
        if (content.contains(ZRPowerPointSocketMessageDataParser::kFrameStart)
            || content.contains(ZRPowerPointSocketMessageDataParser::kFrameEnd))
            __builtin_trap();
        if (const auto message = ZRPowerPointSocketMessage::fromFrameContent(content))
            readFields(message->messageString);
    }
    return 0;
}
