/*
 * Pins down the bytes of the settings file. encode() writes records as little-endian numbers and
 * as strings in code page 932 behind a 16-bit byte count; decode() reads them back and reports
 * where the file ran short, which bytes are no text, which character would be written with other
 * bytes, and how much follows the last item. Several tests patch the encoding of default records,
 * 598 bytes with each string a count of 0, so a change to the layout moves the offsets they use.
 */
#include "settings_file/settings_file_codec.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Reads at any offset, aligned or not, but without a bounds check: the caller has to know that the
// bytes are there. The result is signed, so a count above 32767 would come out negative.
qint16 int16At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

qint32 int32At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Every field a value of its own, strings with kanji among them.
SettingsRecords filledRecords()
{
    SettingsRecords records;
    // The braces below fill each struct by position, so a field added or moved in a struct shifts
    // the values after it.
    records.folderInfo = {QStringLiteral("/data/運賃"), QStringLiteral("/data/放送")};
    records.panelInfo = {1, 0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF, 11, 1, 0, -1, 0, -1, -1, 0, 0, -1,
                         QStringLiteral("/p/off.bmp"), QStringLiteral("/p/on1.gif"),
                         QStringLiteral("/p/on2.jpg")};
    records.digitInfo = {0x00808080, 0x00969696, 0x0072D2F8, 1, 59, 1, 1, 2, 1, 3, 1, 149, 4};
    records.chimeiInfo = {0x00808080, 0x0000FFFF, -1, 1};
    records.soundInfo = {QStringLiteral("/s/set.wav"), QStringLiteral("/s/key.wav"), 0, -1, -1, 0,
                         QStringLiteral("/s/step.mp3"), 7, QStringLiteral("/s/1.wav"),
                         QStringLiteral("/s/2.wav"), QStringLiteral("/s/3.wav"), -1, 0, 0, -1,
                         QStringLiteral("/s/pre.mid"), QStringLiteral("/s/p1.wav"),
                         QStringLiteral("/s/p2.wav"), QStringLiteral("/s/p3.wav")};
    records.seirikenInfo = {1, QStringLiteral("/t/ticket.4SP"), 0, 0, -1, QStringLiteral("2026/12/19")};
    records.ctrlDataInfo = {1, 7, 1500, 1, 1, 15000, -300};
    records.formInfo = {-1500, 30000};
    // The highest value is 67 * 3 = 201, so no two bytes are alike and a shifted block can't pass
    // for the right one.
    for (qsizetype i = 0; i < records.customColors.size(); ++i)
        records.customColors[i] = static_cast<char>(i * 3);
    records.digitCellCount = 60;
    // Remainders by 4, 3 and 5 repeat together only after 60 cells, so the 60 cells all differ;
    // cell 59 gets 3, 2, 4. A cell read from its neighbour's place therefore shows.
    for (size_t cell = 0; cell < records.digitCellSettings.size(); ++cell)
        records.digitCellSettings.at(cell) = {static_cast<qint16>(cell % 4), static_cast<qint16>(cell % 3),
                                            static_cast<qint16>(cell % 5)};
    return records;
}

TEST(SettingsFileCodec, AFileWithEmptyStringsIs598BytesAndTheDateMakesIt608)
{
    SettingsFileCodec codec;
    SettingsRecords records;
    EXPECT_EQ(codec.encode(records, SettingsFileCodec::Unencodable::Refuse).bytes.size(), 598);
    records.seirikenInfo.FixedDate = QStringLiteral("2026/12/19");
    EXPECT_EQ(codec.encode(records, SettingsFileCodec::Unencodable::Refuse).bytes.size(), 608);
}

