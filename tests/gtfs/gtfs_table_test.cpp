/*
 * Checks GtfsTable, which reads a CSV file in pieces and hands out its rows one at a time, against
 * a plain reader that decodes and parses the whole file first. Both fill a TableRead, so rows,
 * column numbers and the final message can be compared. The cases place quotes, line ends and
 * multi-byte characters on the borders between pieces, and put several faults in one file to fix
 * which one is reported. Further tests use devices that deliver one byte at a time or fail, and
 * rows around the length limit.
 */
#include "gtfs/gtfs_table.h"

#include "text/csv_format.h"

#include <QBuffer>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What a reader of the table saw: each row's place and fields, the columns of the header, and
// the message at the end.
struct TableRead
{
    std::vector<std::pair<QString, QStringList>> rows;
    QHash<QString, int> columns;
    QString error;
};

// More than the fields of any row in these cases, so what lies past the end of a short row is
// compared too: it must read as empty.
constexpr int FieldsCompared = 12;

// The table read whole, the way the feed was read before it was read row by row: the file
// decoded (its byte order mark dropped), then taken apart (a second one dropped), then its header
// checked, then the rows handed over.
TableRead readWhole(const QByteArray &bytes, const QStringList &required, int refusedRow)
{
    TableRead read;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Checked before parsing, so a bad byte anywhere in the file outranks a CSV fault, even one
    // that stands earlier.
    if (decoder.hasError()) {
        read.error = u"t.txt: not valid UTF-8"_s;
        return read;
    }
    Csv::Parsed parsed = Csv::parse(text, Csv::BlanksAroundQuotes::Ignored, Csv::LeadingBom::Skipped);
    if (!parsed.error.isEmpty()) {
        read.error = u"t.txt: "_s + parsed.error;
        return read;
    }
    if (!parsed.rows.empty()) {
        // insert() overwrites, so a repeated name ends with its last position: for "a,a,b" column
        // a is 1.
        for (int i = 0; i < parsed.rows.front().fields.size(); ++i)
            read.columns.insert(parsed.rows.front().fields.at(i).trimmed(), i);
        // With the header gone, refusedRow counts data rows from 0.
        parsed.rows.erase(parsed.rows.begin());
    }
    // Reached after the whole text has parsed, so a CSV fault on a late line outranks a missing
    // column; a missing column in turn outranks a refused row.
    for (const QString &name : required) {
        if (!read.columns.contains(name)) {
            read.error = u"t.txt has no column "_s + name;
            return read;
        }
    }
    for (const Csv::Row &row : parsed.rows) {
        // -1 never equals the count, so it means that no row is refused. The refused row is not
        // recorded itself.
        if (static_cast<int>(read.rows.size()) == refusedRow) {
            read.error = u"refused"_s;
            return read;
        }
        QStringList fields;
        for (int column = 0; column < FieldsCompared; ++column)
            fields.append(column < row.fields.size() ? row.fields.at(column).trimmed() : QString());
        read.rows.emplace_back(u"t.txt line "_s + QString::number(row.line), fields);
    }
    return read;
}

TableRead readStreamed(std::unique_ptr<QIODevice> device, const QStringList &required, int refusedRow,
                       const QStringList &columns = {})
{
    TableRead read;
    GtfsTable table(u"t.txt"_s, std::move(device), required);
    // Columns are looked up before the first next(): the header has to be available as soon as the
    // table is made.
    for (const QString &name : columns)
        read.columns.insert(name, table.column(name));
    while (table.next()) {
        if (static_cast<int>(read.rows.size()) == refusedRow) {
            // The loop goes on after a refusal and leaves it to next() to end it, because a fault
            // further on in the text must still be found and outranks the refusal. The count does
            // not grow here, so a further row would be refused as well.
            table.refuse(u"refused"_s);
            continue;
        }
        QStringList fields;
        for (int column = 0; column < FieldsCompared; ++column)
            fields.append(table.field(column));
        // column() gives -1 for a name the header lacks, and field() must answer that with an
        // empty text, so a caller can read an optional column without a check.
        EXPECT_TRUE(table.field(-1).isEmpty());
        read.rows.emplace_back(table.where(), fields);
    }
    // The reason for the end of the rows comes from finish(), since next() returns false for a
    // fault as well as for the end of the file.
    if (table.finish(&read.error))
        read.error.clear();
    return read;
}

