/*
 * Carries out the two hy3 subcommands, which turn a fare file into CSV and back. Each reads its
 * command line, loads the input within a size limit and leaves the conversion to hy3ToCsv or
 * csvToHy3. toCsv hands the text back in its result, while fromCsv writes a file itself and
 * returns an empty result.
 */
#include "tools/hy3_command.h"

#include "fare/fare_file_format.h"
#include "fare/fare_table.h"
#include "platform/file_replacement.h"
#include "platform/input_file.h"
#include "tools/command_line.h"
#include "tools/csv_to_hy3.h"
#include "tools/hy3_to_csv.h"
#include "tools/tool_dispatch.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace Hy3Command {

namespace {

// The most the simulator reads of a fare file: the count and as many records as its table
// holds, each with the longest name.
constexpr qint64 MaxFareFileBytes = FareFile::CountSize + FareTable::Size * FareFile::MaxRecordSize;
// Far more than a route's table as text takes: a bound, not a format's limit.
constexpr qint64 MaxCsvBytes = 64 * 1024 * 1024;

ToolResult toCsv(const QStringList &arguments)
{
    CommandLine line(Commands[0], u"FILE.hy3"_s, QCoreApplication::translate("CommandLine", "the fare file to print"));
    // A result here means that the command line has already settled the matter, so no file is
    // touched.
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    QString error;
    const std::optional<QByteArray> bytes = readInputFile(
        line.argument(), MaxFareFileBytes,
        QCoreApplication::translate("Hy3Command", "%1 bytes, the most a fare file can hold (%2 stops of at most %3 bytes)")
            .arg(MaxFareFileBytes)
            .arg(FareTable::Size)
            .arg(FareFile::MaxRecordSize),
        &error);
    if (!bytes)
        return ToolResult::failure(error);
    return hy3ToCsv(*bytes);
}

ToolResult fromCsv(const QStringList &arguments)
{
    CommandLine line(Commands[1], u"FILE.csv"_s, QCoreApplication::translate("CommandLine", "the CSV to read (stop,name,ticket,f1,...)"));
    line.addOption({{u"o"_s}, u"FILE.hy3"_s, QCoreApplication::translate("CommandLine", "the fare file to write"), true});
    line.addOption({{u"encoding"_s}, u"utf-8|cp932"_s, QCoreApplication::translate("CommandLine", "how the CSV is encoded (utf-8 unless given)")});
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    const QString encodingName = line.value(u"encoding"_s).value_or(u"utf-8"_s);
    // Compared exactly, so "UTF-8" in capitals is refused too.
    if (encodingName != u"utf-8" && encodingName != u"cp932")
        return line.misuse(QCoreApplication::translate("Hy3Command", "unknown encoding \"%1\"; it must be utf-8 or cp932")
                               .arg(encodingName));
    const CsvEncoding encoding = encodingName == u"cp932" ? CsvEncoding::Cp932 : CsvEncoding::Utf8;
    const QString input = line.argument();
    // The dereference relies on line.read having ended the command when -o is absent. An empty
    // value can still get this far, hence the next check.
    const QString output = *line.value(u"o"_s);
    if (output.isEmpty())
        return line.misuse(line.needs(u"o"_s));

    QString error;
    const std::optional<QByteArray> csv
        = readInputFile(input, MaxCsvBytes, QStringLiteral("64 MiB"), &error);
    if (!csv)
        return ToolResult::failure(error);
    // The whole conversion is done in memory before the output is touched, so a CSV with an error
    // leaves an existing fare file as it was.
    const ToolResult converted = csvToHy3(*csv, encoding);
    if (!converted.ok())
        return converted;

    if (const QString failure = replaceFile(output, converted.output); !failure.isEmpty())
        return ToolResult::failure(failure);
    return {};
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    // The pairing goes by position in Commands: reordering that array in the header without
    // changing this line would run the wrong action.
    const ToolAction actions[] = {{Commands[0], toCsv}, {Commands[1], fromCsv}};
    return runAction(u"hy3", actions, arguments);
}

} // namespace Hy3Command
