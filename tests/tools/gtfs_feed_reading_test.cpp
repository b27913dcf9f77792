/*
 * Checks how the tool and GtfsFeedFiles read a feed from a folder or a zip archive: the size
 * bounds on its files, files that cannot be read, and stop times whose rows straddle the pieces
 * they are read in. The tests build feeds with GtfsTestFeed and write them to the fixture's
 * temporary folder, where some are then damaged. declareSize() must come after writeZip(), because
 * it patches the finished archive. Refusals are compared whole, so the wording of the messages is
 * part of what is tested.
 */
#include "tests/gtfs/gtfs_test_feed.h"

#include "gtfs/gtfs_feed_files.h"
#include "gtfs/gtfs_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = 1024 * 1024;

// EXPECT, since ASSERT cannot be used in a function that returns a value; a file that does not
// open is reported and read as empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lowest byte first, as zip headers store numbers: 64 MiB + 1 is 0x04000001 and is put as 01 00 00
// 04. The four bytes must already be there.
void putLittleEndian32(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

quint16 littleEndian16(const QByteArray &bytes, qsizetype at)
{
    // The casts to quint8 come first because char may be signed: a byte from 0x80 up would
    // otherwise widen to a negative number and set the high bits of the result.
    return static_cast<quint16>(static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8);
}

// The archive says the member holds size bytes once inflated, whatever it really holds, as a
// crafted archive can.
bool declareSize(const QString &zipPath, const QByteArray &member, quint32 size)
{
    QByteArray bytes = readFile(zipPath);
    int patched = 0;
    // The size inflated is at 22 in the local header, its name at 30; at 24 and 46 in the central one.
    for (const auto &[signature, sizeAt, nameLengthAt, nameAt] :
         {std::tuple{QByteArray("PK\x03\x04"), 22, 26, 30}, std::tuple{QByteArray("PK\x01\x02"), 24, 28, 46}}) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            // A signature can turn up by chance in compressed data, so the name must match too.
            // For feed/stops.txt the length read is 14, and the 14 bytes at nameAt are compared.
            if (bytes.mid(at + nameAt, littleEndian16(bytes, at + nameLengthAt)) == member) {
                putLittleEndian32(bytes, at + sizeAt, size);
                ++patched;
            }
        }
    }
    // One local header and one central entry make two. Another count means the member is missing
    // or the layout is not as expected, and then the archive is left as it was.
    return patched == 2 && writeFile(zipPath, bytes);
}

class GtfsFeedReading : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    static void expectOneErrorLine(const ToolRun &run, const QString &line)
    {
        EXPECT_EQ(run.exitCode, 2);
        // A message that quotes the file at fault can be as long as the file.
        EXPECT_EQ(QString::fromUtf8(run.standardError), u"error: "_s + line + u'\n')
            << run.standardError.left(300).toStdString();
        EXPECT_TRUE(run.standardOutput.isEmpty()) << run.standardOutput.left(300).toStdString();
    }

    static ToolRun list(const QString &feed) { return runUnarioTool({u"gtfs"_s, u"list"_s, feed}); }

    QTemporaryDir m_dir;
};

struct DeclaredSizeCase
{
    const char *name;
    const char *member;
    qint64 declared;
    const char *refusal; // null: read as the archive really holds it
};