std::unique_ptr<QIODevice> bufferOf(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    // The data must be set before open(): QBuffer ignores setData() on an open buffer.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// Rows "p,qq…" up to one that ends the text at length, so what follows starts there.
QByteArray paddedTo(QByteArray text, qsizetype length)
{
    // A row is 63 bytes: "p,", 60 letters and the line end. Rows are added while more than two of
    // them would fit, then one line of "r" fills the rest, so the text is exactly length bytes and
    // ends in a line end. The length must be greater than the size of the text given.
    const QByteArray row = "p," + QByteArray(60, 'q') + '\n';
    while (length - text.size() > 2 * row.size())
        text += row;
    return text + QByteArray(length - text.size() - 1, 'r') + '\n';
}

// Taken from the table so that the border cases move with its limits. The expected messages do
// not: line numbers such as 33291 and the 1048576 of the long row message are written out and must
// be adapted when either limit changes.
constexpr qsizetype Piece = GtfsTable::PieceBytes;
constexpr qsizetype MaxRow = GtfsTable::MaxRowCharacters;

struct TableCase
{
    const char *name;
    QByteArray bytes;
    QStringList required;
    int refusedRow = -1; // the reader refuses this row
    const char *error;   // what finish() says; empty when the table is read
};

void PrintTo(const TableCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsTableReading : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(GtfsTableReading, SeesWhatTheWholeFileGives)
{
    const TableCase &row = GetParam();
    const TableRead whole = readWhole(row.bytes, row.required, row.refusedRow);
    // Besides the names of the header, a column called "none" is asked for, which must come back
    // as -1. When the whole reader stops before the header, "none" is the one name asked for.
    const TableRead streamed = readStreamed(bufferOf(row.bytes), row.required, row.refusedRow,
                                            whole.columns.keys() + QStringList{u"none"_s});
    EXPECT_EQ(streamed.error.toStdString(), row.error);
    // Both readers are held to the written message, so a mistake they share does not pass as
    // agreement.
    EXPECT_EQ(whole.error.toStdString(), row.error);
    for (auto it = streamed.columns.cbegin(); it != streamed.columns.cend(); ++it)
        EXPECT_EQ(it.value(), whole.columns.value(it.key(), -1)) << it.key().toStdString();
    if (!whole.error.isEmpty())
        return; // the rows before a fault are not compared: the whole reader never handed them over
    // Fatal, because the loop below indexes both lists by the length of one.
    ASSERT_EQ(streamed.rows.size(), whole.rows.size());
    for (size_t i = 0; i < whole.rows.size(); ++i) {
        EXPECT_EQ(streamed.rows[i].first.toStdString(), whole.rows[i].first.toStdString());
        EXPECT_EQ(streamed.rows[i].second, whole.rows[i].second) << whole.rows[i].first.toStdString();
    }
}

const QByteArray Bom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Cases, GtfsTableReading,
    ::testing::Values(
        TableCase{"LineEndsBlankLinesAndNoFinalEnd", "a,b\r\n1,2\n\n\r\n3,4", {u"a"_s}, -1, ""},
        TableCase{"BomTwiceAndBlanksTrimmed", Bom + Bom + "a ,\t b\n \xE3\x80\x80x\xE3\x80\x80 , y \n", {u"a"_s, u"b"_s}, -1, ""},
        TableCase{"QuotedFields", "a,b,c\n\"1,\"\"one\"\"\" , \"line\r\nbreak\",\"\"\n\"\",x,\"y\"", {}, -1, ""},
        TableCase{"TrailingCommaAndShortRows", "a,b,c\n1,\n2\n,,,\n", {}, -1, ""},
        TableCase{"DuplicateColumnTakesTheLast", "a,a,b\n1,2,3\n", {u"a"_s}, -1, ""},
        TableCase{"EmptyFile", "", {}, -1, ""},
        TableCase{"EmptyFileLacksColumns", "", {u"a"_s}, -1, "t.txt has no column a"},
        TableCase{"OnlyBom", Bom, {u"a"_s}, -1, "t.txt has no column a"},
        TableCase{"MissingColumn", "a,b\n1,2\n", {u"a"_s, u"c"_s}, -1, "t.txt has no column c"},
        TableCase{"StrayQuote", "a\nx\"y\n", {}, -1, "t.txt: line 2: a double quote inside a field that is not quoted"},
        TableCase{"BareCarriageReturn", "a,b\n1\r2\n", {}, -1, "t.txt: line 2: a carriage return that does not end a line"},
        TableCase{"AfterClosingQuote", "a\n\"x\" y\n", {}, -1, "t.txt: line 2: a character after the closing double quote"},
        TableCase{"UnclosedQuoteSaysWhereItOpened", "a\n\n\"x\ny\nz", {}, -1, "t.txt: line 3: a quoted field has no closing double quote"},
        TableCase{"NotCsvBeatsMissingColumn", "a\n1\n\"2\" 3\n", {u"c"_s}, -1, "t.txt: line 3: a character after the closing double quote"},
        TableCase{"NotUtf8BeatsNotCsv", "a\n\"1\" 2\n\xC3\x28\n", {}, -1, "t.txt: not valid UTF-8"},
        TableCase{"SurrogateIsNotUtf8", "a\n\xED\xA0\x80\n", {}, -1, "t.txt: not valid UTF-8"},
        TableCase{"RefusedRow", "a\n1\n2\n3\n", {}, 1, "refused"},
        TableCase{"NotCsvAfterARefusedRowBeatsIt", "a\n1\n2\n3\"\n", {}, 1, "t.txt: line 4: a double quote inside a field that is not quoted"},
        // The file comes in pieces: what spans two of them reads as if it came whole.
        TableCase{"QuotedLineBreaksAcrossPieces", paddedTo("a,b\n", Piece - 5) + "\"x\"\"\n\r\n\"\"y\",\"z\"\n1,2\n", {}, -1, ""},
        TableCase{"CharacterAcrossPieces", paddedTo("a,b\n", Piece - 2) + "\xE8\xBB\x8A,\xF0\xA0\xAE\xB7\n", {}, -1, ""},
        TableCase{"CrLfAcrossPieces", paddedTo("a,b\n", Piece - 4) + "1,2\r\n3,4\r\n", {}, -1, ""},
        TableCase{"BlanksBeforeQuoteAcrossPieces", paddedTo("a,b\n", Piece - 2) + "1,  \"2\"  \n", {}, -1, ""},
        TableCase{"RowsOverManyPieces", paddedTo(paddedTo("a,b\n", Piece + 7) + "\"" + QByteArray(MaxRow - 10, ',') + "\",x\n", 3 * Piece + 1), {}, -1, ""},
        TableCase{"NotCsvInALaterPieceNamesItsLine", paddedTo("a\n", 2 * Piece + 3) + "1\n2\"\n", {}, -1, "t.txt: line 33291: a double quote inside a field that is not quoted"},
        TableCase{"NotUtf8InALaterPieceBeatsNotCsvInAnEarlierOne", "a\n\"1\" 2\n" + paddedTo("", 2 * Piece) + "\xFF\n", {}, -1, "t.txt: not valid UTF-8"},
        TableCase{"StrayQuoteBeforeManyPieces", "a\n1\"2\n" + paddedTo("", 3 * Piece), {}, -1, "t.txt: line 2: a double quote inside a field that is not quoted"},
        TableCase{"NotCsvInALaterPieceBeatsARefusedRow", paddedTo("a\n", 2 * Piece) + "\"1\"2\n", {}, 0, "t.txt: line 33290: a character after the closing double quote"}),
    [](const auto &info) { return std::string(info.param.name); });

// A file that comes a byte at a time, as an archive member may.
class TrickleDevice : public QIODevice
{
public:
    explicit TrickleDevice(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        // Unbuffered, so a read reaches readData() directly instead of passing through QIODevice's
        // own buffer.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // For a sequential device bytesAvailable() counts just what is buffered, which is nothing
    // here, so atEnd() is true from the start. The table must go by what its reads return.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // 0 marks the end of the data; a failure would be -1, as in FailingDevice.
        if (m_at == m_bytes.size() || maxSize == 0)
            return 0;
        *data = m_bytes.at(m_at++);
        return 1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// Publishers' tools write one byte order mark, some a second: either way the first column keeps
// its name and its values.
TEST(GtfsTableByteOrderMarks, LeaveTheFirstColumnItsNameAndValue)
{
    for (const int marks : {0, 1, 2}) {
        const QByteArray bytes = Bom.repeated(marks) + "stop_id,stop_name\nS1,駅前\n";
        // With the trickling device the three bytes of a mark arrive in separate reads, so the
        // mark must be recognized across them.
        for (const bool trickle : {false, true}) {
            std::unique_ptr<QIODevice> device;
            if (trickle)
                device = std::make_unique<TrickleDevice>(bytes);
            else
                device = bufferOf(bytes);
            // stop_id is required, so a mark left in front of the name would make finish() fail as
            // well as the lookup.
            GtfsTable table(u"stops.txt"_s, std::move(device), {u"stop_id"_s});
            EXPECT_EQ(table.column(u"stop_id"_s), 0) << marks << " marks, trickle " << trickle;
            ASSERT_TRUE(table.next()) << marks << " marks, trickle " << trickle;
            EXPECT_EQ(table.field(0), u"S1"_s);
            EXPECT_EQ(table.field(1), u"駅前"_s);
            QString error;
            EXPECT_TRUE(table.finish(&error)) << error.toStdString();
        }
    }
}

struct LongRowCase
{
    const char *name;
    QByteArray bytes;
    // Holds just the rows handed over before a fault, so it also shows where the reading stopped.
    std::vector<qsizetype> firstFieldSizes; // of the rows read
    const char *error;
};

void PrintTo(const LongRowCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsTableLongRow : public ::testing::TestWithParam<LongRowCase>
{
};

TEST_P(GtfsTableLongRow, IsReadUpToTheBound)
{
    const LongRowCase &row = GetParam();
    GtfsTable table(u"t.txt"_s, bufferOf(row.bytes), {});
    std::vector<qsizetype> sizes;
    while (table.next())
        sizes.push_back(table.view(0).size());
    QString error;
    // The result is not needed: the message alone tells success from failure, and it is compared
    // next.
    table.finish(&error);
    EXPECT_EQ(error.toStdString(), row.error);
    EXPECT_EQ(sizes, row.firstFieldSizes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GtfsTableLongRow,
    ::testing::Values(
        LongRowCase{"AtTheBound", "a\n" + QByteArray(MaxRow, 'x') + "\nb\n", {MaxRow, 1}, ""},
        LongRowCase{"QuotedAtTheBound", "a\n\"" + QByteArray(MaxRow - 2, 'x') + "\"\r\n", {MaxRow - 2}, ""},
        LongRowCase{"CharactersNotBytes", "a\n" + QByteArray(MaxRow / 2, 'x') + QString(MaxRow / 2, u'車').toUtf8() + "\n", {MaxRow}, ""},
        LongRowCase{"PastTheBound", "a\n" + QByteArray(MaxRow + 1, 'x') + "\nb\n", {}, "t.txt: line 2: a row longer than 1048576 characters"},
        LongRowCase{"PastTheBoundInALaterField", "a,b\n\n1\n" + QByteArray(MaxRow, 'x') + ",y\n", {1}, "t.txt: line 4: a row longer than 1048576 characters"},
        // Not held whole until the end of the file.
        LongRowCase{"QuoteNeverClosed", "a\n1\n\"x\n" + QByteArray(3 * Piece, '\n'), {1}, "t.txt: line 3: a row longer than 1048576 characters"}),
    [](const auto &info) { return std::string(info.param.name); });

// A file whose reading fails after some pieces, as a damaged archive does.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, m_bytes.size() - m_at);
        if (count == 0) {
            // The text has to be set before -1 is returned, as it is what the table passes on from
            // finish(), with no file name put in front.
            setErrorString(u"cannot read t.txt in feed.zip: CRC error"_s);
            return -1;
        }
        std::copy_n(m_bytes.constData() + m_at, count, data);
        // The good bytes are delivered first, so the table has already seen their faults by the
        // time the failure comes.
        m_at += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
};

TEST(GtfsTableFailedRead, BeatsWhatTheTextHolds)
{
    const QByteArray notCsvNorUtf8 = "a\n\"1\" 2\n" + paddedTo("", Piece) + "\xFF\n";
    // -1 refuses nothing; 0 would refuse the first row if one were handed over. Neither may change
    // the message.
    for (const int refusedRow : {-1, 0}) {
        const TableRead read = readStreamed(std::make_unique<FailingDevice>(notCsvNorUtf8), {u"c"_s}, refusedRow);
        EXPECT_EQ(read.error.toStdString(), "cannot read t.txt in feed.zip: CRC error");
    }
}

} // namespace
