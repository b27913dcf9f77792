/*
 * Checks a codec between Qt strings and code page 932 bytes against byte values written out by
 * hand. Tables of cases feed parameterized tests for encoding with strict decoding, encoding with
 * a substitute, lenient decoding and taking a piece by byte position; plain tests cover the rest.
 * Failure shows differently per call: encode returns a result with the place and character it
 * failed at, decodeStrict, byteLength and midBytes return an empty optional, and decode puts
 * U+FFFD in the text.
 */
#include "text/cp932_codec.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Takes unsigned values because 0x81 in a braced list of signed char would be a narrowing error;
// the cast keeps the same bits.
QByteArray bytes(std::initializer_list<unsigned char> list)
{
    QByteArray result;
    for (unsigned char b : list)
        result.append(static_cast<char>(b));
    return result;
}

struct RoundTrip
{
    // Becomes the end of the test's name through the lambda below, so it must be unique in its
    // table and hold letters, digits or underscores.
    const char *name;
    QString text;
    QByteArray cp932;
};

class Cp932RoundTrip : public ::testing::TestWithParam<RoundTrip>
{
};

TEST_P(Cp932RoundTrip, EncodesAndDecodesAsWindowsDoes)
{
    const Cp932Codec codec;
    const RoundTrip &row = GetParam();
    const auto encoded = codec.encode(row.text);
    ASSERT_TRUE(encoded.ok());
    // Hex with spaces makes a failure print as readable bytes.
    EXPECT_EQ(encoded.bytes.toHex(' '), row.cp932.toHex(' '));
    // The optional equals the text only when decoding succeeded, so a refusal fails here without a
    // check of its own.
    EXPECT_EQ(codec.decodeStrict(row.cp932), row.text);
}

// Rows must hold in both directions, so a character whose code reads back as another does not
// belong here: U+301C also writes 81 60, but those bytes read as U+FF5E. In the Mixed row J, R, ｱ
// and 1 take one byte and 駅 takes two.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Cp932RoundTrip,
    ::testing::Values(RoundTrip{"WaveDash", QString(QChar(0xFF5E)), bytes({0x81, 0x60})},
                      RoundTrip{"FullwidthMinus", QString(QChar(0xFF0D)), bytes({0x81, 0x7C})},
                      RoundTrip{"FullwidthBackslash", QString(QChar(0xFF3C)), bytes({0x81, 0x5F})},
                      RoundTrip{"Backslash", QStringLiteral("\\"), bytes({0x5C})},
                      RoundTrip{"CircledOne", QStringLiteral("①"), bytes({0x87, 0x40})},
                      RoundTrip{"HalfwidthKatakana", QStringLiteral("ｱ"), bytes({0xB1})},
                      RoundTrip{"Ekimae", QStringLiteral("駅前"), bytes({0x89, 0x77, 0x91, 0x4F})},
                      RoundTrip{"Mixed", QStringLiteral("JR駅ｱ1"),
                                bytes({0x4A, 0x52, 0x89, 0x77, 0xB1, 0x31})}),
    [](const auto &info) { return std::string(info.param.name); });

// The code page has two codes for this character, so decoding accepts both while encoding must
// settle on one. EE E0 does not survive a round trip: it reads as 髙 and writes back as FB FC.
TEST(Cp932Codec, TakaWritesTheIbmCodeAndReadsBothCodes)
{
    const Cp932Codec codec;
    EXPECT_EQ(codec.encode(u"髙").bytes, bytes({0xFB, 0xFC}));
    EXPECT_EQ(codec.decodeStrict(bytes({0xEE, 0xE0})), QStringLiteral("髙"));
    EXPECT_EQ(codec.decodeStrict(bytes({0xFB, 0xFC})), QStringLiteral("髙"));
}

// These go one way: 81 60 and 81 7C read back as U+FF5E and U+FF0D, as the round-trip rows show.
TEST(Cp932Codec, OtherSystemsDashesWriteAsTheWindowsOnes)
{
    const Cp932Codec codec;
    EXPECT_EQ(codec.encode(u"\u301C").bytes, bytes({0x81, 0x60}));
    EXPECT_EQ(codec.encode(u"\u2212").bytes, bytes({0x81, 0x7C}));
}

TEST(Cp932Codec, CharacterOutsideTheCodePageIsReportedNotReplaced)
{
    const Cp932Codec codec;
    const auto encoded = codec.encode(QStringLiteral("駅😀前"));
    EXPECT_FALSE(encoded.ok());
    // The index counts from zero, past 駅. The emoji takes two UTF-16 units in the string, yet
    // failedChar carries the whole code point and not its high surrogate.
    EXPECT_EQ(encoded.failedAt, 1);
    EXPECT_EQ(encoded.failedChar, U'\U0001F600');
    // The bytes of 駅, which comes before the failure, are not handed out as a partial result.
    EXPECT_TRUE(encoded.bytes.isEmpty());
    EXPECT_EQ(encoded.failedCharDescription(), QStringLiteral("'😀' (U+1F600)"));

    const auto korean = codec.encode(u"한");
    EXPECT_EQ(korean.failedCharDescription(), QStringLiteral("'한' (U+D55C)"));
    // An empty optional keeps text that cannot be written apart from the 0 and the empty string
    // that valid text can give.
    EXPECT_FALSE(codec.byteLength(u"한").has_value());
    EXPECT_FALSE(codec.midBytes(u"한", 1, 2).has_value());
}

