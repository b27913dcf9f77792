/*
 * Runs the tool as a child process on small GTFS feeds and checks its exit code, its messages and
 * the files it leaves. The GtfsCommand fixture lays out one feed as a folder and one as a zip,
 * runs imports into a shared out folder and reads the fares file back, and the parameterised
 * suites derive from it and feed their tables of cases through the same helpers. Tests that start
 * with files already in the out folder must put them there before the import, because the tool
 * merges readings and replaces the rest. The last suite drives the tool through strace and stops
 * or fails it at a chosen rename.
 */
#include "tests/gtfs/gtfs_test_feed.h"

#include "announce/announcement_file.h"
#include "fare/fare_file_format.h"
#include "platform/file_replacement.h"
#include "platform/folder_recovery.h"
#include "support/dying_file_system_calls.h"
#include "text/cp932_codec.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened marks the test as failed but does not end it: the caller goes on
// with empty bytes, so its own comparison normally fails as well.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// One stop as read back from the fares file, with its name decoded to text so that it can be
// compared with the names in the feed.
struct ImportedStop
{
    QString name;
    int ticket;
    // Element k is the fare from ticket number k + 1 to this stop. The vector is as long as the
    // caller of importedStops asked for, so expected rows must have the same length.
    std::vector<int> fares; // the leading fare columns
};

// Everything a test makes lies under one temporary directory that goes away with the fixture, so
// tests share no files. Two imports within one test do share out(), which some tests rely on.
class GtfsCommand : public ::testing::Test
{
protected:
    // The folder has the older form of the translations and the zip the current one, so a test
    // that loops over both covers both containers and both forms. A failed assertion here keeps
    // the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(GtfsTestFeed::small(GtfsTestFeed::Translations::Older).writeFolder(folder()));
        ASSERT_TRUE(GtfsTestFeed::small(GtfsTestFeed::Translations::Current).writeZip(zip()));
    }
    QString folder() const { return m_dir.filePath(u"feed"_s); }
    QString zip() const { return m_dir.filePath(u"feed.zip"_s); }
    QString out() const { return m_dir.filePath(u"out"_s); }

    // The tool drops leading zeros from the route number: the default 0012 gives 12.hy3 and
    // 12tp.csv, the names the other helpers and tests look for. A test that passes another number
    // must look for its files itself.
    ToolRun import(const QString &feed, const QStringList &choice,
                   const QString &routeNumber = u"0012"_s)
    {
        return runUnarioTool(QStringList{u"gtfs"_s, u"import"_s, feed} + choice
                             + QStringList{u"--route-number"_s, routeNumber, u"-o"_s, out()});
    }

    // The small feed with each edit of a file made (an empty text before: appended to it), in
    // a folder of its own.
    QString editedFeed(GtfsTestFeed::Translations translations,
                       const std::vector<std::tuple<QString, QByteArray, QByteArray>> &edits) const
    {
        // Edits run in order on the feed in memory, so a later edit sees the result of an earlier
        // one and a file may be named twice. Nothing reaches the disk until all of them are made.
        GtfsTestFeed feed = GtfsTestFeed::small(translations);
        for (const auto &[file, before, after] : edits) {
            QByteArray &bytes = feed.files[file];
            if (before.isEmpty()) {
                bytes += after;
                continue;
            }
            // Guards against an edit that silently does nothing: if the feed's text changes so
            // that the sought bytes are gone, the test fails here instead of passing on an
            // unedited feed.
            EXPECT_TRUE(bytes.contains(before)) << before.toStdString();
            // Replaces every occurrence, so the sought text must be long enough to hit just what
            // is meant. Quotes around a name help: "駅前" in quotes does not match inside 駅前線.
            bytes.replace(before, after);
        }
        // The folder name is fixed, so a test can have one edited feed at a time; a second call
        // would write into the same folder.
        const QString path = m_dir.filePath(u"edited"_s);
        EXPECT_TRUE(feed.writeFolder(path));
        return path;
    }

    QStringList outputFiles() const
    {
        // Hidden shows names that begin with a dot, and System shows FIFOs, devices and broken
        // links, which Qt leaves out otherwise. With both, leftover temporary files cannot go
        // unseen, and a FIFO placed as readings.csv is listed.
        return QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                     | QDir::NoDotAndDotDot);
    }

    // Reads the fares file of route 12 through the project's own reader and keeps the first
    // columns of each record. Columns past the last ticket number can be asked for too, to show
    // that they are 0; with 0 columns the result serves for names and tickets alone.
    std::vector<ImportedStop> importedStops(int columns) const
    {
        const QByteArray bytes = readFile(out() + u"/12.hy3");
        const std::optional<qint16> count = FareFile::readCount(bytes);
        EXPECT_TRUE(count);
        // The records start after the two bytes of the count. A count that could not be read
        // becomes 0, after the expectation above has already failed the test.
        const FareFile::Records read = FareFile::readRecords(QByteArrayView(bytes).sliced(2), count.value_or(0));
        const Cp932Codec codec;
        std::vector<ImportedStop> stops;
        for (const FareFile::Record &record : read.records) {
            ImportedStop stop{codec.decode(record.name), record.ticketNumber, {}};
            for (int k = 0; k < columns; ++k)
                stop.fares.push_back(record.fares[static_cast<size_t>(k)]);
            stops.push_back(stop);
        }
        return stops;
    }

    // An error is one line that starts with "error: ", with exit code 2. Counting line breaks also
    // rules out a warning printed beside the error. The sought text may be a part of the line, or
    // the whole of it with its line break when the case needs an exact ending.
    static void expectOneErrorLine(const ToolRun &run, const QByteArray &saying)
    {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.standardError.startsWith("error: ")) << run.standardError.toStdString();
        EXPECT_EQ(run.standardError.count('\n'), 1) << run.standardError.toStdString();
        EXPECT_TRUE(run.standardError.contains(saying)) << run.standardError.toStdString();
    }

    QTemporaryDir m_dir;
};