TEST(SettingsFileCodec, CountsAStringInCodePage932Bytes)
{
    SettingsRecords records;
    records.folderInfo.FareFolder = QStringLiteral("運賃");
    // Two kanji of two bytes each: the count at 0 is 4, the text takes bytes 2 to 5, and the next
    // string's count follows at 6. The file grows from 598 to 602 bytes.
    const QByteArray bytes = SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
    EXPECT_EQ(int16At(bytes, 0), 4);
    EXPECT_EQ(bytes.mid(2, 4), QByteArray("\x89\x5E\x92\xC0"));
    EXPECT_EQ(int16At(bytes, 6), 0);
    EXPECT_EQ(bytes.size(), 602);
}

// With every string empty each item starts at a fixed place.
TEST(SettingsFileCodec, WritesTheElevenItemsInTheirOrder)
{
    SettingsRecords records;
    // The 32-bit values have four different bytes, so a wrong byte order shows as well as a wrong
    // place. The 16-bit values stay below 0x8000 to read back positive.
    records.panelInfo.ShowSeiriNum = 0x1111;
    records.panelInfo.SeiriNumColorOff = 0x01020304;
    records.panelInfo.PanelOn2User = 0x1212;
    records.digitInfo.CellBackColor = 0x02030405;
    records.digitInfo.InfoColumnCell = 0x2222;
    records.chimeiInfo.ChimeiBackColor = 0x03040506;
    records.chimeiInfo.ChimeiFontBold = 0x3333;
    records.soundInfo.StepAlways = 0x4444;
    records.soundInfo.PreAsync = 0x4545;
    records.seirikenInfo.UsePreview = 0x5555;
    records.seirikenInfo.DateFixed = 0x5656;
    records.ctrlDataInfo = {0x6666, 0x06070809, 0x0708090A, 0x6767, 0x6868, 0x08090A0B, 0x090A0B0C};
    records.formInfo = {0x0A0B0C0D, 0x0B0C0D0E};
    records.customColors[0] = '\x77';
    records.customColors[67] = '\x78';
    records.digitCellCount = 0x1234;
    // A cell is three 16-bit numbers, six bytes, so cell 59 starts at 238 + 59 * 6 = 592, and its
    // last field, at 596, ends the file at 598.
    records.digitCellSettings.front() = {0x0101, 0x0202, 0x0303};
    records.digitCellSettings.back() = {0x0404, 0x0505, 0x0606};
    const QByteArray bytes = SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
    // The reads below don't check their offsets, so a result of another size has to end the test
    // here.
    ASSERT_EQ(bytes.size(), 598);

    struct Place
    {
        const char *field;
        qsizetype offset;
        qint32 value;
        bool wide;
    };
    const Place places[] = {
        {"FolderInfo.FareFolder count", 0, 0, false},
        {"PanelInfo.ShowSeiriNum", 4, 0x1111, false},
        {"PanelInfo.SeiriNumColorOff", 6, 0x01020304, true},
        {"PanelInfo.PanelOn2User", 36, 0x1212, false},
        {"PanelInfo.PanelOffPath count", 38, 0, false},
        {"DigitInfo.CellBackColor", 44, 0x02030405, true},
        {"DigitInfo.InfoColumnCell", 74, 0x2222, false},
        {"ChimeiInfo.ChimeiBackColor", 76, 0x03040506, true},
        {"ChimeiInfo.ChimeiFontBold", 86, 0x3333, false},
        {"SoundInfo.StepAlways", 92, 0x4444, false},
        {"SoundInfo.PreAsync", 116, 0x4545, false},
        {"SeirikenInfo.UsePreview", 126, 0x5555, false},
        {"SeirikenInfo.DateFixed", 134, 0x5656, false},
        {"CtrlDataInfo.InputMode", 138, 0x6666, false},
        {"CtrlDataInfo.ScrollSpeed", 140, 0x06070809, true},
        {"CtrlDataInfo.ScrollWait", 144, 0x0708090A, true},
        {"CtrlDataInfo.LateNight", 148, 0x6767, false},
        {"CtrlDataInfo.PreviewOpen", 150, 0x6868, false},
        {"CtrlDataInfo.PanelLeft", 152, 0x08090A0B, true},
        {"CtrlDataInfo.PanelTop", 156, 0x090A0B0C, true},
        {"FormInfo.FormLeft", 160, 0x0A0B0C0D, true},
        {"FormInfo.FormTop", 164, 0x0B0C0D0E, true},
        {"DigitCellCount", 236, 0x1234, false},
        {"DigitCellSettings[0].Shift", 238, 0x0101, false},
        {"DigitCellSettings[0].ZeroMode", 240, 0x0202, false},
        {"DigitCellSettings[0].FillZero", 242, 0x0303, false},
        {"DigitCellSettings[59].Shift", 592, 0x0404, false},
        {"DigitCellSettings[59].FillZero", 596, 0x0606, false},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.field);
        EXPECT_EQ(place.wide ? int32At(bytes, place.offset) : int16At(bytes, place.offset), place.value);
    }
    EXPECT_EQ(bytes.at(168), '\x77');
    EXPECT_EQ(bytes.at(235), '\x78');
}