struct SubstituteCase
{
    const char *name;
    QString text;
    QByteArray cp932;
};

class Cp932Substitute : public ::testing::TestWithParam<SubstituteCase>
{
};

TEST_P(Cp932Substitute, WritesTheSubstituteForEachCharacterTheCodePageLacks)
{
    const Cp932Codec codec;
    const SubstituteCase &row = GetParam();
    // U+3000 is itself in the code page, as 81 40, so the substitute shows in the rows as that
    // pair.
    EXPECT_EQ(codec.encodeSubstituting(row.text, QChar(0x3000)).toHex(' '), row.cp932.toHex(' '));
}

// Substitutes follow characters, not UTF-16 units: 🚌 is a surrogate pair and gives one 81 40, 한한
// gives two. A surrogate without its partner counts as one character and must not swallow the A
// after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932Substitute,
    ::testing::Values(
        SubstituteCase{"Empty", QString(), QByteArray()},
        SubstituteCase{"AllWritable", QStringLiteral("駅A"), bytes({0x89, 0x77, 0x41})},
        SubstituteCase{"SurrogatePairIsOneCharacter", QStringLiteral("駅🚌前"),
                       bytes({0x89, 0x77, 0x81, 0x40, 0x91, 0x4F})},
        SubstituteCase{"SideBySide", QStringLiteral("한한A"), bytes({0x81, 0x40, 0x81, 0x40, 0x41})},
        SubstituteCase{"LoneHighSurrogateBeforeACharacter", QString(QChar(0xD83D)) + u'A',
                       bytes({0x81, 0x40, 0x41})},
        SubstituteCase{"LoneHighSurrogateAtTheEnd", u'A' + QString(QChar(0xD83D)),
                       bytes({0x41, 0x81, 0x40})},
        SubstituteCase{"LoneLowSurrogate", QString(QChar(0xDE8C)) + u'A',
                       bytes({0x81, 0x40, 0x41})}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Cp932Codec, InvalidBytesAreMarkedInLenientDecodeAndRefusedInStrict)
{
    const Cp932Codec codec;
    // 0x81 0x20: a lead byte followed by a byte that cannot trail; 0xA0 is unassigned;
    // a lead byte at the very end has lost its trail byte.
    const QByteArray broken = bytes({0x41, 0x81, 0x20, 0xA0, 0x42, 0x89});
    // 41 is A; 81 is marked alone and 20 stays as a space; A0 is marked; 42 is B; the final 89 is
    // marked.
    EXPECT_EQ(codec.decode(broken), QStringLiteral("A\uFFFD \uFFFDB\uFFFD"));
    EXPECT_FALSE(codec.decodeStrict(broken).has_value());
    EXPECT_EQ(codec.decode(QByteArray()), QString());
}

struct LenientCase
{
    const char *name;
    QByteArray cp932;
    QString text;
};

class Cp932Lenient : public ::testing::TestWithParam<LenientCase>
{
};

// A bad pair is one mark; a byte that cannot lead or cannot trail is a mark, or a character,
// of its own.
TEST_P(Cp932Lenient, MarksEachBadSequenceOnce)
{
    const Cp932Codec codec;
    EXPECT_EQ(codec.decode(GetParam().cp932), GetParam().text);
}

