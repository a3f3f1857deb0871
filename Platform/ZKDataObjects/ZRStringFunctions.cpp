/*
 * Escapes and unescapes free text for the add-in, and formats UUID texts. Encoding and decoding
 * must stay in step: needsEscape picks what is written as an escape, and escapedByteAt recognises
 * it again.
 */
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QUuid>

namespace {

bool needsEscape(char16_t character)
{
    // '%' has to be in this set, or a literal "%41" in the text would decode to "A".
    return character < 0x20 || character == 0x7F || character == u'%' || character == u'|' || character == u'&'
        || character == u'"';
}

int hexValue(QChar character)
{
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

int escapedByteAt(const QString& text, qsizetype index)
{
    if (index + 2 >= text.size() || text.at(index) != u'%')
        return -1;
    const int high = hexValue(text.at(index + 1));
    const int low = hexValue(text.at(index + 2));
    // "%7C" gives 7 * 16 + 12 = 124, the code of '|'.
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

} // namespace

QString powerPointEncodedString(const QString& text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    QString encoded;
    encoded.reserve(text.size());
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (needsEscape(c)) {
            encoded.append(u'%');
            // Two digits suffice because needsEscape accepts no code above 0x7F; a larger one
            // would index past the digits.
            encoded.append(QLatin1Char(digits[c >> 4]));
            encoded.append(QLatin1Char(digits[c & 0xF]));
        } else {
            encoded.append(character);
        }
    }
    return encoded;
}

QString powerPointDecodedString(const QString& text)
{
    QString decoded;
    decoded.reserve(text.size());
    qsizetype index = 0;
    while (index < text.size()) {
        QByteArray bytes;
        int byte = 0;
        // Adjacent escapes are gathered before decoding because one character may span several
        // bytes: "%C3%A9" is a single "é", and its bytes decoded one by one would be invalid
        // UTF-8.
        while ((byte = escapedByteAt(text, index)) >= 0) {
            bytes.append(static_cast<char>(byte));
            index += 3;
        }
        if (!bytes.isEmpty()) {
            decoded.append(QString::fromUtf8(bytes));
            // The run may have ended the text, so the loop condition must be checked again before
            // reading at index.
            continue;
        }
        decoded.append(text.at(index));
        ++index;
    }
    return decoded;
}

QString hyphenatedUUIDRepresentation(const QString& text)
{
    if (text.size() != 32)
        return text;
    for (const QChar character : text) {
        if (hexValue(character) < 0)
            return text;
    }
    // The groups start at 0, 8, 12, 16 and 20, and the last takes the remaining 12 digits.
    return text.left(8) + u'-' + text.mid(8, 4) + u'-' + text.mid(12, 4) + u'-' + text.mid(16, 4) + u'-' + text.mid(20);
}

QString stringWithNewUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString stringWithNewUnhyphenatedUUID()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}