TEST_F(GtfsCommand, ListsEachPatternOnceFromFolderAndZip)
{
    // The columns are parted by tabs and an empty one keeps its place: the third holds 2 for R2
    // and nothing for the other routes. R1 has two lines in direction 0 because its patterns
    // differ in headsign and stop count (5 and 4).
    const QByteArray expected = "R1\t0\t\t駅前線\t終点車庫\t5\tT1\n"
                                "R1\t0\t\t駅前線\t病院前\t4\tT2\n"
                                "R1\t1\t\t駅前線\t駅前\t5\tT4\n"
                                "R2\t0\t2\t循環線\t第70停留所\t70\tT5\n"
                                "R3\t0\t\t吉野線\t𠮷野家前\t2\tT6\n"
                                "R4\t0\t\t特急線\t市役所\t2\tT7\n";
    for (const QString &feed : {folder(), zip()}) {
        const ToolRun run = runUnarioTool({u"gtfs"_s, u"list"_s, feed});
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(QString::fromUtf8(run.standardOutput).toStdString(), QString::fromUtf8(expected).toStdString());
    }
}

// A choice of trip and numbering with the stops it must give, for a trip of five stops and with
// five fare columns for each.
struct NumberingCase
{
    const char *name;
    QStringList choice;
    std::vector<ImportedStop> stops;
    // When empty, the unedited folder feed is imported; otherwise these rows go to the end of
    // trips.txt in a copy of it.
    QByteArray addedTrips = {}; // rows appended to trips.txt
};

