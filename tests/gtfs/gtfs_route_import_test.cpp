/*
 * Takes feeds through the import: a test feed is written to a folder, read, one trip's pattern is
 * built into route files, and the result is checked or handed to the writer. The tests look at the
 * edges: a stop name at the limit of a fare file record, fares without a rule, and route numbers
 * the writer must refuse without touching a file. The last test instead reads a zip with a watcher
 * that stops the reading partway.
 */
#include "gtfs_test_feed.h"

#include "fare/fare_file_format.h"
#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_feed_files.h"
#include "gtfs/gtfs_route_import.h"
#include "gtfs/gtfs_route_writer.h"
#include "support/file_contents.h"
#include "text/cp932_codec.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::optional<GtfsFeed> readFolder(const GtfsTestFeed &testFeed, const QString &folder, QString *error)
{
    EXPECT_TRUE(testFeed.writeFolder(folder));
    const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(folder, error);
    return files ? GtfsFeed::read(*files, GtfsFeed::Fares::Read, error) : std::nullopt;
}

// A missing trip is recorded as a failure and an empty pattern returned, so the caller runs on and
// its later failures may be mere consequences.
GtfsPattern patternOf(const GtfsFeed &feed, const QString &tripId)
{
    for (const GtfsPattern &pattern : feed.patterns()) {
        if (pattern.tripId == tripId)
            return pattern;
    }
    ADD_FAILURE() << "no pattern of " << tripId.toStdString();
    return {};
}

struct NameCase
{
    const char *name;
    QString stopName;
    // Counted in QString characters, not in the bytes of the record: one あ is one character here
    // and two bytes in CP932.
    qsizetype keptCharacters;
};

class GtfsLongName : public ::testing::TestWithParam<NameCase>
{
};

// A record's name length is 16 bits: a longer name would leave a file the panel misreads.
TEST_P(GtfsLongName, IsCutToWhatAFareFileRecordHolds)
{
    const NameCase &row = GetParam();
    GtfsTestFeed testFeed = GtfsTestFeed::small(GtfsTestFeed::Translations::Current);
    QByteArray &stops = testFeed.files[QStringLiteral("stops.txt")];
    // The quotes are part of the text searched for, so a longer name that merely contains these
    // characters is not changed.
    stops.replace(QStringLiteral("\"駅前\"").toUtf8(), QString(u'"' + row.stopName + u'"').toUtf8());
    QTemporaryDir folder;
    QString error;
    const std::optional<GtfsFeed> feed = readFolder(testFeed, folder.path(), &error);
    ASSERT_TRUE(feed) << error.toStdString();
    const GtfsRouteImport::Files files
        = GtfsRouteImport::build(*feed, patternOf(*feed, QStringLiteral("T1")), std::nullopt);
    ASSERT_TRUE(files.error.isEmpty()) << files.error.toStdString();

    // The records begin after the stop count, so those bytes are skipped first; five is the number
    // of stops on the trip.
    const FareFile::Records records
        = FareFile::readRecords(QByteArrayView(files.fareFile).sliced(FareFile::CountSize), 5);
    ASSERT_EQ(records.records.size(), 5u);
    EXPECT_EQ(records.truncatedInStop, 0);
    // The records and the count must fill the file exactly. A wrong name length would shift the
    // records behind it and show up here or in the ticket number of the second record.
    EXPECT_EQ(records.bytesUsed + FareFile::CountSize, files.fareFile.size());
    EXPECT_EQ(Cp932Codec().decode(records.records[0].name), row.stopName.left(row.keptCharacters));
    EXPECT_EQ(records.records[1].ticketNumber, 2);
    const bool cut = row.keptCharacters < row.stopName.size();
    // The warning must appear once when the name is shortened and not at all when it fits, even at
    // exactly 65535 bytes.
    EXPECT_EQ(files.warnings.filter(QStringLiteral("the name is cut to the 65535 bytes")).size(), cut ? 1 : 0)
        << files.warnings.join(u'\n').toStdString();
}