TEST(SettingsFileCodec, ReadsBackWhatItWrote)
{
    SettingsFileCodec codec;
    const SettingsRecords records = filledRecords();
    const QByteArray bytes = codec.encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
    const SettingsFileCodec::Decoded decoded = codec.decode(bytes);
    EXPECT_TRUE(decoded.complete());
    EXPECT_EQ(decoded.extraBytes, 0);
    EXPECT_TRUE(decoded.undecodableAt.isEmpty());
    EXPECT_EQ(decoded.records, records);
    EXPECT_EQ(codec.encode(decoded.records, SettingsFileCodec::Unencodable::Refuse).bytes, bytes);
}

TEST(SettingsFileCodec, ReadsAllSixtyCellsWhateverTheCountSays)
{
    SettingsFileCodec codec;
    SettingsRecords records = filledRecords();
    // None of these is 60. Used as a limit, 0 and 3 would read too few cells and 61 one too many,
    // and -1 is no length at all; the 60 cells are written and read each time.
    for (const qint16 count : {qint16(0), qint16(3), qint16(-1), qint16(61)}) {
        records.digitCellCount = count;
        const SettingsFileCodec::Decoded decoded =
            codec.decode(codec.encode(records, SettingsFileCodec::Unencodable::Refuse).bytes);
        EXPECT_TRUE(decoded.complete());
        EXPECT_EQ(decoded.records.digitCellSettings, records.digitCellSettings) << count;
    }
}

// Whatever the length, the file reads without a crash: what is there is kept, the rest is
// zero and empty.
TEST(SettingsFileCodec, ReadsAShortFileWithItsMissingTailAsZerosAndEmptyStrings)
{
    SettingsFileCodec codec;
    const SettingsRecords records = filledRecords();
    const QByteArray bytes = codec.encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
    // Every length short of the full one is tried, 0 included, so the cut falls inside numbers and
    // strings as well as between them.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        const SettingsFileCodec::Decoded decoded = codec.decode(QByteArrayView(bytes).first(length));
        ASSERT_FALSE(decoded.complete()) << length;
        EXPECT_EQ(decoded.extraBytes, 0);
    }
    // Cut inside the ticket page's plug-in path: everything before it stays.
    const qsizetype pluginPath = bytes.indexOf("/t/ticket.4SP");
    // The search finds the text behind its count, so + 3 leaves "/t/" of its 13 bytes. A string
    // cut short is dropped whole: PluginPath comes out empty and not as "/t/", and it is the field
    // named in shortAt.
    const SettingsFileCodec::Decoded cut = codec.decode(QByteArrayView(bytes).first(pluginPath + 3));
    EXPECT_EQ(cut.shortAt, QStringLiteral("SeirikenInfo.PluginPath"));
    EXPECT_EQ(cut.records.soundInfo, records.soundInfo);
    EXPECT_EQ(cut.records.seirikenInfo.UsePreview, 1);
    EXPECT_TRUE(cut.records.seirikenInfo.PluginPath.isEmpty());
    EXPECT_TRUE(cut.records.seirikenInfo.FixedDate.isEmpty());
    EXPECT_EQ(cut.records.ctrlDataInfo, CtrlDataInfo{});
    EXPECT_EQ(cut.records.customColors, QByteArray(68, '\0'));
    EXPECT_EQ(cut.records.digitCellSettings.back(), DigitCellSetting{});
}

