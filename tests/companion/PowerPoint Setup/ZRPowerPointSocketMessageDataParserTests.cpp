/*
 * Checks the framing layer in two steps: raw socket bytes are cut into frames, and the content of
 * a frame is split into an id and text. A frame starts at byte 0x02 and ends at byte 0x03, and the
 * parser keeps the bytes after the last end marker for the next call, so a case lists its reads in
 * arrival order. The table-driven tests feed those reads to a fresh parser and compare the
 * messages and the carried bytes. Separate tests cover taking messages, handing out views without
 * a copy and marker positions in long reads. The id and text cases need no parser, because they
 * call a static function on finished content.
 */
#include "PowerPoint Setup/ZRPowerPointSocketMessage.h"
#include "PowerPoint Setup/ZRPowerPointSocketMessageDataParser.h"

#include <gtest/gtest.h>

namespace {

// The length comes from the terminating zero, so test data cannot hold a zero byte. Callers split
// a literal after a marker when a hex digit follows: "\x02" "1_a" is the marker and then the digit
// 1, while "\x021_a" would read the digit as part of the escape.
QByteArray bytes(const char* text)
{
    return QByteArray(text);
}

// One row of the table: the reads go in one by one, messages are the contents expected without
// their markers, and carried is what must stay buffered afterwards. A carried unfinished frame
// includes its start marker, as in "\x02" "2_b", which counts as four bytes.
struct ParserCase {
    const char* name;
    QList<QByteArray> reads;
    QList<QByteArray> messages;
    QByteArray carried;

