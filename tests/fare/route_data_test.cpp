/*
 * Covers loading a fare file into a RouteData, the bounds of its FareTable and the file name made
 * from a route number. Most loads write a small file, set SectionNumber, call loadFareFile and
 * compare the outcome with the fields and table left behind, since a failed load can leave some of
 * them changed. Files that permissions or their kind make unreadable are loaded in a forked child,
 * which reports back through a pipe.
 */
#include "fare/route_data.h"
#include "fare_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/file_fixture.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class LoadFareFileTest : public FileFixture
{
protected:
    RouteData m_route;
};

struct LoadCase
{
    const char *name;
    QByteArray file;  // empty: no file is written
    qint16 section;
    FareLoadOutcome outcome;
    qint16 stopCount;
    // 77 here means that the load ended before it assigned the current stop.
    qint16 currentStop;
};

class LoadFareFileOutcomes : public LoadFareFileTest, public ::testing::WithParamInterface<LoadCase>
{
};

// Pins which fields a load has already assigned when it stops. The stop count is set before the
// section is checked against it, and the current stop, section minus one, after that check but
// before the records are read. So four stops cut short with section 2 fail with a count of 4 and a
// current stop of 1.
TEST_P(LoadFareFileOutcomes, AssignsInTheOrderOfTheLoad)
{
    const LoadCase &row = GetParam();
    // A null array selects the missing file; countOnly(0) is two zero bytes and does get written.
    const QString path = row.file.isNull() ? m_dir.filePath(QStringLiteral("9.hy3"))
                                           : writeFile(QStringLiteral("9.hy3"), row.file);
    m_route.SectionNumber = row.section;
    // A value that no row's section would produce, so an untouched field can be told from an
    // assigned one.
    m_route.CurrentStop = 77;
    const FareLoadResult result = m_route.loadFareFile(path);
    EXPECT_EQ(result.outcome, row.outcome) << result.description.toStdString();
    EXPECT_EQ(m_route.StopCount, row.stopCount);
    EXPECT_EQ(m_route.CurrentStop, row.currentStop);
}

// A file that ends after its stop count, two bytes in the machine's own order. The array copies
// them, so it does not depend on the parameter's lifetime.
QByteArray countOnly(qint16 count)
{
    return QByteArray(reinterpret_cast<const char *>(&count), 2);
}

