/*
 * Decodes a frame's bytes as UTF-8 and splits the text at its first underscore.
 */
#include "PowerPoint Setup/ZRPowerPointSocketMessage.h"

#include "PowerPoint Setup/ZRMessageFields.h"

#include <QStringDecoder>

std::optional<ZRPowerPointSocketMessage> ZRPowerPointSocketMessage::fromFrameContent(QByteArrayView content)
{
    // Stateless makes a sequence cut off at the end an error instead of holding it for a later
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(content);
    if (decoder.hasError())
        return std::nullopt;
    const qsizetype separator = text.indexOf(u'_');
    if (separator < 0)
        return ZRPowerPointSocketMessage{-1, text};
    // "12_a_b" gives id 12 and text "a_b"; "x_a" gives -1 and "a".
    return ZRPowerPointSocketMessage{ZRMessageFields::integerFromText(QStringView(text).first(separator)).value_or(-1),
                                     text.sliced(separator + 1)};
}
