// Feeds arbitrary bytes to the frame parser in reads of a size the input picks, splits every
// frame into id and text and reads the text's fields. Traps when cutting the same bytes into
// other reads changes the frames, or when a frame keeps a frame marker.
#include "ZRMessageFields.h"
#include "ZRPowerPointSocketMessage.h"
#include "ZRPowerPointSocketMessageDataParser.h"

#include <cstddef>
#include <cstdint>

namespace {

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
    const qsizetype readSize = data[0] % 64 + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    ZRPowerPointSocketMessageDataParser whole;
    whole.processData(stream);

    ZRPowerPointSocketMessageDataParser chunked;
    for (qsizetype offset = 0; offset < stream.size(); offset += readSize)
        chunked.processData(stream.mid(offset, readSize));

    if (whole.messages() != chunked.messages() || whole.bufferedByteCount() != chunked.bufferedByteCount()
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