// The section must be below the stop count: 4 of 5 loads, 5 of 5 is too large, and so is 1 against
// -3. A single byte is half a count and fails before anything is assigned. The table holds 301
// stops; with 302 the load fails with the count at 301.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadFareFileOutcomes,
    ::testing::Values(
        LoadCase{"Loaded", FareFile::write(numberedStops(5)), 1, FareLoadOutcome::Loaded, 5, 0},
        LoadCase{"Missing", QByteArray(), 1, FareLoadOutcome::Missing, 0, 77},
        LoadCase{"Empty", countOnly(0), 1, FareLoadOutcome::Empty, 0, 77},
        LoadCase{"SectionBeforeTheLastStopLoads", FareFile::write(numberedStops(5)), 4,
                 FareLoadOutcome::Loaded, 5, 3},
        LoadCase{"SectionAtTheLastStopIsTooLarge", FareFile::write(numberedStops(5)), 5,
                 FareLoadOutcome::SectionTooLarge, 5, 77},
        LoadCase{"NegativeCountIsTooLarge", countOnly(-3), 1, FareLoadOutcome::SectionTooLarge,
                 -3, 77},
        LoadCase{"TruncatedRecordFails", FareFile::write(numberedStops(4)).chopped(10), 2,
                 FareLoadOutcome::Failed, 4, 1},
        LoadCase{"NoCountFails", QByteArray("\x05", 1), 1, FareLoadOutcome::Failed, 0, 77},
        LoadCase{"AsManyAsTheTableHoldsLoads", FareFile::write(numberedStops(301)), 1,
                 FareLoadOutcome::Loaded, 301, 0},
        LoadCase{"MoreThanTheTableHoldsFails", FareFile::write(numberedStops(302)), 1,
                 FareLoadOutcome::Failed, 301, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoadFareFileTest, LoadedTableHoldsTheFileAndIsEmptyAfterIt)
{
    writeFile(QStringLiteral("12.hy3"), FareFile::write(numberedStops(30)));
    m_route.SectionNumber = 1;
    ASSERT_EQ(m_route.loadFareFile(QStringLiteral("%1/12.hy3").arg(m_dir.path())).outcome,
              FareLoadOutcome::Loaded);
    // The shorter second file shows that a load clears what the first left: stops 4 to 30 must not
    // survive from it.
    writeFile(QStringLiteral("3.hy3"), FareFile::write(numberedStops(3)));
    ASSERT_EQ(m_route.loadFareFile(m_dir.filePath(QStringLiteral("3.hy3"))).outcome,
              FareLoadOutcome::Loaded);
    const FareTable &table = m_route.fareTable();
    EXPECT_EQ(table.at(3).StopName, QStringLiteral("停留所3"));
    EXPECT_EQ(table.at(3).TicketNumber, 3);
    // 100 * 3 + 1; the last column below gives 100 * 3 + 150.
    EXPECT_EQ(table.at(3).fare(1), 301);
    EXPECT_EQ(table.at(3).fare(150), 450);
    EXPECT_EQ(table.at(4).StopName, QString());
    EXPECT_EQ(table.at(30).fare(7), 0);
}

TEST_F(LoadFareFileTest, TruncatedFileNamesTheStopAndLeavesTheTableAsItWas)
{
    m_route.SectionNumber = 1;
    ASSERT_EQ(m_route.loadFareFile(writeFile(QStringLiteral("1.hy3"),
                                             FareFile::write(numberedStops(2))))
                  .outcome,
              FareLoadOutcome::Loaded);
    // One missing byte falls in the last record, so the message names stop 6. Stop 3 was complete
    // in this file, yet stays empty in the table: the records read before the failure are not
    // stored.
    const FareLoadResult result = m_route.loadFareFile(
        writeFile(QStringLiteral("2.hy3"), FareFile::write(numberedStops(6)).chopped(1)));
    EXPECT_EQ(result.outcome, FareLoadOutcome::Failed);
    EXPECT_TRUE(result.description.contains(u"6 番目の停留所")) << result.description.toStdString();
    EXPECT_EQ(m_route.fareTable().at(1).StopName, QStringLiteral("停留所1"));
    EXPECT_EQ(m_route.fareTable().at(3).StopName, QString());
}

// Unlike a truncated file, one with too many records does change the table: the 301 that fit are
// stored before the 302nd is refused.
TEST_F(LoadFareFileTest, TooManyRecordsFailAfterFillingTheWholeTable)
{
    m_route.SectionNumber = 1;
    const FareLoadResult result = m_route.loadFareFile(
        writeFile(QStringLiteral("5.hy3"), FareFile::write(numberedStops(302))));
    EXPECT_EQ(result.outcome, FareLoadOutcome::Failed);
    EXPECT_EQ(result.description, QStringLiteral("インデックスが有効範囲にありません。"));
    EXPECT_EQ(m_route.fareTable().at(301).StopName, QStringLiteral("停留所301"));
    EXPECT_EQ(m_route.StopCount, FareTable::Size);
}

TEST_F(LoadFareFileTest, ZeroLengthNameIsAnEmptyStopName)
{
    auto stops = numberedStops(3);
    stops[1].name.clear();
    m_route.SectionNumber = 1;
    ASSERT_EQ(m_route.loadFareFile(writeFile(QStringLiteral("7.hy3"), FareFile::write(stops))).outcome,
              FareLoadOutcome::Loaded);
    EXPECT_EQ(m_route.fareTable().at(2).StopName, QString());
    EXPECT_EQ(m_route.fareTable().at(2).TicketNumber, 2);
    // The stop after the empty name still reads correctly, so a zero length takes up no name bytes
    // and shifts nothing.
    EXPECT_EQ(m_route.fareTable().at(3).StopName, QStringLiteral("停留所3"));
}

// A missing folder counts as a failure with a message, whereas a missing file in an existing
// folder gives the outcome Missing.
TEST_F(LoadFareFileTest, MissingFolderFailsWithThePathText)
{
    m_route.SectionNumber = 1;
    const FareLoadResult result =
        m_route.loadFareFile(m_dir.filePath(QStringLiteral("nowhere/12.hy3")));
    EXPECT_EQ(result.outcome, FareLoadOutcome::Failed);
    EXPECT_EQ(result.description, QStringLiteral("パスが見つかりません。"));
}

TEST_F(LoadFareFileTest, FolderInPlaceOfTheFileFails)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("8.hy3")));
    m_route.SectionNumber = 1;
    EXPECT_EQ(m_route.loadFareFile(m_dir.filePath(QStringLiteral("8.hy3"))).outcome,
              FareLoadOutcome::Failed);
}