// In CP932 "a" takes one byte and あ two. 1 + 2 × 32767 = 65535 just fits. 2 × 32768 = 65536 is one
// byte too long, and dropping a whole character leaves 32767 of them in 65534 bytes. 1 + 2 × 32768
// = 65537 keeps 1 + 32767 characters, which is 65535 bytes again.
INSTANTIATE_TEST_SUITE_P(
    Lengths, GtfsLongName,
    ::testing::Values(NameCase{"Bytes65535OfOneByte", QString(65535, u'a'), 65535},
                      NameCase{"Bytes65535Mixed", u'a' + QString(32767, u'あ'), 32768},
                      NameCase{"Bytes65536", QString(32768, u'あ'), 32767},
                      // The last character does not fit whole and is left out whole.
                      NameCase{"Bytes65537", u'a' + QString(32768, u'あ'), 32768}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GtfsRouteImport, NamesEachFareWithoutARuleByStopAndTicket)
{
    QTemporaryDir folder;
    QString error;
    const std::optional<GtfsFeed> feed
        = readFolder(GtfsTestFeed::small(GtfsTestFeed::Translations::Current), folder.path(), &error);
    ASSERT_TRUE(feed) << error.toStdString();
    // Zones Z1 Z1 Z2 Z3 Z3; there is no rule from Z2 to Z3.
    const GtfsRouteImport::Files files = GtfsRouteImport::build(
        *feed, patternOf(*feed, QStringLiteral("T1")), GtfsRouteImport::TicketNumbering::ByStop);
    // Both pairs carry ticket 3, the number of the third stop, which lies in Z2. The missing fares
    // are the ones from there to the two stops in Z3.
    const std::vector<std::pair<int, int>> expected{{3, 3}, {4, 3}};
    EXPECT_EQ(files.missingFares, expected);
}

struct RefusedNumberCase
{
    const char *name;
    QString routeNumber;
    QString fileNamed; // the existing route file the number's digits name
};

void PrintTo(const RefusedNumberCase &row, std::ostream *out)
{
    *out << row.name;
}

class GtfsRouteWriterRefusal : public ::testing::TestWithParam<RefusedNumberCase>
{
};

// A number the console cannot type still names a file by its digits; that file stays as it was.
TEST_P(GtfsRouteWriterRefusal, LeavesTheRouteItsDigitsNameUntouched)
{
    const RefusedNumberCase &row = GetParam();
    QTemporaryDir feedFolder;
    QString error;
    const std::optional<GtfsFeed> feed
        = readFolder(GtfsTestFeed::small(GtfsTestFeed::Translations::Current), feedFolder.path(), &error);
    ASSERT_TRUE(feed) << error.toStdString();
    const GtfsRouteImport::Files files = GtfsRouteImport::build(*feed, patternOf(*feed, QStringLiteral("T1")), std::nullopt);
    // The files themselves are good, so the refusal below can come from the route number alone.
    ASSERT_TRUE(files.error.isEmpty()) << files.error.toStdString();

    QTemporaryDir fareFolder;
    // Each file gets its own name as content, so a file that was swapped, emptied or rewritten is
    // noticed.
    const QStringList existing{row.fileNamed + u".hy3", row.fileNamed + u"tp.csv", QStringLiteral("readings.csv")};
    for (const QString &name : existing)
        writeWholeFile(fareFolder.filePath(name), "old " + name.toUtf8());
    EXPECT_EQ(GtfsRouteWriter::write(files, fareFolder.path(), row.routeNumber),
              u"\"" + row.routeNumber + u"\" is not a route number the console can type");
    for (const QString &name : existing)
        EXPECT_EQ(fileContents(fareFolder.filePath(name)), "old " + name.toUtf8()) << name.toStdString();
    // Hidden files count too, so a temporary file left by the refused write would fail. Both lists
    // are sorted because the order of the names does not matter here.
    QStringList left = QDir(fareFolder.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected = existing;
    expected.sort();
    EXPECT_EQ(left, expected);
}

// Each number would lead to an existing file if it were reduced to its digits: "000012" and "12a"
// to 12, "00000" to 0. The writer must therefore check the number as typed before it derives a
// file name from it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, GtfsRouteWriterRefusal,
    ::testing::Values(RefusedNumberCase{"SixDigits", QStringLiteral("000012"), QStringLiteral("12")},
                      RefusedNumberCase{"ALetterAfter", QStringLiteral("12a"), QStringLiteral("12")},
                      RefusedNumberCase{"AllZero", QStringLiteral("00000"), QStringLiteral("0")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GtfsFeedFiles, AWatcherThatAnswersNoStopsTheReading)
{
    GtfsTestFeed testFeed = GtfsTestFeed::city();
    QTemporaryDir folder;
    const QString zip = folder.filePath(QStringLiteral("feed.zip"));
    ASSERT_TRUE(testFeed.writeZip(zip));
    QString error;
    const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(zip, &error);
    ASSERT_TRUE(files);
    qint64 total = 0;
    // The sizes reported for the zip's members must be the unpacked ones, since they are the total
    // against which the watcher's byte counts are measured.
    for (const QString &name : GtfsFeed::fileNames(GtfsFeed::Fares::Read))
        total += files->sizeOf(name);
    qint64 unpacked = 0;
    for (const QString &name : GtfsFeed::fileNames(GtfsFeed::Fares::Read))
        unpacked += testFeed.files.value(name).size();
    EXPECT_EQ(total, unpacked);

    int reads = 0;
    qint64 seen = 0;
    // The watcher gets the bytes of each read and answers whether to go on. It says yes twice and
    // no at the third call, and the text given with it becomes the error of the read.
    files->watchReads(
        [&](qint64 bytes) {
            seen += bytes;
            return ++reads < 3;
        },
        QStringLiteral("stopped"));
    EXPECT_FALSE(GtfsFeed::read(*files, GtfsFeed::Fares::Read, &error));
    EXPECT_EQ(error, QStringLiteral("stopped"));
    // Exactly three calls: after the no the watcher is not asked again.
    EXPECT_EQ(reads, 3);
    EXPECT_LT(seen, total);
}

} // namespace
