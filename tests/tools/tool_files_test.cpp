/*
 * Checks how the tool treats the files it reads and writes, whatever the subcommand. The base
 * fixture prepares a small route in a temporary folder, and two parameterised fixtures build on
 * it: one runs the writing subcommands against an output that fails, is a FIFO or already exists,
 * the other offers inputs that must be refused. Placeholders in the argument lists are filled in
 * just before a run, since the folder is not known when the cases are listed. The remaining tests
 * cover a symbolic link as output and inputs of exactly the largest size.
 */
#include "fare_records.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A run of the tool that may write no byte into any file, as on a full disk.
ToolRun runWithoutRoomToWrite(const QStringList &arguments)
{
    QProcess process;
    // The modifier runs in the child between fork and exec, so the limit binds the tool and not
    // the test process. Pipes are not subject to RLIMIT_FSIZE, so the error text still arrives.
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
    });
    process.start(QStringLiteral(UNARIO_TOOL_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    // Writing past the limit raises SIGXFSZ, which ends a process by default. A normal exit
    // therefore shows that the tool survived the signal and could report the error itself.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Returns the file type bits along with the permissions, and 0 if the path cannot be examined.
// stat follows symbolic links, so for a link this is the mode of its target.
mode_t modeOf(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

class ToolFiles : public ::testing::Test
{
protected:
    // Stores the same kind of route twice, as a fare file for render and as CSV for hy3 from-csv,
    // so that each writer case finds a valid input.
    void SetUp() override
    {
        writeFile(u"12.hy3"_s,
                  FareFile::write({stop(u"始発", 1, {170}), stop(u"終点", 2, {190})}));
        writeFile(u"route.csv"_s, "stop,name,ticket,f1\n1,始発,1,170\n2,終点,2,190\n");
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A sparse file of that size, as cheap to make as it is large.
    QString sizedFile(const QString &name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Growing a file by resize leaves a hole that reads as zeros and takes up hardly any disk
        // space.
        EXPECT_TRUE(file.resize(size));
        return path;
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Hidden files are included so that a temporary file left beside the output is noticed, even
    // if its name starts with a dot.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Nobody opens the other end, so a tool that simply opened the FIFO would wait for a partner
    // instead of failing.
    QString makeFifo(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        return path;
    }

    // The arguments with "DIR", "CSV" and "OUT" replaced by the folder, its CSV and output.
    QStringList arguments(const QStringList &pattern, const QString &output) const
    {
        // Replaces whole arguments only, so a placeholder inside a longer argument stays as it is.
        QStringList filled;
        for (const QString &argument : pattern) {
            if (argument == u"DIR")
                filled.append(m_dir.path());
            else if (argument == u"CSV")
                filled.append(m_dir.filePath(u"route.csv"_s));
            else if (argument == u"OUT")
                filled.append(output);
            else
                filled.append(argument);
        }
        return filled;
    }

    // Callers choose how much of the line is fixed. A start that ends in a newline pins the whole
    // message, because exactly one newline is allowed; a shorter one leaves the system's reason
    // open.
    static void expectOneErrorLine(const ToolRun &result, const QByteArray &start)
    {
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.standardError.startsWith(start)) << result.standardError.toStdString();
        EXPECT_EQ(result.standardError.count('\n'), 1) << result.standardError.toStdString();
        EXPECT_TRUE(result.standardOutput.isEmpty());
    }

    QTemporaryDir m_dir;
};

struct WriterCase
{
    const char *name;
    QStringList arguments;
};

void PrintTo(const WriterCase &row, std::ostream *out)
{
    *out << row.name;
}

class ToolOutputs : public ToolFiles, public ::testing::WithParamInterface<WriterCase>
{
};

TEST_P(ToolOutputs, FailedWriteExitsWith2AndLeavesTheOldFile)
{
    // Written by the test process, which has no limit, so an old file is in place before the tool
    // fails.
    const QString output = writeFile(u"old.out"_s, "the old file");
    // Taken after the old file exists, so an equal list later means that nothing was added and
    // nothing removed.
    const QStringList before = entries();
    const ToolRun result = runWithoutRoomToWrite(arguments(GetParam().arguments, output));
    expectOneErrorLine(result, "error: cannot write " + QFile::encodeName(output) + ": ");
    // An output opened directly for writing would already have been emptied by the time the write
    // failed.
    EXPECT_EQ(readFile(output), QByteArray("the old file"));
    EXPECT_EQ(entries(), before);
}

TEST_P(ToolOutputs, TargetThatIsNoRegularFileIsLeftAsItIs)
{
    const QString output = makeFifo(u"fifo.out"_s);
    const ToolRun result = runUnarioTool(arguments(GetParam().arguments, output));
    expectOneErrorLine(result, "error: cannot write " + QFile::encodeName(output)
                                   + ": it is not a regular file\n");
    // A tool that renamed a finished file over the path would have turned the FIFO into a regular
    // file.
    EXPECT_TRUE(S_ISFIFO(modeOf(output)));
}

TEST_P(ToolOutputs, ReplaceTheOldFileAndKeepItsPermissions)
{
    const QString output = writeFile(u"old.out"_s, "the old file");
    // With the common umask 022 a new file gets 0644, so 0640 shows whether the permissions were
    // carried over.
    ASSERT_EQ(chmod(QFile::encodeName(output).constData(), 0640), 0);
    const QStringList before = entries();
    const ToolRun result = runUnarioTool(arguments(GetParam().arguments, output));
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_NE(readFile(output), QByteArray("the old file"));
    // Compares the type as well as the permissions, so the result has to be a regular file.
    EXPECT_EQ(modeOf(output), S_IFREG | 0640);
    EXPECT_EQ(entries(), before);
}

// A subcommand that writes a file through -o gets all three checks above from one row here. The
// row's name becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Subcommands, ToolOutputs,
    ::testing::Values(
        WriterCase{"Hy3FromCsv", {u"hy3"_s, u"from-csv"_s, u"CSV"_s, u"-o"_s, u"OUT"_s}},
        WriterCase{"Digit", {u"digit"_s, u"120"_s, u"-o"_s, u"OUT"_s}},
        WriterCase{"Strip", {u"strip"_s, u"駅前"_s, u"-o"_s, u"OUT"_s}},
        WriterCase{"Render", {u"render"_s, u"--fare-folder"_s, u"DIR"_s, u"--route"_s, u"12"_s,
                              u"--section"_s, u"1"_s, u"-o"_s, u"OUT"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ToolFiles, OutputThroughALinkReplacesTheFileItNamesAndKeepsTheLink)
{
    const QString target = writeFile(u"12.png"_s, "the old file");
    const QString link = m_dir.filePath(u"link.png"_s);
    ASSERT_TRUE(QFile::link(target, link));
    const ToolRun result = runUnarioTool({u"digit"_s, u"5"_s, u"-o"_s, link});
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    // Replacing the path as given would have put a regular file where the link was.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    // The old text does not load as an image, so a picture here proves that the new content
    // reached the target.
    EXPECT_FALSE(QImage(target).isNull());
}

// Names the kinds of input instead of their paths, because the files can be made only once the
// fixture's folder exists.
enum class Input { Fifo, Device, CsvOver64MiB, FareFileOverItsLargest };

struct InputCase
{
    const char *name;
    Input input;
    QStringList arguments;  // "IN" is the input, "OUT" an output beside it
    QByteArray error;       // what follows "error: cannot read IN: "
};

void PrintTo(const InputCase &row, std::ostream *out)
{
    *out << row.name;
}

class ToolInputs : public ToolFiles, public ::testing::WithParamInterface<InputCase>
{
protected:
    // Creates the input and returns its path; the device already exists and is just named. The
    // switch has no default, which lets the compiler warn when a new kind is not handled.
    QString place(Input input)
    {
        switch (input) {
        case Input::Fifo:
            return makeFifo(u"input"_s);
        case Input::Device:
            return u"/dev/zero"_s;
        case Input::CsvOver64MiB:
            // One byte over the limit: 67108864 + 1.
            return sizedFile(u"huge.csv"_s, 64 * 1024 * 1024 + 1);
        case Input::FareFileOverItsLargest:
            // The limit is 2 + 301 * 65839 = 19817541 bytes, the number in the expected message,
            // and the file is one byte larger. A change to the record layout has to be followed
            // here and in that message.
            return sizedFile(u"huge.hy3"_s, 2 + 301 * 65839 + 1);
        }
        return {};
    }
};

TEST_P(ToolInputs, ThatAreNoRegularFileOrTooLargeAreRefused)
{
    const QString input = place(GetParam().input);
    const QString output = m_dir.filePath(u"out.hy3"_s);
    QStringList filled;
    for (const QString &argument : GetParam().arguments)
        filled.append(argument == u"IN" ? input : argument == u"OUT" ? output : argument);
    const ToolRun result = runUnarioTool(filled);
    // The device never reaches an end of file, so getting this answer at all means that it was not
    // read to the end.
    expectOneErrorLine(result,
                       "error: cannot read " + QFile::encodeName(input) + ": " + GetParam().error);
    EXPECT_FALSE(QFile::exists(output));
}

// Both directions of the hy3 command are listed because each opens its own kind of input. The
// to-csv rows have no output file, as that command prints its result.
INSTANTIATE_TEST_SUITE_P(
    Files, ToolInputs,
    ::testing::Values(
        InputCase{"ToCsvOfAFifo", Input::Fifo, {u"hy3"_s, u"to-csv"_s, u"IN"_s},
                  "it is not a regular file\n"},
        InputCase{"ToCsvOfADevice", Input::Device, {u"hy3"_s, u"to-csv"_s, u"IN"_s},
                  "it is not a regular file\n"},
        InputCase{"FromCsvOfAFifo", Input::Fifo,
                  {u"hy3"_s, u"from-csv"_s, u"IN"_s, u"-o"_s, u"OUT"_s},
                  "it is not a regular file\n"},
        InputCase{"FromCsvOfADevice", Input::Device,
                  {u"hy3"_s, u"from-csv"_s, u"IN"_s, u"-o"_s, u"OUT"_s},
                  "it is not a regular file\n"},
        InputCase{"CsvOver64MiB", Input::CsvOver64MiB,
                  {u"hy3"_s, u"from-csv"_s, u"IN"_s, u"-o"_s, u"OUT"_s},
                  "it is larger than 64 MiB"},
        InputCase{"FareFileOverTheLargestTheSimulatorReads", Input::FareFileOverItsLargest,
                  {u"hy3"_s, u"to-csv"_s, u"IN"_s}, "it is larger than 19817541 bytes"}),
    [](const auto &info) { return std::string(info.param.name); });

// The counterpart of the two size refusals above: the same limits without the extra byte must be
// accepted, so a comparison that is off by one fails in one test or the other.
TEST_F(ToolFiles, InputsOfTheLargestSizeAreRead)
{
    // All zeros: a count of 0 and nothing after it that matters.
    const QString fareFile = sizedFile(u"full.hy3"_s, 2 + 301 * 65839);
    const ToolRun fare = runUnarioTool({u"hy3"_s, u"to-csv"_s, fareFile});
    EXPECT_EQ(fare.exitCode, 0) << fare.standardError.toStdString();
    // With no stops the header is still printed, and the comma after f1 shows that more fare
    // columns follow.
    EXPECT_TRUE(fare.standardOutput.startsWith("stop,name,ticket,f1,"));

    // A header and then empty lines.
    const QByteArray header = "stop,name,ticket\n";
    // The header has 17 bytes, so 67108847 newlines bring the file to exactly 64 MiB.
    const QString csv
        = writeFile(u"full.csv"_s, header + QByteArray(64 * 1024 * 1024 - header.size(), '\n'));
    const QString output = m_dir.filePath(u"0.hy3"_s);
    const ToolRun route = runUnarioTool({u"hy3"_s, u"from-csv"_s, csv, u"-o"_s, output});
    EXPECT_EQ(route.exitCode, 0) << route.standardError.toStdString();
    // Empty lines count as no stops, so the result equals a fare file written from an empty list.
    EXPECT_EQ(readFile(output), FareFile::write({}));
}

} // namespace