    // GoogleTest finds this through argument-dependent lookup and prints the case name in a
    // failure instead of a dump of the raw bytes.
    friend void PrintTo(const ParserCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ParserTests : public ::testing::TestWithParam<ParserCase>
{};

TEST_P(ParserTests, CutsFrames)
{
    // Each case gets its own parser, since bytes left over from another case would change the
    // result.
    ZRPowerPointSocketMessageDataParser parser;
    for (const QByteArray& read : GetParam().reads)
        parser.processData(read);
    EXPECT_EQ(parser.messages(), GetParam().messages);
    // Only the size of the carry can be read directly; its content is checked below by completing
    // it.
    EXPECT_EQ(parser.bufferedByteCount(), GetParam().carried.size());
    // What is carried shows in the next completed frame.
    parser.takeMessages();
    // A lone end marker closes whatever is buffered, which turns the hidden carry into a visible
    // message.
    parser.processData(bytes("\x03"));
    // The parser drops the first buffered byte, marker or not, and reports nothing when carry and
    // end marker together are shorter than three bytes. A carry of "tail" gives 5 bytes and the
    // message "ail"; a carry of just "\x02" gives 2 bytes and no message.
    const QList<QByteArray> expectedCarry =
        GetParam().carried.size() + 1 >= 3 ? QList<QByteArray>{GetParam().carried.sliced(1)} : QList<QByteArray>{};
    EXPECT_EQ(parser.messages(), expectedCarry);
}

// The rows pin down the less obvious rules: empty frames yield no message, a second start marker
// discards the frame begun before it, and bytes after an end marker stay buffered until a later
// marker decides about them. The closing lambda turns the case names into test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParserTests,
    ::testing::Values(ParserCase{"oneFrame",
                                 {bytes("\x02"
                                        "1_a|*#*|b\x03")},
                                 {bytes("1_a|*#*|b")},
                                 {}},
                      ParserCase{"emptyFrame", {bytes("\x02\x03")}, {}, {}},
                      ParserCase{"loneEnd", {bytes("\x03")}, {}, {}},
                      ParserCase{"oneByteFrame", {bytes("\x02x\x03")}, {bytes("x")}, {}},
                      ParserCase{"splitOverTwoReads",
                                 {bytes("\x02"
                                        "5_he"),
                                  bytes("llo\x03")},
                                 {bytes("5_hello")},
                                 {}},
                      ParserCase{"splitAtTheMarkers", {bytes("\x02"), bytes("7_x"), bytes("\x03")}, {bytes("7_x")}, {}},
                      ParserCase{"startsInOneReadEndsInAThird",
                                 {bytes("\x02"
                                        "8_a"),
                                  bytes("bc"), bytes("d\x03")},
                                 {bytes("8_abcd")},
                                 {}},
                      ParserCase{"markersFirstAndLastOfARead",
                                 {bytes("\x02"
                                        "1_a\x03"),
                                  bytes("\x02"
                                        "2_"),
                                  bytes("b\x03")},
                                 {bytes("1_a"), bytes("2_b")},
                                 {}},
                      ParserCase{"endFirstStartLast",
                                 {bytes("\x02"
                                        "3_"),
                                  bytes("\x03"
                                        "x\x02")},
                                 {bytes("3_")},
                                 bytes("\x02")},
                      ParserCase{"twoFrames",
                                 {bytes("\x02"
                                        "1_a\x03\x02"
                                        "2_b\x03")},
                                 {bytes("1_a"), bytes("2_b")},
                                 {}},
                      ParserCase{"frameThenStartOfAnother",
                                 {bytes("\x02"
                                        "1_a\x03\x02"
                                        "2_b")},
                                 {bytes("1_a")},
                                 bytes("\x02"
                                       "2_b")},
                      ParserCase{"bytesBeforeStartDropped",
                                 {bytes("junk\x02"
                                        "3_c\x03")},
                                 {bytes("3_c")},
                                 {}},
                      ParserCase{"bytesAfterEndCarried",
                                 {bytes("\x02"
                                        "3_c\x03tail")},
                                 {bytes("3_c")},
                                 bytes("tail")},
                      ParserCase{"carriedBytesDroppedByNextStart",
                                 {bytes("\x02"
                                        "3_c\x03tail"),
                                  bytes("\x02"
                                        "4_d\x03")},
                                 {bytes("3_c"), bytes("4_d")},
                                 {}},
                      ParserCase{"restartInsideAFrame",
                                 {bytes("\x02"
                                        "1_a\x02"
                                        "2_b\x03")},
                                 {bytes("2_b")},
                                 {}},
                      ParserCase{"endWithoutStartLosesFirstByte", {bytes("tail"), bytes("\x03")}, {bytes("ail")}, {}},
                      ParserCase{"emptyRead", {QByteArray()}, {}, {}},
                      ParserCase{"quotEntityKept",
                                 {bytes("\x02"
                                        "1_&quot;x&quot;\x03")},
                                 {bytes("1_&quot;x&quot;")},
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParserTests, TakingMessagesEmptiesThem)
{
    ZRPowerPointSocketMessageDataParser parser;
    parser.processData(bytes("\x02"
                             "1_a\x03"));
    EXPECT_EQ(parser.takeMessages(), QList<QByteArray>{bytes("1_a")});
    EXPECT_TRUE(parser.messages().isEmpty());
}

// Uses the callback form of processData, which passes each content as a view instead of collecting
// it in messages().
TEST(ParserTests, HandsFramesInsideAReadAsViewsOfIt)
{
    ZRPowerPointSocketMessageDataParser parser;
    // The array is named rather than temporary because the stored views point into it and are read
    // after the call.
    const QByteArray first = bytes("\x02"
                                   "1_a\x03\x02"
                                   "2_b");
    QList<QByteArrayView> contents;
    parser.processData(first, [&](QByteArrayView content) { contents.append(content); });
    ASSERT_EQ(contents.size(), 1);
    EXPECT_EQ(contents.front(), "1_a");
    // The content begins one byte after the start marker in the caller's own buffer, which proves
    // that no copy was made.
    EXPECT_EQ(contents.front().data(), first.constData() + 1);

    // This frame is spread over two reads, so neither holds it in one piece. The callback copies
    // the content, since the temporary read is gone after the statement and the view must not be
    // relied on beyond the callback.
    QByteArray spanning;
    parser.processData(bytes("_c\x03"), [&](QByteArrayView content) { spanning = content.toByteArray(); });
    EXPECT_EQ(spanning, bytes("2_b_c"));
}

// The scan reads 16 and 64 bytes at a time where it can; a marker is found at every offset.
TEST(ParserTests, FindsMarkersAtEveryOffsetOfALongRead)
{
    // The start marker sits at index offset and the end marker at 2 * offset + 3, so both move
    // through the block positions. With offset 16 they are at 16 and 35, and 16 trailing bytes
    // stay buffered. Offset 0 covers a frame with no padding around it.
    for (qsizetype offset = 0; offset < 200; ++offset) {
        ZRPowerPointSocketMessageDataParser parser;
        QByteArray read(offset, 'x');
        read += "\x02"
                "9_"
            + QByteArray(offset, 'y') + "\x03" + QByteArray(offset, 'z');
        parser.processData(read);
        EXPECT_EQ(parser.messages(), QList<QByteArray>{"9_" + QByteArray(offset, 'y')}) << "offset " << offset;
        EXPECT_EQ(parser.bufferedByteCount(), offset) << "offset " << offset;
    }
}

// An empty optional in message means the content must be rejected as a whole, which differs from a
// message whose id is -1.
struct MessageCase {
    const char* name;
    QByteArray content;
    std::optional<ZRPowerPointSocketMessage> message;

    friend void PrintTo(const MessageCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class MessageSplitTests : public ::testing::TestWithParam<MessageCase>
{};

TEST_P(MessageSplitTests, SplitsIdAndText)
{
    EXPECT_EQ(ZRPowerPointSocketMessage::fromFrameContent(GetParam().content), GetParam().message);
}

// The first underscore separates id from text. An id that is absent, not a number or too large for
// 64 bits becomes -1 while the text is kept, so "7a_y" gives -1 and "y". The last four rows are
// malformed UTF-8, including an overlong form and an encoded surrogate, and must give no message
// even though their id is valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageSplitTests,
    ::testing::Values(
        MessageCase{"idAndFields", bytes("1_a|*#*|b"), ZRPowerPointSocketMessage{1, QStringLiteral("a|*#*|b")}},
        MessageCase{"noUnderscore", bytes("hello"), ZRPowerPointSocketMessage{-1, QStringLiteral("hello")}},
        MessageCase{"startsWithUnderscore", bytes("_x"), ZRPowerPointSocketMessage{-1, QStringLiteral("x")}},
        MessageCase{"plusSign", bytes("+7_y"), ZRPowerPointSocketMessage{7, QStringLiteral("y")}},
        MessageCase{"nonNumericId", bytes("7a_y"), ZRPowerPointSocketMessage{-1, QStringLiteral("y")}},
        MessageCase{"firstUnderscoreSplits", bytes("12_a_b"), ZRPowerPointSocketMessage{12, QStringLiteral("a_b")}},
        MessageCase{"underscoreLast", bytes("3_"), ZRPowerPointSocketMessage{3, QString()}},
        MessageCase{"idOverflow", bytes("99999999999999999999_z"), ZRPowerPointSocketMessage{-1, QStringLiteral("z")}},
        MessageCase{"utf8Text", bytes("2_caf\xC3\xA9"), ZRPowerPointSocketMessage{2, QString::fromUtf8("caf\xC3\xA9")}},
        MessageCase{"quotKept", bytes("1_&quot;"), ZRPowerPointSocketMessage{1, QStringLiteral("&quot;")}},
        MessageCase{"invalidByte", bytes("1_\xFF"), std::nullopt},
        MessageCase{"truncatedSequence", bytes("1_\xC3"), std::nullopt},
        MessageCase{"overlongSlash", bytes("1_\xC0\xAF"), std::nullopt},
        MessageCase{"encodedSurrogate", bytes("1_\xED\xA0\x80"), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
