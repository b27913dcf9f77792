/*
 * Checks the bytes that FareFile::write produces and that readCount and readRecords take them
 * back, with trailing and with missing bytes. The count is read apart from the records, so its two
 * bytes are skipped before readRecords.
 */
#include "fare/fare_file_format.h"
#include "fare_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(FareFileFormat, WritesTheDocumentedLayout)
{
    FareFile::Record record;
    record.name = QByteArray("\x89\x77", 2);
    record.ticketNumber = -2;
    record.fares[0] = 230;
    record.fares[149] = -1;
    const QByteArray file = FareFile::write({record});
    // Count, name length, name and ticket number take two bytes each here, then 150 fares take
    // 300: 308 in all. Numbers are little-endian, so 230 is e6 00 and -2 is fe ff.
    ASSERT_EQ(file.size(), 2 + 2 + 2 + 2 + 300);
    EXPECT_EQ(file.left(8).toHex(' '), QByteArray("01 00 02 00 89 77 fe ff"));
    EXPECT_EQ(file.mid(8, 2).toHex(' '), QByteArray("e6 00"));
    EXPECT_EQ(file.right(2).toHex(' '), QByteArray("ff ff"));
}

TEST(FareFileFormat, ReadsBackWhatWasWrittenAndIgnoresTrailingBytes)
{
    const auto stops = numberedStops(3);
    const QByteArray file = FareFile::write(stops) + QByteArray("junk");
    ASSERT_EQ(FareFile::readCount(file), 3);
    const FareFile::Records read = FareFile::readRecords(QByteArrayView(file).sliced(2), 3);
    EXPECT_EQ(read.truncatedInStop, 0);
    EXPECT_EQ(read.bytesUsed, file.size() - 2 - 4);
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[2].name, stops[2].name);
    EXPECT_EQ(read.records[2].ticketNumber, 3);
    EXPECT_EQ(read.records[2].fares, stops[2].fares);
}

TEST(FareFileFormat, NamesTheStopWhereTheBytesRunOut)
{
    const QByteArray file = FareFile::write(numberedStops(3));
    // Each cut stays within the 300 fare bytes of the third stop, so the first two records still
    // come back.
    for (const qsizetype cut : {qsizetype(1), qsizetype(100), qsizetype(300)}) {
        const QByteArray shortened = file.chopped(cut);
        const FareFile::Records read = FareFile::readRecords(QByteArrayView(shortened).sliced(2), 3);
        EXPECT_EQ(read.truncatedInStop, 3) << "cut " << cut;
        EXPECT_EQ(read.records.size(), 2u);
    }
    EXPECT_FALSE(FareFile::readCount(QByteArray("\x01", 1)).has_value());
}

} // namespace