TEST(SettingsFileCodec, TakesAStringCountRunningPastTheEndForAShortFile)
{
    // The literal is in two pieces because the hex escape would take in the letters a, b and c.
    // The first two bytes are the count 0x7FFF, 32767, with only three bytes behind it.
    QByteArray bytes("\xFF\x7F" "abc", 5);
    const SettingsFileCodec::Decoded decoded = SettingsFileCodec().decode(bytes);
    EXPECT_EQ(decoded.shortAt, QStringLiteral("FolderInfo.FareFolder"));
    EXPECT_TRUE(decoded.records.folderInfo.FareFolder.isEmpty());
    EXPECT_EQ(decoded.records.panelInfo, PanelInfo{});
}

TEST(SettingsFileCodec, SaysWhereBytesAreNoCodePage932AndWhatFollowsTheLastItem)
{
    SettingsFileCodec codec;
    // The first two bytes of this file are FareFolder's count. Below they make way for a count of
    // 1 and the byte 0x82, and two letters go after the end.
    const QByteArray empty = codec.encode(SettingsRecords{}, SettingsFileCodec::Unencodable::Refuse).bytes;
    // FareFolder: a lead byte with nothing after it.
    const QByteArray bytes = QByteArray("\x01\x00\x82", 3) + empty.mid(2) + "zz";
    const SettingsFileCodec::Decoded decoded = codec.decode(bytes);
    EXPECT_EQ(decoded.undecodableAt, QStringLiteral("FolderInfo.FareFolder"));
    // The bad byte becomes U+FFFD and reading goes on to the last item, so undecodableAt is a
    // notice and not a stop.
    EXPECT_EQ(decoded.records.folderInfo.FareFolder, QString(QChar(0xFFFD)));
    EXPECT_EQ(decoded.extraBytes, 2);
}

// A character with two codes reads from either; writing gives one, so only that one comes back.
TEST(SettingsFileCodec, SaysWhichStringHasACharacterThatIsWrittenWithOtherBytes)
{
    struct Case
    {
        const char *name;
        QByteArray fixedDate;
        QChar character;
        QByteArray read;
        QByteArray written;  // empty when the bytes come back as they were
    };
    // In the first row ED 40 and FA 5C are both U+7E8A; writing gives FA 5C, so the bytes change
    // while the text doesn't. The last row holds codes that writing gives, and nothing is
    // reported. The literal before "1" ends early, as the digit would join its hex escape.
    const Case cases[] = {
        {"kanji of NEC's rows of IBM kanji", "2026\xED\x40", QChar(0x7E8A), "\xED\x40", "\xFA\x5C"},
        {"sign of row 13", "\x87\x90" "1", QChar(0x2252), "\x87\x90", "\x81\xE0"},
        {"sign of IBM's rows", "\xFA\x54", QChar(0xFFE2), "\xFA\x54", "\x81\xCA"},
        {"the codes that are written", "\xFA\x5C\x81\xE0", QChar(), {}, {}},
    };
    SettingsFileCodec codec;
    const QByteArray empty = codec.encode(SettingsRecords{}, SettingsFileCodec::Unencodable::Refuse).bytes;
    // FixedDate's count, in a file whose strings are all empty.
    constexpr qsizetype fixedDateAt = 136;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = empty;
        // The lengths here fit in the count's low byte, so the high one is 0. The first row has
        // four digits and one two-byte kanji: 06 00, then the six bytes.
        const QByteArray fixedDate = QByteArray(1, static_cast<char>(c.fixedDate.size())) + '\0' + c.fixedDate;
        bytes.replace(fixedDateAt, 2, fixedDate);
        const SettingsFileCodec::Decoded decoded = codec.decode(bytes);
        ASSERT_TRUE(decoded.complete());
        ASSERT_EQ(decoded.extraBytes, 0);
        ASSERT_TRUE(decoded.undecodableAt.isEmpty());
        const QByteArray written = codec.encode(decoded.records, SettingsFileCodec::Unencodable::Refuse).bytes;
        const SettingsFileCodec::Recoded &recoded = decoded.recoded;
        if (c.written.isEmpty()) {
            EXPECT_TRUE(recoded.field.isEmpty()) << recoded.field.toStdString();
            EXPECT_EQ(written, bytes);
            continue;
        }
        EXPECT_EQ(recoded.field, QStringLiteral("SeirikenInfo.FixedDate"));
        EXPECT_EQ(recoded.character, c.character);
        EXPECT_EQ(recoded.read, c.read);
        EXPECT_EQ(recoded.written, c.written);
        EXPECT_NE(written, bytes);
    }
}