// Root reads a file whatever its mode, so the load runs in a child that has given root up.
// The child gives up itself when the load never returns.
FareLoadResult loadWithoutPrivileges(const QString &path)
{
    constexpr uid_t Nobody = 65534;
    int report[2];
    if (pipe(report) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        // A load that blocks is ended by SIGALRM. That closes the pipe, so the parent's read loop
        // ends, and the exit check below fails.
        alarm(10);
        // The groups go first and the user last, because after setuid the process may no longer
        // change its groups. A child that is not root skips all three.
        if (geteuid() == 0
            && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(3);
        RouteData route;
        route.SectionNumber = 1;
        const FareLoadResult result = route.loadFareFile(path);
        // The outcome's number, one space, then the description. The parent splits at the first
        // space, so the description may contain spaces.
        const QByteArray text = QByteArray::number(static_cast<int>(result.outcome)) + ' '
            + result.description.toUtf8();
        const ssize_t written = write(report[1], text.data(), static_cast<size_t>(text.size()));
        // _exit skips the exit handlers and the flushing of buffers inherited from the test
        // process, which the parent still owns.
        _exit(written == text.size() ? 0 : 4);
    }
    // While the parent holds its own copy of the write end, read would never report the end of the
    // data.
    close(report[1]);
    QByteArray text;
    char buffer[256];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    // No space means that the child ended without a report; the status check above has then
    // already failed the test.
    const qsizetype space = text.indexOf(' ');
    if (space < 0)
        return {};
    return {static_cast<FareLoadOutcome>(text.left(space).toInt()),
            QString::fromUtf8(text.sliced(space + 1))};
}

enum class Obstacle { UnreadableFile, FolderWithoutSearchPermission, Fifo, Device };

struct ObstacleCase
{
    const char *name;
    Obstacle obstacle;
    QString description;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the row.
void PrintTo(const ObstacleCase &row, std::ostream *out)
{
    *out << row.name;
}

class FareFileObstacles : public LoadFareFileTest, public ::testing::WithParamInterface<ObstacleCase>
{
protected:
    void TearDown() override
    {
        // Without the search permission the temporary directory could not be emptied and removed.
        // In the rows that make no such folder the call just fails, and its result is ignored.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString place(Obstacle obstacle)
    {
        // A temporary directory is open to its owner alone. The child, running as another user,
        // must be able to pass through it, or each row inside it would fail here instead of at its
        // own obstacle.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ExeGroup | QFile::ExeOther);
        const QByteArray stops = FareFile::write(numberedStops(5));
        switch (obstacle) {
        case Obstacle::UnreadableFile: {
            const QString path = writeFile(QStringLiteral("9.hy3"), stops);
            QFile::setPermissions(path, {});
            return path;
        }
        case Obstacle::FolderWithoutSearchPermission: {
            EXPECT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("locked")));
            const QString path = writeFile(QStringLiteral("locked/9.hy3"), stops);
            // Taken away only after the file is written, since writing needs the search permission
            // too. Others may list the folder but not reach the file in it.
            QFile::setPermissions(m_dir.filePath(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
            return path;
        }
        case Obstacle::Fifo: {
            const QString path = m_dir.filePath(QStringLiteral("9.hy3"));
            // Nothing opens the FIFO for writing, so a plain blocking open for reading would hang
            // until the child's alarm.
            EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            return path;
        }
        case Obstacle::Device:
            // Reading it gives no bytes, so the load has to refuse it for what it is and not for
            // its content.
            return QStringLiteral("/dev/null");
        }
        return {};
    }
};

TEST_P(FareFileObstacles, FailWithThePlatformsText)
{
    const FareLoadResult result = loadWithoutPrivileges(place(GetParam().obstacle));
    EXPECT_EQ(result.outcome, FareLoadOutcome::Failed);
    EXPECT_EQ(result.description, GetParam().description) << result.description.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, FareFileObstacles,
    ::testing::Values(
        ObstacleCase{"UnreadableFile", Obstacle::UnreadableFile, QStringLiteral("書き込みできません。")},
        ObstacleCase{"FolderWithoutSearchPermission", Obstacle::FolderWithoutSearchPermission,
                     QStringLiteral("書き込みできません。")},
        ObstacleCase{"FifoThatNeverEnds", Obstacle::Fifo, QStringLiteral("パス名が無効です。")},
        ObstacleCase{"Device", Obstacle::Device, QStringLiteral("パス名が無効です。")}),
    [](const auto &info) { return std::string(info.param.name); });

// Positions run from 1 to 301 and columns from 1 to 152. Column 1 is the name and takes only text;
// two columns precede the fares, so column 152 is fare 150. A value of the wrong type is refused
// just like a position out of range.
TEST(FareTable, SetStopFieldRefusesPositionsAndColumnsOutsideTheTable)
{
    FareTable table;
    EXPECT_TRUE(table.setStopField(301, 152, qint16(5)));
    EXPECT_EQ(table.at(301).fare(150), 5);
    EXPECT_TRUE(table.setStopField(301, 1, QStringLiteral("終点")));
    EXPECT_EQ(table.at(301).StopName, QStringLiteral("終点"));
    EXPECT_FALSE(table.setStopField(0, 1, QStringLiteral("x")));
    EXPECT_FALSE(table.setStopField(302, 1, QStringLiteral("x")));
    EXPECT_FALSE(table.setStopField(1, 0, qint16(1)));
    EXPECT_FALSE(table.setStopField(1, 153, qint16(1)));
    EXPECT_FALSE(table.setStopField(1, 2, QStringLiteral("x")));
    EXPECT_FALSE(table.setStopField(1, 1, qint16(1)));
    table.clear();
    EXPECT_EQ(table.at(301).fare(150), 0);
}

struct FileNameCase
{
    const char *name;
    QString routeNumber;
    QString fileName;
};

class routeFileName : public ::testing::TestWithParam<FileNameCase>
{
};

// The leading ASCII digits are read as a number and the rest is dropped: "012B" gives "12", and a
// text with no leading digit gives "0". The route number itself keeps its zeros.
TEST_P(routeFileName, IsTheNumericValueOfTheRouteText)
{
    RouteData route;
    route.RouteNumber = GetParam().routeNumber;
    EXPECT_EQ(route.routeFileName(), GetParam().fileName);
    EXPECT_EQ(route.RouteNumber, GetParam().routeNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, routeFileName,
    ::testing::Values(FileNameCase{"LeadingZeros", QStringLiteral("00012"), QStringLiteral("12")},
                      FileNameCase{"Empty", QString(), QStringLiteral("0")},
                      FileNameCase{"AllZeros", QStringLiteral("000"), QStringLiteral("0")},
                      FileNameCase{"Plain", QStringLiteral("305"), QStringLiteral("305")},
                      FileNameCase{"NotStartingWithADigit", QStringLiteral("A12"), QStringLiteral("0")},
                      FileNameCase{"DigitsThenOther", QStringLiteral("012B"), QStringLiteral("12")},
                      FileNameCase{"FullWidthDigitIsNotADigit", QStringLiteral("１２"),
                                   QStringLiteral("0")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