void PrintTo(const DeclaredSizeCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsDeclaredSize : public GtfsFeedReading, public ::testing::WithParamInterface<DeclaredSizeCase>
{
};

TEST_P(GtfsDeclaredSize, RefusesAMemberThatSaysItIsTooLarge)
{
    const DeclaredSizeCase &row = GetParam();
    const GtfsTestFeed feed = GtfsTestFeed::small(GtfsTestFeed::Translations::Current);
    ASSERT_TRUE(feed.writeZip(path(u"honest.zip"_s)));
    ASSERT_TRUE(feed.writeZip(path(u"feed.zip"_s)));
    // Only the copy is patched: honest.zip keeps the true sizes to compare with. The largest size
    // declared, 1 GiB + 1, fits in 32 bits.
    ASSERT_TRUE(declareSize(path(u"feed.zip"_s), QByteArray("feed/") + row.member, static_cast<quint32>(row.declared)));
    const ToolRun run = list(path(u"feed.zip"_s));
    if (row.refusal) {
        expectOneErrorLine(run, u"cannot read "_s + QString::fromUtf8(row.member) + u" in " + path(u"feed.zip"_s)
                               + u": it is larger than " + QString::fromUtf8(row.refusal));
        return;
    }
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // A size at the bound is accepted though it is false, and the output must then be that of the
    // unpatched archive.
    EXPECT_EQ(run.standardOutput, list(path(u"honest.zip"_s)).standardOutput);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, GtfsDeclaredSize,
    ::testing::Values(DeclaredSizeCase{"StopTimesAtItsBound", "stop_times.txt", 1024 * MiB, nullptr},
                      DeclaredSizeCase{"StopTimesPastItsBound", "stop_times.txt", 1024 * MiB + 1, "1 GiB"},
                      DeclaredSizeCase{"StopsAtItsBound", "stops.txt", 64 * MiB, nullptr},
                      DeclaredSizeCase{"StopsPastItsBound", "stops.txt", 64 * MiB + 1, "64 MiB"},
                      DeclaredSizeCase{"TripsPastItsBound", "trips.txt", 64 * MiB + 1, "64 MiB"}),
    [](const auto &info) { return std::string(info.param.name); });

// A member that says it is small and inflates past the bound: the bound is counted as it inflates.
TEST_F(GtfsFeedReading, RefusesAMemberThatInflatesPastItsBound)
{
    GtfsTestFeed feed = GtfsTestFeed::small(GtfsTestFeed::Translations::Current);
    const QByteArray header = "stop_id,stop_name\n";
    // The header is 18 bytes, so 67108847 newlines bring the file to 67108865 bytes, one past the
    // bound.
    feed.files[u"stops.txt"_s] = header + QByteArray(64 * MiB + 1 - header.size(), '\n');
    ASSERT_TRUE(feed.writeZip(path(u"bomb.zip"_s)));
    // The run of newlines compresses so well that the archive's own size gives no hint of what it
    // inflates to.
    EXPECT_LT(QFile(path(u"bomb.zip"_s)).size(), 1 * MiB);
    // With 18 bytes declared, the refusal cannot come from the declared size.
    ASSERT_TRUE(declareSize(path(u"bomb.zip"_s), "feed/stops.txt", static_cast<quint32>(header.size())));
    expectOneErrorLine(list(path(u"bomb.zip"_s)),
                       u"cannot read stops.txt in "_s + path(u"bomb.zip"_s) + u": it is larger than 64 MiB");
}

TEST_F(GtfsFeedReading, RefusesAFileOfTheFolderPastItsBound)
{
    const QString folder = path(u"feed"_s);
    ASSERT_TRUE(GtfsTestFeed::small(GtfsTestFeed::Translations::Older).writeFolder(folder));
    // Sparse: the size is there, the disk space is not.
    for (const auto &[name, size] : {std::pair{u"stops.txt"_s, 64 * MiB + 1}, std::pair{u"fare_rules.txt"_s, 256 * MiB + 1}})
        ASSERT_TRUE(QFile::resize(folder + u'/' + name, size));
    // Both files are too large, but the listing stops at stops.txt; fare_rules.txt is tested by
    // the import below, once stops.txt is whole again.
    expectOneErrorLine(list(folder), u"cannot read "_s + folder + u"/stops.txt: it is larger than 64 MiB");

    ASSERT_TRUE(QFile::remove(folder + u"/stops.txt"));
    ASSERT_TRUE(GtfsTestFeed::small(GtfsTestFeed::Translations::Older).writeFolder(path(u"whole"_s)));
    ASSERT_TRUE(QFile::copy(path(u"whole/stops.txt"_s), folder + u"/stops.txt"));
    expectOneErrorLine(runUnarioTool({u"gtfs"_s, u"import"_s, folder, u"--trip"_s, u"T1"_s, u"--route-number"_s,
                                      u"12"_s, u"-o"_s, path(u"out"_s)}),
                       u"cannot read "_s + folder + u"/fare_rules.txt: it is larger than 256 MiB");
}

struct UnreadableCase
{
    const char *name;
    void (*make)(const QString &path); // puts something in place of the file
    const char *why;
};

void PrintTo(const UnreadableCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsUnreadableFile : public GtfsFeedReading, public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(GtfsUnreadableFile, IsSaidToBeUnreadableAndWhy)
{
    const QString folder = path(u"feed"_s);
    ASSERT_TRUE(GtfsTestFeed::small(GtfsTestFeed::Translations::Older).writeFolder(folder));
    const QString stops = folder + u"/stops.txt";
    // A link or a FIFO can be made only at a path that is free.
    ASSERT_TRUE(QFile::remove(stops));
    GetParam().make(stops);
    expectOneErrorLine(list(folder), u"cannot read "_s + stops + u": " + QString::fromUtf8(GetParam().why));
}

// The FIFO has no writer, so opening it to read in the ordinary way would block; the tool has to
// see what it is first.
INSTANTIATE_TEST_SUITE_P(
    Files, GtfsUnreadableFile,
    ::testing::Values(
        UnreadableCase{"LinkToItself", [](const QString &path) { ASSERT_TRUE(QFile::link(path, path)); },
                       "Too many levels of symbolic links"},
        UnreadableCase{"LinkToNothing",
                       [](const QString &path) { ASSERT_TRUE(QFile::link(path + u".gone", path)); },
                       "it is a symbolic link to a file that does not exist"},
        UnreadableCase{"Fifo",
                       [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
                       "it is not a regular file"}),
    [](const auto &info) { return std::string(info.param.name); });

// The stop_times.txt of the small feed with rows of a trip the feed does not run between its own,
// so that its rows (one quoted over two lines) begin just before the ends of the pieces it is read in.
QByteArray paddedStopTimes(const QByteArray &stopTimes)
{
    // The text ends in a newline, so split() leaves an empty last item, dropped on the next line.
    // The header is then taken off, and the index i below counts from the first row after it.
    QList<QByteArray> rows = stopTimes.split('\n');
    rows.removeLast();
    QByteArray padded = rows.takeFirst() + '\n';
    // Brings padded to exactly length bytes. Rows of 40 bytes are added while more than 80 remain;
    // the last row is 24 bytes plus the spaces that fill the gap. With 80 left that is 56 spaces,
    // with 41 left it is 17, so the count of spaces stays above zero.
    const auto padTo = [&padded](qsizetype length) {
        const QByteArray row = "\"TX\",\"08:00:00\",\"08:00:00\",\"S1_01\",\"1\"\r\n";
        while (length - padded.size() > 2 * row.size())
            padded += row;
        const qsizetype rest = length - padded.size() - QByteArray("\"TX\",\"\",\"\",\"S1_01\",\"1\"\r\n").size();
        padded += "\"TX\",\"" + QByteArray(rest, ' ') + "\",\"\",\"S1_01\",\"1\"\r\n";
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i == 1)
            padTo(GtfsTable::PieceBytes - 9);
        if (i == 3)
            padTo(2 * GtfsTable::PieceBytes - 1);
        // The T3 row starts 20 bytes before the end of the third piece. Its quoted newline is the
        // 12th byte, so 8 bytes of the row follow it in that piece: a reader that cut at the last
        // newline would split the row inside its quotes.
        if (i == 4) {
            padTo(3 * GtfsTable::PieceBytes - 20);
            padded += "\"T3\",\"08:00\n:00\",\"08:00:00\",\"S1_01\",\"9\"\r\n";
        }
        padded += rows.at(i) + '\n';
    }
    return padded;
}

TEST_F(GtfsFeedReading, RowsAcrossPiecesListAndImportAsTheWholeFeed)
{
    GtfsTestFeed whole = GtfsTestFeed::small(GtfsTestFeed::Translations::Older);
    GtfsTestFeed padded = whole;
    // The padding is made before the T3 row is added to whole, since padded carries that row
    // already; the other way round it would hold it twice.
    padded.files[u"stop_times.txt"_s] = paddedStopTimes(whole.files.value(u"stop_times.txt"_s));
    ASSERT_GT(padded.files.value(u"stop_times.txt"_s).size(), 3 * GtfsTable::PieceBytes);
    // T3 calls at S1 once more, last: its pattern is its own.
    whole.files[u"stop_times.txt"_s] += "\"T3\",\"08:00:00\",\"08:00:00\",\"S1_01\",\"9\"\r\n";
    ASSERT_TRUE(whole.writeFolder(path(u"whole"_s)));
    ASSERT_TRUE(padded.writeFolder(path(u"padded"_s)));
    ASSERT_TRUE(padded.writeZip(path(u"padded.zip"_s)));

    const ToolRun listed = list(path(u"whole"_s));
    ASSERT_EQ(listed.exitCode, 0) << listed.standardError.toStdString();
    EXPECT_TRUE(listed.standardOutput.contains("R1\t0\t\t駅前線\t駅前\t6\tT3\n")) << listed.standardOutput.toStdString();
    for (const QString &feed : {path(u"padded"_s), path(u"padded.zip"_s)})
        EXPECT_EQ(list(feed).standardOutput.toStdString(), listed.standardOutput.toStdString());

    // Both trips write to the same two folders, so the files are compared before the next trip
    // replaces them.
    for (const QString &trip : {u"T1"_s, u"T3"_s}) {
        for (const QString &feed : {u"whole"_s, u"padded"_s}) {
            const ToolRun run = runUnarioTool({u"gtfs"_s, u"import"_s, path(feed), u"--trip"_s, trip,
                                               u"--route-number"_s, u"12"_s, u"-o"_s, path(u"out-"_s + feed)});
            ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        }
        for (const QString &file : {u"12.hy3"_s, u"12tp.csv"_s, u"readings.csv"_s})
            EXPECT_EQ(readFile(path(u"out-padded/"_s + file)), readFile(path(u"out-whole/"_s + file)))
                << file.toStdString();
    }
}

// The bound counted byte for byte, on a bound small enough to meet in a test.
TEST_F(GtfsFeedReading, ReadsUpToTheBoundAndNotAByteMore)
{
    constexpr qint64 bound = 1000;
    GtfsTestFeed feed;
    feed.files[u"at.txt"_s] = QByteArray(bound, 'a');
    feed.files[u"past.txt"_s] = QByteArray(bound + 1, 'a');
    ASSERT_TRUE(feed.writeZip(path(u"feed.zip"_s)));
    ASSERT_TRUE(feed.writeFolder(path(u"feed"_s)));
    // The archive says both are small; only their inflating tells.
    ASSERT_TRUE(declareSize(path(u"feed.zip"_s), "feed/at.txt", 1));
    ASSERT_TRUE(declareSize(path(u"feed.zip"_s), "feed/past.txt", 1));
    for (const QString &feedPath : {path(u"feed.zip"_s), path(u"feed"_s)}) {
        QString error;
        const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(feedPath, &error);
        ASSERT_TRUE(files) << error.toStdString();
        const std::unique_ptr<QIODevice> at = files->openFile(u"at.txt"_s, bound, &error);
        ASSERT_TRUE(at) << error.toStdString();
        EXPECT_EQ(at->readAll().size(), bound);

        const std::unique_ptr<QIODevice> past = files->openFile(u"past.txt"_s, bound, &error);
        const QString place = feedPath.endsWith(u".zip") ? QString(u"past.txt in "_s + feedPath)
                                                         : QString(feedPath + u"/past.txt");
        // The size of a file in a folder is known before it is read, so a refusal on opening is
        // allowed there. The zip member claims 1 byte and has to open; its refusal comes in
        // reading.
        if (!past) {
            EXPECT_FALSE(feedPath.endsWith(u".zip"));
        } else {
            char piece[bound + 1];
            EXPECT_EQ(past->read(piece, bound), bound);
            // The 1000 bytes within the bound are handed out first. The next read gives -1, an
            // error, and not 0, which would pass for the end of a complete file.
            EXPECT_EQ(past->read(piece, 1), -1);
            error = past->errorString();
        }
        EXPECT_EQ(error.toStdString(), QString(u"cannot read "_s + place + u": it is larger than 1000 bytes").toStdString());
    }
}

} // namespace