// GoogleTest finds this by the type of its argument and uses it to show the parameter in failure
// messages; without it the struct would be printed as raw bytes. It has to stay in the namespace
// of the type.
void PrintTo(const NumberingCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsNumbering : public GtfsCommand, public ::testing::WithParamInterface<NumberingCase>
{
};

TEST_P(GtfsNumbering, GivesTicketsAndFares)
{
    const NumberingCase &row = GetParam();
    const QString feed = row.addedTrips.isEmpty()
        ? folder()
        : editedFeed(GtfsTestFeed::Translations::Older,
                     {{u"trips.txt"_s, QByteArray(), row.addedTrips}});
    const ToolRun run = import(feed, row.choice);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Five columns are read in both numberings. By zone there are just three ticket numbers, so
    // the last two columns must be 0.
    const std::vector<ImportedStop> stops = importedStops(5);
    // Has to end the test on a mismatch, since the loop below indexes both vectors with one
    // counter.
    ASSERT_EQ(stops.size(), row.stops.size());
    for (size_t p = 0; p < stops.size(); ++p) {
        EXPECT_EQ(stops[p].name, row.stops[p].name) << "stop " << p + 1;
        EXPECT_EQ(stops[p].ticket, row.stops[p].ticket) << "stop " << p + 1;
        EXPECT_EQ(stops[p].fares, row.stops[p].fares) << "stop " << p + 1;
    }
    // Z2 to Z3 has no rule, and is said.
    EXPECT_TRUE(run.standardError.contains("warning: no fare rule for 1 zone pairs, whose fares are 0: Z2 → Z3"))
        << run.standardError.toStdString();
}

// The stops lie in zones Z1, Z1, Z2, Z3, Z3. By stop, 病院前 has {220, 220, 0, 150, 0}: 220 from the
// two stops in Z1, 0 from 中央公園 because Z2 to Z3 has no rule, 150 at its own number, and 0 beyond
// it. By zone, tickets are 1, 1, 2, 3, 3, the two Z1 columns fall together, and the same stop has
// {220, 0, 150, 0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Modes, GtfsNumbering,
    ::testing::Values(
        NumberingCase{"ByStopIsTheDefault", {u"--trip"_s, u"T1"_s},
                      {{u"駅前"_s, 1, {150, 0, 0, 0, 0}},
                       {u"市役所"_s, 2, {150, 150, 0, 0, 0}},
                       {u"中央公園"_s, 3, {180, 180, 150, 0, 0}},
                       {u"病院前"_s, 4, {220, 220, 0, 150, 0}},
                       {u"終点車庫"_s, 5, {220, 220, 0, 150, 150}}}},
        NumberingCase{"ByZone", {u"--route"_s, u"R1"_s, u"--direction"_s, u"0"_s, u"--ticket-by"_s, u"zone"_s},
                      {{u"駅前"_s, 1, {150, 0, 0, 0, 0}},
                       {u"市役所"_s, 1, {150, 0, 0, 0, 0}},
                       {u"中央公園"_s, 2, {180, 150, 0, 0, 0}},
                       {u"病院前"_s, 3, {220, 0, 150, 0, 0}},
                       {u"終点車庫"_s, 3, {220, 0, 150, 0, 0}}}},
        // The later row would make T1 a trip of R4, whose only rule costs 40000.
        NumberingCase{"DuplicateTripIdKeepsItsFirstRow", {u"--trip"_s, u"T1"_s},
                      {{u"駅前"_s, 1, {150, 0, 0, 0, 0}},
                       {u"市役所"_s, 2, {150, 150, 0, 0, 0}},
                       {u"中央公園"_s, 3, {180, 180, 150, 0, 0}},
                       {u"病院前"_s, 4, {220, 220, 0, 150, 0}},
                       {u"終点車庫"_s, 5, {220, 220, 0, 150, 150}}},
                      "\"R4\",\"平日\",\"T1\",\"市役所\",\"1\"\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GtfsCommand, SeventyStopsAreNumberedByStage)
{
    // No numbering is asked for. Seventy stops are more than the 60 numbers the panel can show, so
    // the tool numbers by stage on its own.
    const ToolRun run = import(zip(), {u"--route"_s, u"R2"_s});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_FALSE(run.standardError.contains("warning")) << run.standardError.toStdString();
    // There are seven ticket numbers; the eighth column is read to show that nothing is written
    // past the last one.
    const std::vector<ImportedStop> stops = importedStops(8);
    ASSERT_EQ(stops.size(), 70u);
    for (int p = 1; p <= 70; ++p) {
        // Ten stops share a stage, and the fare rises by 20 with each stage travelled. Stop 25 is
        // in stage 2, so its ticket is 3 and its fares are 140, 120, 100 from tickets 1, 2, 3,
        // then 0.
        const int stage = (p - 1) / 10;
        EXPECT_EQ(stops[static_cast<size_t>(p - 1)].ticket, stage + 1) << "stop " << p;
        std::vector<int> fares(8, 0);
        for (int k = 1; k <= stage + 1; ++k)
            fares[static_cast<size_t>(k - 1)] = 100 + 20 * (stage - (k - 1));
        EXPECT_EQ(stops[static_cast<size_t>(p - 1)].fares, fares) << "stop " << p;
    }
}

TEST_F(GtfsCommand, WritesAnnouncementsAndReadingsOfBothTranslationForms)
{
    // The second round imports over the files of the first. As the readings are merged into the
    // existing file, the equal result also shows that a repeated import does not double its lines.
    for (const QString &feed : {folder(), zip()}) {
        const ToolRun run = import(feed, {u"--route"_s, u"R1"_s, u"--direction"_s, u"0"_s});
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        const QByteArray bytes = readFile(out() + u"/12tp.csv");
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        const AnnouncementFileRead read = readAnnouncementFile(bytes);
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        // Five stops give five entries: an opening one that names the destination, with both flags
        // 0, then one for each stop after the first, with both flags 1. The first stop gets none
        // of its own, and the last is announced as 終点.
        const std::vector<std::tuple<QString, int, int>> expected{
            {u"このバスは、終点車庫行きです。"_s, 0, 0}, {u"次は、市役所です。"_s, 1, 1},
            {u"次は、中央公園です。"_s, 1, 1}, {u"次は、病院前です。"_s, 1, 1},
            {u"次は、終点、終点車庫です。"_s, 1, 1}};
        ASSERT_EQ(read.entries.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(read.entries[i].Text, std::get<0>(expected[i]));
            EXPECT_EQ(read.entries[i].AdvanceFlag, std::get<1>(expected[i]));
            EXPECT_EQ(read.entries[i].SoundFlag, std::get<2>(expected[i]));
        }
        // 中央公園 and 終点車庫 are stops of the trip too but have no line, so a stop without a reading is
        // left out rather than written with an empty one.
        EXPECT_EQ(QString::fromUtf8(readFile(out() + u"/readings.csv")).toStdString(),
                  "駅前,えきまえ\n市役所,しやくしょ\n病院前,びょういんまえ\n");
    }
}

TEST_F(GtfsCommand, ReadingsOfOtherRoutesStay)
{
    // The file has two kinds of lines: 降り is no stop of the trip and must stay, while 駅前 is one
    // and must lose its old reading えきさき to the one in the feed. The kept line comes first, and
    // the trip's lines follow in stop order.
    QFile readings(out() + u"/readings.csv");
    ASSERT_TRUE(QDir().mkpath(out()));
    ASSERT_TRUE(readings.open(QIODevice::WriteOnly));
    readings.write("降り,おり\n駅前,えきさき\n");
    // The bytes must be flushed before the tool, a process of its own, reads the file.
    readings.close();
    ASSERT_EQ(import(folder(), {u"--trip"_s, u"T2"_s}).exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(readFile(out() + u"/readings.csv")).toStdString(),
              "降り,おり\n駅前,えきまえ\n市役所,しやくしょ\n病院前,びょういんまえ\n");
}

// The route's files as an earlier import left them, and a failed import that must keep them.
struct FailedWriteCase
{
    const char *name;
    bool announcementsAreAFolder;
    // RLIM_INFINITY sets no bound, for the case where a folder in the way is what makes the import
    // fail.
    rlim_t room; // bytes a file may have
};

void PrintTo(const FailedWriteCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsFailedWrite : public GtfsCommand, public ::testing::WithParamInterface<FailedWriteCase>
{
};

TEST_P(GtfsFailedWrite, LeavesEveryFileOfTheRouteAsItWas)
{
    const FailedWriteCase &row = GetParam();
    ASSERT_TRUE(QDir().mkpath(out()));
    // The file is closed when the lambda returns, so its bytes are on disk before the tool starts.
    const auto put = [this](const QString &name, const QByteArray &bytes) {
        QFile file(out() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    put(u"12.hy3"_s, "old fares");
    put(u"readings.csv"_s, "駅前,えきさき\n");
    if (row.announcementsAreAFolder) {
        // A folder at the path of the announcements cannot be replaced by a file, so this import
        // fails on one file of the route while the others could be written. It must then leave
        // those as they were too.
        ASSERT_TRUE(QDir().mkpath(out() + u"/12tp.csv"));
    } else {
        put(u"12tp.csv"_s, "old announcements");
    }
    // Taken before the import and compared with a second listing at the end, so that a temporary
    // file left behind is noticed even when the old files have their old bytes.
    const QStringList before = QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QProcess process;
    const rlim_t room = row.room;
    // Runs in the child between fork and exec. The limit passes on to the tool through exec and
    // does not touch the test process, which still has to write files itself.
    process.setChildProcessModifier([room] {
        const rlimit bound{room, room};
        setrlimit(RLIMIT_FSIZE, &bound);
    });
    process.start(QStringLiteral(UNARIO_TOOL_PATH),
                  {u"gtfs"_s, u"import"_s, folder(), u"--trip"_s, u"T2"_s, u"--route-number"_s,
                   u"12"_s, u"-o"_s, out()});
    ASSERT_TRUE(process.waitForFinished(30000));
    // Writing past RLIMIT_FSIZE also raises SIGXFSZ, whose default action ends a process. Exit
    // code 2 with an error line therefore shows that the tool met a failed write and was not ended
    // by the signal.
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().startsWith("error: cannot write "));

    EXPECT_EQ(readFile(out() + u"/12.hy3"), QByteArray("old fares"));
    EXPECT_EQ(readFile(out() + u"/readings.csv"), QByteArray("駅前,えきさき\n"));
    if (!row.announcementsAreAFolder) {
        EXPECT_EQ(readFile(out() + u"/12tp.csv"), QByteArray("old announcements"));
    }
    EXPECT_EQ(QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, GtfsFailedWrite,
    ::testing::Values(FailedWriteCase{"AnnouncementsPathIsAFolder", true, RLIM_INFINITY},
                      FailedWriteCase{"FullDisk", false, 64}),
    [](const auto &info) { return std::string(info.param.name); });

// An import that must be refused before it writes. The defaults give a valid route number, so a
// case goes wrong in one thing only.
struct RefusalCase
{
    const char *name;
    QStringList choice;
    const char *removedFile; // or null
    // A part of the error line. It is matched as bytes, so text outside ASCII must be UTF-8, as
    // the tool prints it.
    const char *saying;
    const char *routeNumber = "0012";
};

void PrintTo(const RefusalCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsRefusal : public GtfsCommand, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(GtfsRefusal, SaysWhyAndWritesNothing)
{
    const RefusalCase &row = GetParam();
    if (row.removedFile) {
        // SetUp writes the feed anew for each test, so removing a file from it does not affect
        // other cases.
        ASSERT_TRUE(QFile::remove(folder() + u'/' + QString::fromUtf8(row.removedFile)));
    }
    expectOneErrorLine(import(folder(), row.choice, QString::fromUtf8(row.routeNumber)), row.saying);
    EXPECT_FALSE(QFile::exists(out() + u"/12.hy3"));
    EXPECT_FALSE(QFile::exists(out() + u"/12tp.csv"));
    // A folder that does not exist lists as empty, so this holds whether or not the tool had made
    // the out folder, but not if it left a temporary file there.
    EXPECT_EQ(outputFiles(), QStringList());
}

// Trip T5 has 70 stops that take 70 numbers by stop and by zone alike, both over the 60 of the
// panel. Fares are stored in 16 signed bits, hence the upper limit of 32767. The route number
// becomes part of a file name, so ../../x must be refused, and the full-width １２ shows that digits
// outside ASCII do not count as digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, GtfsRefusal,
    ::testing::Values(
        RefusalCase{"TooManyStopNumbers", {u"--trip"_s, u"T5"_s, u"--ticket-by"_s, u"stop"_s}, nullptr,
                    "numbering by stop gives 70 ticket numbers; the panel shows at most 60; try --ticket-by stage"},
        RefusalCase{"TooManyZoneNumbers", {u"--trip"_s, u"T5"_s, u"--ticket-by"_s, u"zone"_s}, nullptr,
                    "numbering by zone gives 70 ticket numbers"},
        RefusalCase{"NameOutsideCodePage", {u"--route"_s, u"R3"_s}, nullptr,
                    "stop 2 \"𠮷野家前\" (X1_01): '𠮷' (U+20BB7) is not in code page 932"},
        RefusalCase{"PriceTooHigh", {u"--trip"_s, u"T7"_s}, nullptr,
                    "fare F40000 costs 40000; a fare column holds whole yen from 0 to 32767"},
        RefusalCase{"UnknownTrip", {u"--trip"_s, u"T9"_s}, nullptr, "the feed has no trip \"T9\""},
        RefusalCase{"UnknownDirection", {u"--route"_s, u"R2"_s, u"--direction"_s, u"1"_s}, nullptr,
                    "the feed has no trip of route \"R2\" in direction \"1\""},
        RefusalCase{"MissingFile", {u"--trip"_s, u"T1"_s}, "fare_rules.txt", "error: the feed has no fare_rules.txt\n"},
        RefusalCase{"BothChoices", {u"--trip"_s, u"T1"_s, u"--route"_s, u"R1"_s}, nullptr,
                    "import needs either --trip or --route"},
        // The console's route entry holds one to five digits; nothing or only zeros is route 0.
        RefusalCase{"RouteNumberThatIsAPath", {u"--trip"_s, u"T1"_s}, nullptr,
                    "error: --route-number \"../../x\" is not a route number the console can type: 1 to 5 digits, not all 0; usage: ",
                    "../../x"},
        RefusalCase{"EmptyRouteNumber", {u"--trip"_s, u"T1"_s}, nullptr,
                    "--route-number \"\" is not a route number", ""},
        RefusalCase{"RouteNumberOfZeros", {u"--trip"_s, u"T1"_s}, nullptr,
                    "--route-number \"0000\" is not a route number", "0000"},
        RefusalCase{"SixDigitRouteNumber", {u"--trip"_s, u"T1"_s}, nullptr,
                    "--route-number \"100000\" is not a route number", "100000"},
        RefusalCase{"FullWidthRouteNumber", {u"--trip"_s, u"T1"_s}, nullptr,
                    "--route-number \"１２\" is not a route number", "１２"},
        RefusalCase{"RouteNumberWithSign", {u"--trip"_s, u"T1"_s}, nullptr,
                    "--route-number \"+12\" is not a route number", "+12"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GtfsCommand, MissingColumnIsNamed)
{
    // Opening for writing empties the file, so these two lines replace the whole of stop_times.txt
    // and its header lacks stop_sequence. Both actions need the column and must report it in the
    // same words.
    QFile stopTimes(folder() + u"/stop_times.txt");
    ASSERT_TRUE(stopTimes.open(QIODevice::WriteOnly));
    stopTimes.write("trip_id,stop_id\nT1,S1_01\n");
    stopTimes.close();
    for (const QString &action : {u"list"_s, u"import"_s}) {
        QStringList arguments{u"gtfs"_s, action, folder()};
        if (action == u"import")
            arguments += {u"--trip"_s, u"T1"_s, u"--route-number"_s, u"1"_s, u"-o"_s, out()};
        expectOneErrorLine(runUnarioTool(arguments), "error: stop_times.txt has no column stop_sequence\n");
    }
}

// The upper end of the range whose other side is the refusal of 100000. The number has no leading
// zeros, so it stands in the file names unchanged.
TEST_F(GtfsCommand, FiveDigitsAreTheLongestRouteNumber)
{
    const ToolRun run = import(folder(), {u"--trip"_s, u"T1"_s}, u"99999"_s);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(QFile::exists(out() + u"/99999.hy3"));
    EXPECT_TRUE(QFile::exists(out() + u"/99999tp.csv"));
}

// A straight line of a given length, to test the limits on stops, ticket numbers and fares from
// both sides. A case with lastTicket 0 expects a refusal, since ticket numbers start at 1.
struct LineCase
{
    const char *name;
    int stopCount;
    int price; // of every rule; 0 keeps the line's fares, which rise every seven stops
    QStringList choice;
    const char *saying; // the summary of an import, else the error
    int lastTicket = 0;
    int lastFare = 0; // from the first ticket number to the last stop
};

void PrintTo(const LineCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsLine : public GtfsCommand, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(GtfsLine, ImportsUpToTheLimits)
{
    const LineCase &row = GetParam();
    GtfsTestFeed feed = GtfsTestFeed::line(row.stopCount);
    // The fare's id and the commas are part of the sought text, so the price field is replaced as
    // a whole and the id F150 stays for the rules that name it.
    if (row.price != 0)
        feed.files[u"fare_attributes.txt"_s].replace("F150,150,", QByteArray("F150," + QByteArray::number(row.price) + ','));
    ASSERT_TRUE(feed.writeFolder(m_dir.filePath(u"line"_s)));
    const ToolRun run = import(m_dir.filePath(u"line"_s), QStringList{u"--trip"_s, u"T1"_s} + row.choice);
    if (row.lastTicket == 0) {
        expectOneErrorLine(run, row.saying);
        // A refused line must leave no file behind, not even when the limit is passed by one.
        EXPECT_EQ(outputFiles(), QStringList());
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.standardOutput.toStdString(), row.saying);
    // One column is enough: it holds the fare from the first ticket number, and for the last stop
    // that is the fare of the whole line.
    const std::vector<ImportedStop> stops = importedStops(1);
    ASSERT_EQ(stops.size(), static_cast<size_t>(row.stopCount));
    EXPECT_EQ(stops.back().name, u"停留所"_s + QString::number(row.stopCount));
    EXPECT_EQ(stops.back().ticket, row.lastTicket);
    EXPECT_EQ(stops.back().fares.front(), row.lastFare);
}

// With n stops, the whole ride costs 150 + 10 × ((n − 1) / 7) in whole-number division, and there
// are (n − 1) / 7 + 1 stages. For 61 stops that is 230 yen and 9 tickets, and for 301 stops 570
// yen and 43 tickets. Going from 60 to 61 stops changes the numbering from stop to stage, unless
// numbering by stop is asked for, which is then an error.
INSTANTIATE_TEST_SUITE_P(
    Limits, GtfsLine,
    ::testing::Values(
        LineCase{"SixtyStopsAreNumberedByStop", 60, 0, {},
                 "trip T1 of route L: 60 stops, 60 ticket numbers by stop, 0 readings\n", 60, 230},
        LineCase{"SixtyOneStopsAreNumberedByStage", 61, 0, {},
                 "trip T1 of route L: 61 stops, 9 ticket numbers by stage, 0 readings\n", 9, 230},
        LineCase{"SixtyOneStopNumbersAreTooMany", 61, 0, {u"--ticket-by"_s, u"stop"_s},
                 "error: numbering by stop gives 61 ticket numbers; the panel shows at most 60; try --ticket-by stage\n"},
        LineCase{"ThreeHundredOneStops", 301, 0, {},
                 "trip T1 of route L: 301 stops, 43 ticket numbers by stage, 0 readings\n", 43, 570},
        LineCase{"ThreeHundredTwoStops", 302, 0, {},
                 "error: the pattern has 302 stops; the simulator holds at most 301\n"},
        LineCase{"TopFare32767", 2, 32767, {},
                 "trip T1 of route L: 2 stops, 2 ticket numbers by stop, 0 readings\n", 2, 32767},
        LineCase{"Fare32768", 2, 32768, {},
                 "error: fare F150 costs 32768; a fare column holds whole yen from 0 to 32767\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// Translation rows for the current form of the file and the readings they must lead to. The fifth
// field of a row names a stop or station by its id, and the last one a name as it stands in the
// feed.
struct ReadingCase
{
    const char *name;
    QByteArray translations; // rows of the current form
    const char *readings;
};

void PrintTo(const ReadingCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsReading : public GtfsCommand, public ::testing::WithParamInterface<ReadingCase>
{
};

// The trip serves S1_01 (under station S1, 駅前) to S4_01 (病院前).
TEST_P(GtfsReading, ComesFromTheStopItsStationOrItsName)
{
    // The header is taken from the feed itself, with its line break, so the rows of a case follow
    // the column order the feed uses. The edit replaces the whole text of the file, which leaves
    // the other stops of the trip without a reading.
    const QByteArray current
        = GtfsTestFeed::small(GtfsTestFeed::Translations::Current).files[u"translations.txt"_s];
    const QByteArray header = current.left(current.indexOf('\n') + 1);
    const QString feed = editedFeed(GtfsTestFeed::Translations::Current,
                                    {{u"translations.txt"_s, current, header + GetParam().translations}});
    const ToolRun run = import(feed, {u"--trip"_s, u"T2"_s});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(QString::fromUtf8(readFile(out() + u"/readings.csv")).toStdString(), GetParam().readings);
}

// A row for the stop beats one for its station, and that beats one for the name. In the two cases
// with two rows the weaker one stands first, so a lookup that took the first match would fail.
INSTANTIATE_TEST_SUITE_P(
    Keys, GtfsReading,
    ::testing::Values(
        ReadingCase{"ParentStationOnly", "stops,stop_name,ja-Hrkt,えきまえ,S1,,\n", "駅前,えきまえ\n"},
        ReadingCase{"StopBeforeItsStation",
                    "stops,stop_name,ja-Hrkt,えきまえ,S1,,\nstops,stop_name,ja-Hrkt,えきさき,S1_01,,\n",
                    "駅前,えきさき\n"},
        ReadingCase{"StationBeforeTheName",
                    "stops,stop_name,ja-Hrkt,えきさき,,,駅前\nstops,stop_name,ja-Hrkt,えきまえ,S1,,\n",
                    "駅前,えきまえ\n"},
        ReadingCase{"NameAlone", "stops,stop_name,ja-Hrkt,えきまえ,,,駅前\n", "駅前,えきまえ\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// 岐阜市's 加納めぐりバス: a zone per stop and one flat fare named by the route alone.
TEST_F(GtfsCommand, AFlatFareOfARouteAppliesBetweenEveryZone)
{
    // Feed and trip id are real-world data, read from the fixtures folder and not from the one
    // SetUp wrote.
    const ToolRun run = import(QStringLiteral(UNARIO_GTFS_FIXTURES_DIR "/gifu_kano_meguri"),
                               {u"--trip"_s, u"1全日_10時06分_系統112001"_s});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // The brackets make the reading unusable, which costs that stop its reading and not the import
    // its success. The middle dot ・ is accepted, as the two readings checked below show.
    EXPECT_EQ(QString::fromUtf8(run.standardError).toStdString(),
              "warning: stop 3 \"愛宕住宅前（山田商会前）\" (122_00): the reading "
              "\"あたごじゅうたくまえ（やまだしょうかいまえ）\" is not kana alone and is left out\n");
    const std::vector<ImportedStop> stops = importedStops(23);
    ASSERT_EQ(stops.size(), 23u);
    for (size_t p = 0; p < stops.size(); ++p) {
        EXPECT_EQ(stops[p].ticket, static_cast<int>(p) + 1);
        // Each stop has a zone and a ticket number of its own, so the fares form a triangle: stop
        // 3 has 100 for tickets 1 to 3 and 0 from ticket 4 on.
        for (size_t k = 0; k < stops.size(); ++k)
            EXPECT_EQ(stops[p].fares[k], k <= p ? 100 : 0) << "stop " << p + 1 << ", ticket " << k + 1;
    }
    const QString readings = QString::fromUtf8(readFile(out() + u"/readings.csv"));
    EXPECT_TRUE(readings.contains(u"中山道・水薬師・大手御門,なかせんどう・みずやくし・おおてごもん\n"_s))
        << readings.toStdString();
    EXPECT_TRUE(readings.contains(u"加納神明町・児童センター,かのうしんめいちょう・じどうせんたー\n"_s));
}

// Without fare_rules.txt a feed's only fare is every ride's, and the import says so; with
// several fares none can be chosen (the refusal of MissingFile).
TEST_F(GtfsCommand, TheOnlyFareOfAFeedWithoutRulesIsTakenForEveryRide)
{
    GtfsTestFeed feed = GtfsTestFeed::small(GtfsTestFeed::Translations::Current);
    // One fare under a new id replaces the several of the small feed. Were more than one left,
    // removing the rules would make the import fail.
    feed.files[u"fare_attributes.txt"_s] = "fare_id,price,currency_type,payment_method,transfers\nflat,210,JPY,0,0\n";
    feed.files.remove(u"fare_rules.txt"_s);
    const QString folder = m_dir.filePath(u"flat"_s);
    ASSERT_TRUE(feed.writeFolder(folder));
    const ToolRun run = import(folder, {u"--trip"_s, u"T1"_s});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.standardError).toStdString(),
              "warning: the feed has no fare_rules.txt: its only fare, flat (210 yen), is taken for every trip\n");
    const std::vector<ImportedStop> stops = importedStops(5);
    ASSERT_EQ(stops.size(), 5u);
    // The third column is 210 although the feed's usual rules leave Z2 to Z3 at 0: without rules,
    // zones play no part and no pair goes without a fare.
    EXPECT_EQ(stops.back().fares, (std::vector<int>{210, 210, 210, 210, 210}));
}

TEST_F(GtfsCommand, LineBreaksInNamesBecomeSpaces)
{
    // The three edits use the three line breaks CR LF, LF and CR, and each must become a single
    // space; CR LF must not become two. The one in trips.txt is in the headsign of T2, which the
    // second import below uses.
    const QString feed = editedFeed(GtfsTestFeed::Translations::Current,
                                    {{u"stops.txt"_s, "\"駅前\"", "\"駅\r\n前\""},
                                     {u"stops.txt"_s, "\"終点車庫\"", "\"終点\n車庫\""},
                                     {u"trips.txt"_s, "\"病院前\"", "\"病院\r前\""}});
    const ToolRun run = import(feed, {u"--trip"_s, u"T1"_s});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // The headsign comes from the last stop, said once.
    EXPECT_EQ(QString::fromUtf8(run.standardError).toStdString(),
              "warning: stop 1 \"駅 前\" (S1_01): the line break in its name is written as a space\n"
              "warning: stop 5 \"終点 車庫\" (S5_01): the line break in its name is written as a space\n"
              "warning: no fare rule for 1 zone pairs, whose fares are 0: Z2 → Z3\n");
    std::vector<QString> names;
    // No fare columns are asked for, because only the names matter here.
    for (const ImportedStop &stop : importedStops(0))
        names.push_back(stop.name);
    EXPECT_EQ(names, (std::vector<QString>{u"駅 前"_s, u"市役所"_s, u"中央公園"_s, u"病院前"_s, u"終点 車庫"_s}));
    const AnnouncementFileRead read = readAnnouncementFile(readFile(out() + u"/12tp.csv"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    ASSERT_EQ(read.entries.size(), 5u);
    EXPECT_EQ(read.entries.front().Text, u"このバスは、終点 車庫行きです。"_s);
    EXPECT_EQ(read.entries.back().Text, u"次は、終点、終点 車庫です。"_s);
    // The name in the readings has the space as well, just as in the fares file, and the reading
    // is still found for the stop.
    EXPECT_EQ(QString::fromUtf8(readFile(out() + u"/readings.csv")).toStdString(),
              "駅 前,えきまえ\n市役所,しやくしょ\n病院前,びょういんまえ\n");

    // Writes over the announcements of the first import in the same folder. T2 ends at 病院前, whose
    // name in stops.txt has no line break, so the headsign itself must be cleaned and reported.
    const ToolRun own = import(feed, {u"--trip"_s, u"T2"_s});
    ASSERT_EQ(own.exitCode, 0) << own.standardError.toStdString();
    EXPECT_TRUE(own.standardError.contains(
        "warning: the headsign \"病院 前\": the line break in it is written as a space\n"))
        << own.standardError.toStdString();
    const AnnouncementFileRead ownRead = readAnnouncementFile(readFile(out() + u"/12tp.csv"));
    ASSERT_TRUE(ownRead.ok()) << ownRead.error.toStdString();
    EXPECT_EQ(ownRead.entries.front().Text, u"このバスは、病院 前行きです。"_s);
}

// What lies at the path of readings.csv before the import. Those named Result are small enough to
// be read and are judged by their size after the merge.
enum class ExistingReadings { Fifo, Device, Sparse3GB, Over4MiB, NotUtf8, ResultOver4MiB, ResultOf4MiB, OtherLines };

struct ExistingReadingsCase
{
    const char *name;
    ExistingReadings existing;
    // The text OUT in it is replaced by the out folder of the test, which is not known when the
    // table is built.
    const char *saying; // the error after "error: ", or null when the import goes on
};

void PrintTo(const ExistingReadingsCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsExistingReadings : public GtfsCommand, public ::testing::WithParamInterface<ExistingReadingsCase>
{
protected:
    // What trip T2 puts in.
    static QByteArray imported() { return u"駅前,えきまえ\n市役所,しやくしょ\n病院前,びょういんまえ\n"_s.toUtf8(); }

    // Made so that each line tests one rule of the merge: the mark stays although the line after
    // it goes, a name is recognised with spaces around it, kept lines retain their own line ends,
    // and a last line without one gets it before more is added.
    static QByteArray otherLines()
    {
        // A mark, a line of the trip's own, line ends of another system, a blank line, no last line end.
        return QByteArray("\xEF\xBB\xBF") + u"駅前,えきさき\r\n降り,おり\r\n\n  駅前 , えき\r\nぬ,ヌ"_s.toUtf8();
    }

    // A line of another route that makes the readings file size bytes long with the trip's own.
    static QByteArray paddedTo(qint64 size)
    {
        // The 3 bytes are "x," and the line break. The trip's lines come to 78 bytes, so for
        // 4194304 the filler is 4194223 bytes, the file 4194226, and the merged file exactly
        // 4194304.
        return "x," + QByteArray(size - imported().size() - 3, 'x') + '\n';
    }

    // Puts the wanted thing at the path and returns from each case, so a file that was opened is
    // closed, with its bytes written, before the import runs.
    void place(ExistingReadings existing)
    {
        ASSERT_TRUE(QDir().mkpath(out()));
        const QString path = out() + u"/readings.csv";
        const QByteArray name = QFile::encodeName(path);
        QFile file(path);
        switch (existing) {
        case ExistingReadings::Fifo:
            // Opening a FIFO for reading normally waits for a writer, and there is none. The tool
            // has to learn what kind of file it is without waiting on it.
            ASSERT_EQ(mkfifo(name.constData(), 0644), 0);
            return;
        case ExistingReadings::Device:
            // /dev/zero never ends and reports no useful size, so a check of the size alone would
            // not stop an unbounded read. The link also shows that the kind is judged by its
            // target.
            ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path));
            return;
        case ExistingReadings::Sparse3GB:
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Sets the length without writing data, so on common file systems it takes next to no
            // space. The tool must refuse it by its size and not load it.
            ASSERT_TRUE(file.resize(3LL * 1024 * 1024 * 1024));
            return;
        case ExistingReadings::Over4MiB:
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(4 * 1024 * 1024 + 1));
            return;
        case ExistingReadings::NotUtf8:
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("降り,おり\n\x8D\x7E\x92\xAC,\x82\xC6\x82\xA2\n");
            return;
        case ExistingReadings::ResultOver4MiB:
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(paddedTo(4 * 1024 * 1024 + 1));
            return;
        case ExistingReadings::ResultOf4MiB:
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(paddedTo(4 * 1024 * 1024));
            return;
        case ExistingReadings::OtherLines:
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(otherLines());
            return;
        }
    }
};

TEST_P(GtfsExistingReadings, AreReadBoundedBeforeAnythingIsWritten)
{
    const ExistingReadingsCase &row = GetParam();
    place(row.existing);
    const QString path = out() + u"/readings.csv";
    struct stat before;
    // lstat looks at the link itself in the Device case, so a link replaced by a regular file
    // would be noticed.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
    const ToolRun run = import(folder(), {u"--trip"_s, u"T2"_s});
    if (row.saying) {
        expectOneErrorLine(run, QByteArray("error: ") + QByteArray(row.saying).replace("OUT", QFile::encodeName(out())));
        // The readings are the last obstacle of an otherwise good import, so finding nothing else
        // here shows that they are read and merged before the fares or announcements are written.
        EXPECT_EQ(outputFiles(), QStringList{u"readings.csv"_s});
        struct stat after;
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        // A file replaced through a rename would have another inode even if its bytes were the
        // same, so this shows that the old one was left in place.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QByteArray readings = readFile(path);
    if (row.existing == ExistingReadings::OtherLines) {
        // Two lines are gone, 駅前 and its form with spaces, and the last line has gained a line
        // break. The trip's own lines follow after what is kept.
        const QByteArray kept = QByteArray("\xEF\xBB\xBF") + u"降り,おり\r\n\nぬ,ヌ\n"_s.toUtf8();
        EXPECT_EQ(readings.toStdString(), QByteArray(kept + imported()).toStdString());
    } else {
        EXPECT_EQ(readings.size(), 4 * 1024 * 1024);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GtfsExistingReadings,
    ::testing::Values(
        ExistingReadingsCase{"Fifo", ExistingReadings::Fifo, "cannot read OUT/readings.csv: it is not a regular file"},
        ExistingReadingsCase{"Device", ExistingReadings::Device, "cannot read OUT/readings.csv: it is not a regular file"},
        ExistingReadingsCase{"Sparse3GB", ExistingReadings::Sparse3GB, "cannot read OUT/readings.csv: it is larger than 4 MiB"},
        ExistingReadingsCase{"OneByteOver4MiB", ExistingReadings::Over4MiB, "cannot read OUT/readings.csv: it is larger than 4 MiB"},
        // The voice reads no line of a file that is not UTF-8 (this one is code page 932).
        ExistingReadingsCase{"NotUtf8", ExistingReadings::NotUtf8, "cannot update OUT/readings.csv: line 2 is not UTF-8 text"},
        ExistingReadingsCase{"ResultOneByteOver4MiB", ExistingReadings::ResultOver4MiB,
                             "cannot update OUT/readings.csv: the readings would come to 4194305 bytes; the voice reads at most 4 MiB"},
        ExistingReadingsCase{"ResultOfExactly4MiB", ExistingReadings::ResultOf4MiB, nullptr},
        ExistingReadingsCase{"OtherLinesStayByteForByte", ExistingReadings::OtherLines, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

// An earlier import left its files waiting to be put in place. The next one must finish that work
// before it reads readings.csv; merging with what was there before would lose the 本町 line.
TEST_F(GtfsCommand, MergesItsReadingsIntoThoseOfAnImportThatDiedCommitted)
{
    ASSERT_TRUE(QDir().mkpath(out()));
    DyingFileSystemCalls dying;
    FileReplacement died(dying);
    died.add(out() + u"/5.hy3"_s, "fares");
    died.add(out() + u"/readings.csv"_s, "本町,ほんまち\n");
    // commit returns an error text, empty on success, so the test insists that the replacement was
    // really cut short.
    ASSERT_FALSE(died.commit().isEmpty());

    const ToolRun run = import(folder(), {u"--trip"_s, u"T2"_s});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QByteArray readings = readFile(out() + u"/readings.csv");
    // The line of the earlier import stands first and the new trip's lines come after it, as with
    // readings that were already in place.
    EXPECT_TRUE(readings.startsWith("本町,ほんまち\n")) << readings.toStdString();
    EXPECT_TRUE(readings.contains("駅前,")) << readings.toStdString();
    // The other file of the earlier import must arrive as well, although the new import is for
    // another route.
    EXPECT_EQ(readFile(out() + u"/5.hy3"_s), QByteArray("fares"));
}

// A real kill or a failed rename at each rename of an import over an existing route, made by
// strace: the route is all old or all new once the folder is next opened, and a failing import
// leaves it all old at once.
class GtfsImportUnderFaults : public ::testing::TestWithParam<std::tuple<int, bool>>
{
protected:
    QString out() const { return m_dir.filePath(u"out"_s); }

    void putOld(const QString &name, const QByteArray &bytes) const
    {
        QFile file(out() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // "old" or "new" when all five files are, else what each is; then the folder's names.
    std::string state() const
    {
        const QByteArray fares = readFile(out() + u"/12.hy3");
        const QByteArray announcements = readFile(out() + u"/12tp.csv");
        const QByteArray readings = readFile(out() + u"/readings.csv");
        const QByteArray english = readFile(out() + u"/english_names.csv");
        const QByteArray trips = readFile(out() + u"/12trips.csv");
        // Fares, announcements and trips count as new when they are not the old bytes. Readings
        // and English names are merged, so a new one may hold old lines too and is known by the 駅前
        // entry it gained; anything else is marked with a question mark.
        const QStringList kinds{fares == "OLD" ? u"old"_s : u"new"_s, announcements == "OLD" ? u"old"_s : u"new"_s,
                                trips == "OLD" ? u"old"_s : u"new"_s,
                                readings == "古い,ふるい\n" ? u"old"_s : readings.contains("駅前") ? u"new"_s : u"?"_s,
                                english == "古い,Old\n" ? u"old"_s : english.contains("Ekimae") ? u"new"_s : u"?"_s};
        const QString kind = kinds.count(kinds.front()) == 5 ? kinds.front() : kinds.join(u',');
        // Sorted by name, because the expected string lists the files in that order.
        const QStringList names = QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot, QDir::Name);
        return QString(kind + u" | " + names.join(u' ')).toStdString();
    }

    QTemporaryDir m_dir;
};

TEST_P(GtfsImportUnderFaults, LeaveTheRouteAllOldOrAllNew)
{
    const QString strace = QStandardPaths::findExecutable(u"strace"_s);
    // Finding the program is not enough: tracing may be forbidden, as in some containers. A trial
    // run on a harmless command tells, and the test is skipped rather than failed.
    if (strace.isEmpty() || QProcess::execute(strace, {u"-qq"_s, u"-o"_s, u"/dev/null"_s, u"true"_s}) != 0)
        GTEST_SKIP() << "strace is missing or cannot trace here";
    // when counts renames from 1, and kill chooses between ending the tool at that rename and
    // making the rename return EIO.
    const auto [when, kill] = GetParam();
    const QString feed = m_dir.filePath(u"feed"_s);
    ASSERT_TRUE(GtfsTestFeed::small(GtfsTestFeed::Translations::Current).writeFolder(feed));
    ASSERT_TRUE(QDir().mkpath(out()));
    putOld(u"12.hy3"_s, "OLD");
    putOld(u"12tp.csv"_s, "OLD");
    putOld(u"readings.csv"_s, "古い,ふるい\n");
    putOld(u"english_names.csv"_s, "古い,Old\n");
    putOld(u"12trips.csv"_s, "OLD");

    QProcess process;
    // The leak checker cannot run under a tracer; the sanitizer build would end the traced tool.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Options already set are kept, and the new one is joined to them with a colon.
    const QString asan = environment.value(u"ASAN_OPTIONS"_s);
    environment.insert(u"ASAN_OPTIONS"_s, asan + (asan.isEmpty() ? u""_s : u":"_s) + u"detect_leaks=0"_s);
    process.setProcessEnvironment(environment);
    // The log of strace goes to /dev/null so that standard error holds the tool's own messages.
    // The fault hits the chosen rename alone; renames made afterwards, such as those that undo a
    // failed import, work normally.
    process.start(strace, {u"-f"_s, u"-qq"_s, u"-o"_s, u"/dev/null"_s,
                           u"-e"_s, u"inject=rename:"_s + (kill ? u"signal=KILL"_s : u"error=EIO"_s) + u":when="_s + QString::number(when),
                           QStringLiteral(UNARIO_TOOL_PATH), u"gtfs"_s, u"import"_s, feed, u"--trip"_s, u"T2"_s,
                           u"--route-number"_s, u"0012"_s, u"-o"_s, out()});
    ASSERT_TRUE(process.waitForFinished(30000));
    const std::string names = " | 12.hy3 12tp.csv 12trips.csv english_names.csv readings.csv";
    // The record is the first rename, each file's the next five.
    const bool committed = when > 1;
    if (!kill) {
        // An import makes six renames, so 7 is never reached and the import succeeds. For 1 to 6
        // the tool itself must restore the old files before it exits, which is why no recovery is
        // called on this path.
        EXPECT_EQ(process.exitCode(), when <= 6 ? 2 : 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(state(), std::string(when <= 6 ? "old" : "new") + names);
        return;
    }
    // Stands for the next opening of the folder. A killed tool could not tidy up, so the state is
    // judged only after this, and the names must then show no trace of the interrupted import.
    FolderRecovery::recover(out());
    EXPECT_EQ(state(), std::string(committed ? "new" : "old") + names);
}

// The end of Range is left out, so renames 1 to 7 are each tried with both faults, 14 cases in
// all.
INSTANTIATE_TEST_SUITE_P(EveryRename, GtfsImportUnderFaults,
                         ::testing::Combine(::testing::Range(1, 8), ::testing::Bool()),
                         [](const auto &info) {
                             return (std::get<1>(info.param) ? "KilledAtRename" : "EioAtRename")
                                 + std::to_string(std::get<0>(info.param));
                         });