TEST(SettingsFileCodec, WritesAQuestionMarkForACharacterCodePage932LacksOrRefuses)
{
    SettingsFileCodec codec;
    SettingsRecords records;
    // U+1F68C is two code units in a QString yet one character, and it gives one question mark.
    // The \U escape takes exactly eight digits, so the b of "bus" is not part of it.
    records.soundInfo.SoundPre = QStringLiteral("/s/\U0001F68Cbus.wav");
    const SettingsFileCodec::Encoded substituted = codec.encode(records, SettingsFileCodec::Unencodable::Substitute);
    EXPECT_TRUE(substituted.problem.isEmpty());
    EXPECT_EQ(codec.decode(substituted.bytes).records.soundInfo.SoundPre, QStringLiteral("/s/?bus.wav"));
    // Refusing returns no bytes at all, not even those of the fields before the fault. The message
    // names the field alone, where decode() puts the record's name in front.
    const SettingsFileCodec::Encoded refused = codec.encode(records, SettingsFileCodec::Unencodable::Refuse);
    EXPECT_TRUE(refused.bytes.isEmpty());
    EXPECT_TRUE(refused.problem.startsWith(u"SoundPre: code page 932 has no")) << refused.problem.toStdString();
}

// A string's count is 16 bits: 65535 bytes are written and read back, one more is refused. Of two
// strings at fault, the message names the first in the file.
TEST(SettingsFileCodec, WritesStringsUpTo65535BytesAndNamesTheFirstThatCannotBeWritten)
{
    const QString bus = QStringLiteral("\U0001F68C");
    struct Case
    {
        const char *name;
        QString fareFolder;
        QString soundPre;
        const char16_t *problem;  // how it starts; empty when written
    };
    // A kanji takes two bytes here: 32767 of them and one letter are 65535 bytes, the most the
    // count can hold, and 32768 are 65536. FareFolder is the first item in the file and SoundPre a
    // later one, so the rows that mix the two faults show that place decides and not the kind of
    // fault.
    const Case cases[] = {
        {"65535 bytes", QString(65535, u'a'), {}, u""},
        {"65535 bytes of kanji and one", QString(32767, u'駅') + u'a', {}, u""},
        {"65536 bytes", QString(65536, u'a'), {}, u"FareFolder: 65536 bytes are more than a string holds (65535)"},
        {"65536 bytes of kanji", QString(32768, u'駅'), {}, u"FareFolder: 65536 bytes are more"},
        {"too long, then a character the code page lacks", QString(65536, u'a'), bus, u"FareFolder: 65536 bytes"},
        {"a character the code page lacks, then too long", bus, QString(65536, u'a'), u"FareFolder: code page 932 has no"},
        {"two fields too long", QString(65536, u'a'), QString(70000, u'a'), u"FareFolder: 65536 bytes"},
    };
    SettingsFileCodec codec;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecords records;
        records.folderInfo.FareFolder = c.fareFolder;
        records.soundInfo.SoundPre = c.soundPre;
        const SettingsFileCodec::Encoded encoded = codec.encode(records, SettingsFileCodec::Unencodable::Refuse);
        const QString problem = QString::fromUtf16(c.problem);
        // An empty prefix would match whatever the message says, so the rows that must be written
        // take the path below instead.
        if (!problem.isEmpty()) {
            EXPECT_TRUE(encoded.problem.startsWith(problem)) << encoded.problem.toStdString();
            EXPECT_TRUE(encoded.bytes.isEmpty());
            continue;
        }
        ASSERT_TRUE(encoded.problem.isEmpty()) << encoded.problem.toStdString();
        EXPECT_EQ(encoded.bytes.size(), SettingsFileCodec::EmptyStringsSize + 65535);
        // Read as unsigned, since int16At() would give -1 here.
        EXPECT_EQ(qFromLittleEndian<quint16>(encoded.bytes.constData()), 65535);
        const SettingsFileCodec::Decoded decoded = codec.decode(encoded.bytes);
        EXPECT_TRUE(decoded.complete()) << decoded.shortAt.toStdString();
        EXPECT_EQ(decoded.extraBytes, 0);
        EXPECT_EQ(decoded.records.folderInfo.FareFolder, c.fareFolder);
    }
}

