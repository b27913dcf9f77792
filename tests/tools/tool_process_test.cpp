/*
 * Tests the tool from outside, as a process with arguments, files, output streams and an exit
 * code. The fixture writes input into a temporary folder, runs the tool and reads back what it
 * wrote; expected fare files are built in memory with FareFile::write and compared byte for byte.
 * Conversions between fare files and CSV come first, then refusals and warnings, then a table of
 * misuses with the usage each must show, and last help and version.
 */
#include "fare_records.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/tool_run.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ToolProcess : public ::testing::Test
{
protected:
    static ToolRun run(const QStringList &arguments) { return runUnarioTool(arguments); }

    // The QFile closes as it goes out of scope, which flushes the bytes before the caller passes
    // the path to the tool.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // Opened without text mode, so line endings reach the comparison unchanged.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The shape shared by refusals: exit code 2, nothing on standard output, and exactly one line.
    // A single newline that is also the last character rules out both a second line and an
    // unterminated one.
    static void expectOneErrorLine(const ToolRun &result)
    {
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.standardError.startsWith("error: "))
            << result.standardError.toStdString();
        EXPECT_TRUE(result.standardError.endsWith('\n'));
        EXPECT_EQ(result.standardError.count('\n'), 1) << result.standardError.toStdString();
        EXPECT_TRUE(result.standardOutput.isEmpty());
    }

    QTemporaryDir m_dir;
};

// The header that to-csv writes: three fixed columns and f1 to f150, 153 in all, ended by a bare
// LF.
QByteArray header()
{
    QByteArray line = "stop,name,ticket";
    for (int k = 1; k <= 150; ++k)
        line += ",f" + QByteArray::number(k);
    return line + '\n';
}

// Fills a row up to its 150 fares: one given fare needs zeros(149), two need zeros(148).
QByteArray zeros(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += ",0";
    return text;
}

TEST_F(ToolProcess, ToCsvWritesUtf8WithLfAndNoBom)
{
    const QString path = writeFile(
        u"12.hy3"_s,
        FareFile::write({stop(u"港,緑町", 1, {170}), stop(u"\u3000本町", 2, {180, 170})}));
    const ToolRun result = run({u"hy3"_s, u"to-csv"_s, path});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.standardError.isEmpty()) << result.standardError.toStdString();
    // The first name is quoted for its comma, the second for the ideographic space it begins with.
    // Fares not given to stop() come out as 0.
    EXPECT_EQ(result.standardOutput,
              header() + "1,\"港,緑町\",1,170" + zeros(149) + "\n2,\"\u3000本町\",2,180,170"
                  + zeros(148) + '\n');
}

TEST_F(ToolProcess, FromCsvWritesTheFileAndToCsvReadsItBack)
{
    // The name holds a CR LF inside its quotes while the row ends in LF, so the test shows that a
    // line break within a field is neither taken for a row end nor normalised. The text is already
    // in the form to-csv writes, which is why the last check can demand equal bytes.
    const QByteArray csv = header() + "1,\"a\r\nb\",1,170" + zeros(149) + '\n';
    const QString input = writeFile(u"route.csv"_s, csv);
    const QString output = m_dir.filePath(u"305.hy3"_s);
    const ToolRun written = run({u"hy3"_s, u"from-csv"_s, input, u"-o"_s, output});
    EXPECT_EQ(written.exitCode, 0) << written.standardError.toStdString();
    EXPECT_TRUE(written.standardOutput.isEmpty());
    EXPECT_EQ(readFile(output), FareFile::write({stop(u"a\r\nb", 1, {170})}));
    EXPECT_EQ(run({u"hy3"_s, u"to-csv"_s, output}).standardOutput, csv);
}

TEST_F(ToolProcess, FromCsvReadsCodePage932WhenAsked)
{
    // The four escaped bytes are 本町 in code page 932. The header stops after ticket, so a file
    // without fare columns is accepted, and the result equals a stop written with no fares.
    const QString input = writeFile(u"route.csv"_s, "stop,name,ticket\n1,\x96\x7B\x92\xAC,1\n");
    const QString output = m_dir.filePath(u"1.hy3"_s);
    const ToolRun result
        = run({u"hy3"_s, u"from-csv"_s, u"--encoding"_s, u"cp932"_s, input, u"-o"_s, output});
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_EQ(readFile(output), FareFile::write({stop(u"本町", 1)}));
}