// The second byte decides how much a mark covers. 40 can trail, so 85 40 is consumed as a pair and
// gives one mark; 3F, 7F and FD cannot, so 85 is marked alone and the next byte is read afresh.
// The 80, A0 and FD rows guard the edges of the lead ranges: taken as leads, they would consume
// the A.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp932Lenient,
    ::testing::Values(
        LenientCase{"UnassignedPairMidString", bytes({0x41, 0x85, 0x40, 0x42}),
                    QStringLiteral("A\uFFFDB")},
        LenientCase{"UnassignedPairAtTheEnd", bytes({0x41, 0x85, 0x40}), QStringLiteral("A\uFFFD")},
        LenientCase{"UnassignedPairWithTheLastTrail", bytes({0x85, 0xFC, 0x41}),
                    QStringLiteral("\uFFFDA")},
        LenientCase{"UnassignedPairWithTrail7E", bytes({0x85, 0x7E, 0x41}), QStringLiteral("\uFFFDA")},
        LenientCase{"LeadBefore3FKeepsIt", bytes({0x85, 0x3F}), QStringLiteral("\uFFFD?")},
        LenientCase{"LeadBefore7FKeepsIt", bytes({0x85, 0x7F}), QStringLiteral("\uFFFD\u007F")},
        LenientCase{"LeadBeforeFDMarksBoth", bytes({0x85, 0xFD}), QStringLiteral("\uFFFD\uFFFD")},
        LenientCase{"LeadByte81WithAnUnassignedTrail", bytes({0x81, 0xAD, 0x41}),
                    QStringLiteral("\uFFFDA")},
        LenientCase{"LeadByteFCWithAnUnassignedTrail", bytes({0xFC, 0x4C, 0x41}),
                    QStringLiteral("\uFFFDA")},
        LenientCase{"Byte80IsNoLead", bytes({0x80, 0x41}), QStringLiteral("\uFFFDA")},
        LenientCase{"ByteA0IsNoLead", bytes({0xA0, 0x41}), QStringLiteral("\uFFFDA")},
        LenientCase{"ByteFDIsNoLead", bytes({0xFD, 0x41}), QStringLiteral("\uFFFDA")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Cp932Codec, ByteLengthCountsDoubleByteCharactersTwice)
{
    const Cp932Codec codec;
    EXPECT_EQ(codec.byteLength(u"駅前"), 4);
    // Half-width katakana take one byte though they are not ASCII.
    EXPECT_EQ(codec.byteLength(u"ｱｲ"), 2);
    // Eight characters, the full-width brackets among them, at two bytes.
    EXPECT_EQ(codec.byteLength(u"市役所前（北口）"), 16);
    EXPECT_EQ(codec.byteLength(u""), 0);
}

TEST(Cp932Codec, SplitsAStopNameIntoCellsAsTheStripDoes)
{
    const Cp932Codec codec;
    const QString name = QStringLiteral("JR駅前ｱ");
    ASSERT_EQ(codec.byteLength(name), 7);
    QStringList cells;
    // Positions count from 1, so cell i starts at byte 2i - 1: 1, 3, 5 and 7. The last cell asks
    // for two bytes where one is left and gets ｱ alone.
    for (qsizetype i = 1; i <= 4; ++i)
        cells << codec.midBytes(name, 2 * i - 1, 2).value();
    EXPECT_EQ(cells, (QStringList{QStringLiteral("JR"), QStringLiteral("駅"), QStringLiteral("前"), QStringLiteral("ｱ")}));
}

struct MidCase
{
    const char *name;
    QString text;
    // In bytes of the encoded text, counted from 1, not in characters.
    qsizetype start;
    qsizetype count;
    QString expected;
};

class Cp932Mid : public ::testing::TestWithParam<MidCase>
{
};

TEST_P(Cp932Mid, TakesBytesOfTheCodePageForm)
{
    const Cp932Codec codec;
    const MidCase &row = GetParam();
    // An empty piece still has to be a value: an optional without one would not equal the empty
    // QString expected past the end or for a count of zero.
    EXPECT_EQ(codec.midBytes(row.text, row.start, row.count), row.expected);
}

// The LeadByte rows take both ends of the two lead ranges, 81 to 9F and E0 to FC. DF lies between
// them and is a whole character, so Aﾟ, which is 41 DF, comes back complete.
INSTANTIATE_TEST_SUITE_P(
    Pieces, Cp932Mid,
    ::testing::Values(
        MidCase{"PairAtOddStartIsOneCharacter", QStringLiteral("駅前"), 3, 2, QStringLiteral("前")},
        MidCase{"TwoSingleByteCharacters", QStringLiteral("AB駅"), 1, 2, QStringLiteral("AB")},
        // "A駅" is 41 89 77: the first pair ends inside 駅, the second starts inside it.
        MidCase{"PairEndingInsideACharacterDropsTheLeadByte", QStringLiteral("A駅"), 1, 2,
                QStringLiteral("A")},
        MidCase{"PairStartingInsideACharacterReadsTheTrailByte", QStringLiteral("A駅"), 3, 2,
                QStringLiteral("w")},
        MidCase{"OddLastByte", QStringLiteral("駅A"), 3, 2, QStringLiteral("A")},
        MidCase{"PastTheEndIsEmpty", QStringLiteral("駅"), 3, 2, QString()},
        MidCase{"ZeroCountIsEmpty", QStringLiteral("駅"), 1, 0, QString()},
        // "A" then a character: bytes 1..2 end on its lead byte, which is dropped.
        MidCase{"LeadByte81", QStringLiteral("A　"), 1, 2, QStringLiteral("A")},
        MidCase{"LeadByte9F", QStringLiteral("A滌"), 1, 2, QStringLiteral("A")},
        MidCase{"LeadByteE0", QStringLiteral("A漾"), 1, 2, QStringLiteral("A")},
        MidCase{"LeadByteFC", QStringLiteral("A髜"), 1, 2, QStringLiteral("A")},
        MidCase{"ByteDFIsAKatakana", QStringLiteral("Aﾟ"), 1, 2, QStringLiteral("Aﾟ")},
        MidCase{"FirstCellOfAName9F", QStringLiteral("滌沢"), 1, 2, QStringLiteral("滌")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