TEST(SettingsFileCodec, NamesTheFirstOfTwoStringsWhoseBytesAreNoCodePage932)
{
    SettingsFileCodec codec;
    // The first four bytes of this file are the counts of the two folders, so mid(4) goes on with
    // panelInfo. Strings are decoded one by one: the 0x82 ending the first doesn't pair with the
    // count after it.
    const QByteArray empty = codec.encode(SettingsRecords{}, SettingsFileCodec::Unencodable::Refuse).bytes;
    // FareFolder and AnnouncementFolder: each a lead byte with nothing after it.
    const QByteArray bytes = QByteArray("\x01\x00\x82\x01\x00\x82", 6) + empty.mid(4);
    EXPECT_EQ(codec.decode(bytes).undecodableAt, QStringLiteral("FolderInfo.FareFolder"));
    const QByteArray second = QByteArray("\x00\x00\x01\x00\x82", 5) + empty.mid(4);
    EXPECT_EQ(codec.decode(second).undecodableAt, QStringLiteral("FolderInfo.AnnouncementFolder"));
}

// The colour picker's block is 68 bytes on disk whatever the records hold: more is cut, less
// is filled with zeros.
TEST(SettingsFileCodec, WritesTheCustomColoursAsSixtyEightBytes)
{
    SettingsFileCodec codec;
    for (const qsizetype held : {qsizetype(0), qsizetype(10), qsizetype(68), qsizetype(69), qsizetype(200)}) {
        SCOPED_TRACE(held);
        SettingsRecords records;
        records.customColors = QByteArray(held, '\0');
        // Starting from 1 and ending at 200 at most keeps zero out of the held bytes, so they
        // can't be mistaken for the filling.
        for (qsizetype i = 0; i < held; ++i)
            records.customColors[i] = static_cast<char>(i + 1);
        records.digitCellCount = 0x1234;
        const QByteArray bytes = codec.encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
        ASSERT_EQ(bytes.size(), SettingsFileCodec::EmptyStringsSize);
        // left() returns all there is when fewer are held. With 10 held, 58 zeros are added; with
        // 68 or more, none.
        QByteArray expected = records.customColors.left(68);
        expected.append(68 - expected.size(), '\0');
        EXPECT_EQ(bytes.mid(168, 68), expected);
        // The cell count comes right after the block, so finding it at 236 shows that the block
        // kept its length.
        EXPECT_EQ(int16At(bytes, 236), 0x1234);
        EXPECT_EQ(codec.decode(bytes).records.customColors, expected);
    }
}

} // namespace