TEST_F(ToolProcess, RefusedFromCsvLeavesTheExistingFileAlone)
{
    const QString output = writeFile(u"12.hy3"_s, "the old file");
    const QString input = writeFile(u"route.csv"_s, "stop,name,ticket\n1,a,1\n2,b,x\n");
    const ToolRun result = run({u"hy3"_s, u"from-csv"_s, input, u"-o"_s, output});
    expectOneErrorLine(result);
    EXPECT_EQ(result.standardError,
              "error: stop 2 (line 3), column ticket: \"x\" is not an integer in -32768..32767\n");
    EXPECT_EQ(readFile(output), QByteArray("the old file"));
    // The listing also shows that the refused run left no additional visible file beside the two.
    // entryList sorts by name, so the expected names are in that order.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files),
              QStringList({u"12.hy3"_s, u"route.csv"_s}));
}

TEST_F(ToolProcess, BadInputIsOneErrorLine)
{
    // Cutting the last byte leaves the only stop incomplete, hence "stop 1 of 1".
    const QString truncated = writeFile(u"1.hy3"_s, FareFile::write({stop(u"本町", 1)}).chopped(1));
    const ToolRun result = run({u"hy3"_s, u"to-csv"_s, truncated});
    expectOneErrorLine(result);
    EXPECT_EQ(result.standardError, "error: the file ends inside stop 1 of 1\n");

    // For files that do not exist only the shape of the error is checked, not its wording.
    expectOneErrorLine(run({u"hy3"_s, u"to-csv"_s, m_dir.filePath(u"missing.hy3"_s)}));
    expectOneErrorLine(run({u"hy3"_s, u"from-csv"_s, m_dir.filePath(u"missing.csv"_s), u"-o"_s,
                            m_dir.filePath(u"out.hy3"_s)}));
}

TEST_F(ToolProcess, WarningsGoToStandardErrorAndTheRunSucceeds)
{
    // These name bytes are read as 髙 but draw a warning. The CSV is still written in full to
    // standard output and the exit code stays 0, so a caller can use the result and see the
    // warning apart from it.
    const QString path = writeFile(u"1.hy3"_s, FareFile::write({rawStop(hexBytes("ee e0"), 1)}));
    const ToolRun result = run({u"hy3"_s, u"to-csv"_s, path});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.standardError.startsWith("warning: stop 1: "))
        << result.standardError.toStdString();
    EXPECT_TRUE(result.standardOutput.startsWith(QByteArray(header() + "1,髙,1,")));
}

// Each misuse names the one command it was for, with that command's usage.
struct UsageCase
{
    const char *name;
    QStringList arguments;
    // The usage text that must end the error line, without the final newline.
    const char *usage;
};

void PrintTo(const UsageCase &row, std::ostream *os)
{
    *os << row.name;
}

// Inherits run and the error check from ToolProcess and adds the row behind GetParam.
class ToolUsage : public ToolProcess, public ::testing::WithParamInterface<UsageCase>
{
};

TEST_P(ToolUsage, IsOneErrorLineWithTheUsage)
{
    const ToolRun result = run(GetParam().arguments);
    expectOneErrorLine(result);
    // Only the end of the line is compared, so the reason given before "; usage: " is free to
    // vary.
    EXPECT_TRUE(result.standardError.endsWith(QByteArray(QByteArray("; usage: ") + GetParam().usage + '\n')))
        << result.standardError.toStdString();
}

// The usages narrow with how much of the command was recognised: Tool when the subcommand is
// missing or unknown, Hy3 when its action is, and ToCsv or FromCsv once the action is known. Hy3
// is the other two joined by " | ", so a change to either must be made there too.
constexpr const char *Tool = "unario-tool SUBCOMMAND [ARGUMENTS] (unario-tool --help lists them)";
constexpr const char *Hy3 = "unario-tool hy3 to-csv FILE.hy3 | unario-tool hy3 from-csv FILE.csv"
                            " -o FILE.hy3 [--encoding utf-8|cp932]";
constexpr const char *ToCsv = "unario-tool hy3 to-csv FILE.hy3";
constexpr const char *FromCsv = "unario-tool hy3 from-csv FILE.csv -o FILE.hy3 [--encoding utf-8|cp932]";

