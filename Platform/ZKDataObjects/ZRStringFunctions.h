#pragma once

#include <QString>

// Text functions of the data model.
//
// The add-in's free-text encoding: every '%', '|', '&', '"', CR, LF, other control character
// and DEL is written as '%' and two upper-case hex digits of its code; all other characters
// stand as they are. Encoded text therefore never holds a field separator of the add-in
// channel ("|*#*|" and its kin) nor a double quote. Decoding turns every '%' followed by two
// hex digits back into that byte (runs of such bytes are read as UTF-8) and leaves any other
// text, malformed escapes included, unchanged; decode(encode(x)) == x for every text.
QString powerPointEncodedString(const QString& text);
QString powerPointDecodedString(const QString& text);

// 32 hex digits become the 8-4-4-4-12 hyphenated form, letter case kept; any other text is
// returned unchanged.
QString hyphenatedUUIDRepresentation(const QString& text);

// A new random UUID, hyphenated, upper-case.
QString stringWithNewUUID();
// A new random UUID as 32 upper-case hex digits, without hyphens.
QString stringWithNewUnhyphenatedUUID();