INSTANTIATE_TEST_SUITE_P(
    Arguments, ToolUsage,
    ::testing::Values(
        UsageCase{"None", {}, Tool}, UsageCase{"UnknownSubcommand", {u"fare"_s}, Tool},
        UsageCase{"UnknownToolOption", {u"--verbose"_s}, Tool},
        UsageCase{"Hy3Alone", {u"hy3"_s}, Hy3}, UsageCase{"UnknownAction", {u"hy3"_s, u"to-xml"_s}, Hy3},
        UsageCase{"ToCsvWithoutFile", {u"hy3"_s, u"to-csv"_s}, ToCsv},
        UsageCase{"ToCsvWithTwoFiles", {u"hy3"_s, u"to-csv"_s, u"a.hy3"_s, u"b.hy3"_s}, ToCsv},
        UsageCase{"ToCsvWithAnOption", {u"hy3"_s, u"to-csv"_s, u"a.hy3"_s, u"-o"_s, u"b.csv"_s}, ToCsv},
        UsageCase{"FromCsvWithoutOutput", {u"hy3"_s, u"from-csv"_s, u"a.csv"_s}, FromCsv},
        UsageCase{"FromCsvWithoutInput", {u"hy3"_s, u"from-csv"_s, u"-o"_s, u"a.hy3"_s}, FromCsv},
        UsageCase{"OutputWithoutValue", {u"hy3"_s, u"from-csv"_s, u"a.csv"_s, u"-o"_s}, FromCsv},
        UsageCase{"OutputGivenTwice",
                  {u"hy3"_s, u"from-csv"_s, u"a.csv"_s, u"-o"_s, u"a.hy3"_s, u"-o"_s, u"b.hy3"_s}, FromCsv},
        UsageCase{"UnknownEncoding",
                  {u"hy3"_s, u"from-csv"_s, u"a.csv"_s, u"-o"_s, u"a.hy3"_s, u"--encoding"_s,
                   u"euc-jp"_s}, FromCsv},
        UsageCase{"UnknownOption",
                  {u"hy3"_s, u"from-csv"_s, u"a.csv"_s, u"-o"_s, u"a.hy3"_s, u"-f"_s}, FromCsv}),
    [](const auto &info) { return std::string(info.param.name); });

// What a user of command-line tools tries first answers with a usage, whatever the rest.
TEST_F(ToolProcess, HelpIsAnsweredEverywhereWithExit0)
{
    // Help wins over other mistakes: the from-csv row has an unknown -f and no output file, yet
    // must exit with 0. The same -f without --help is refused in the UnknownOption row above.
    const QStringList asked[] = {
        {u"--help"_s}, {u"-h"_s}, {u"help"_s}, {u"hy3"_s, u"--help"_s}, {u"hy3"_s, u"-h"_s},
        {u"hy3"_s, u"to-csv"_s, u"--help"_s}, {u"hy3"_s, u"from-csv"_s, u"a.csv"_s, u"-f"_s, u"--help"_s},
        {u"gtfs"_s, u"list"_s, u"--help"_s}, {u"gtfs"_s, u"import"_s, u"--help"_s},
        {u"help"_s, u"gtfs"_s, u"import"_s}, {u"help"_s, u"strip"_s}, {u"say"_s, u"--help"_s},
    };
    for (const QStringList &arguments : asked) {
        const ToolRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.standardError.isEmpty()) << result.standardError.toStdString();
        EXPECT_TRUE(result.standardOutput.startsWith("usage: unario-tool "))
            << result.standardOutput.toStdString();
    }
    // The loop checks only the common start of the usage, so these two make sure that the help
    // belongs to the command asked about.
    EXPECT_TRUE(run({u"help"_s, u"strip"_s}).standardOutput.startsWith("usage: unario-tool strip TEXT "));
    EXPECT_TRUE(run({u"gtfs"_s, u"import"_s, u"-h"_s}).standardOutput.contains("\n  --ticket-by stop|zone|stage "));
}

TEST_F(ToolProcess, VersionIsTheBuildsVersion)
{
    const ToolRun result = run({u"--version"_s});
    EXPECT_EQ(result.exitCode, 0);
    // Accepts three dotted numbers, alone or followed by the whole suffix: +git, fourteen digits,
    // a dot and lower-case hexadecimal digits. A partial suffix does not match.
    EXPECT_TRUE(QRegularExpression(u"^unario-tool \\d+\\.\\d+\\.\\d+(\\+git\\d{14}\\.[0-9a-f]+)?\n$"_s)
                    .match(QString::fromUtf8(result.standardOutput))
                    .hasMatch())
        << result.standardOutput.toStdString();
}

} // namespace
