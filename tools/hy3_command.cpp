#include "tools/hy3_command.h"

#include "fare/fare_file_format.h"
#include "fare/fare_table.h"
#include "tools/csv_to_hy3.h"
#include "tools/hy3_to_csv.h"
#include "tools/input_file.h"
#include "platform/file_replacement.h"

#include <optional>

namespace Hy3Command {

namespace {

// The most the simulator reads of a fare file: the count and as many records as its table
// holds, each with the longest name.
constexpr qint64 MaxFareFileBytes = FareFile::CountSize + FareTable::Size * FareFile::MaxRecordSize;
// Far more than a route's table as text takes: a bound, not a format's limit.
constexpr qint64 MaxCsvBytes = 64 * 1024 * 1024;

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

ToolResult toCsv(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(arguments.isEmpty() ? QStringLiteral("to-csv needs FILE.hy3")
                                              : QStringLiteral("to-csv takes one file"));
    QString error;
    const std::optional<QByteArray> bytes = readInputFile(
        arguments.front(), MaxFareFileBytes,
        QString::number(MaxFareFileBytes) + u" bytes, the most a fare file can hold ("
            + QString::number(FareTable::Size) + u" stops of at most "
            + QString::number(FareFile::MaxRecordSize) + u" bytes)",
        &error);
    if (!bytes)
        return ToolResult::failure(error);
    return hy3ToCsv(*bytes);
}

ToolResult fromCsv(const QStringList &arguments)
{
    QString input;
    QString output;
    std::optional<CsvEncoding> encoding;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"-o" || argument == u"--encoding") {
            if (i + 1 == arguments.size())
                return usageError(argument + u" needs a value");
            const QString &value = arguments.at(++i);
            if (argument == u"-o") {
                if (!output.isEmpty())
                    return usageError(QStringLiteral("-o is given twice"));
                output = value;
            } else {
                if (encoding)
                    return usageError(QStringLiteral("--encoding is given twice"));
                if (value == u"utf-8")
                    encoding = CsvEncoding::Utf8;
                else if (value == u"cp932")
                    encoding = CsvEncoding::Cp932;
                else
                    return usageError(u"unknown encoding \"" + value
                                      + u"\"; it must be utf-8 or cp932");
            }
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return usageError(u"unknown option \"" + argument + u'"');
        } else if (input.isEmpty()) {
            input = argument;
        } else {
            return usageError(QStringLiteral("from-csv takes one input file"));
        }
    }
    if (input.isEmpty())
        return usageError(QStringLiteral("from-csv needs FILE.csv"));
    if (output.isEmpty())
        return usageError(QStringLiteral("from-csv needs -o FILE.hy3"));

    QString error;
    const std::optional<QByteArray> csv
        = readInputFile(input, MaxCsvBytes, QStringLiteral("64 MiB"), &error);
    if (!csv)
        return ToolResult::failure(error);
    const ToolResult converted = csvToHy3(*csv, encoding.value_or(CsvEncoding::Utf8));
    if (!converted.ok())
        return converted;

    if (const QString failure = replaceFile(output, converted.output); !failure.isEmpty())
        return ToolResult::failure(failure);
    return {};
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("hy3 needs to-csv or from-csv"));
    const QString &action = arguments.front();
    if (action == u"to-csv")
        return toCsv(arguments.mid(1));
    if (action == u"from-csv")
        return fromCsv(arguments.mid(1));
    return usageError(u"hy3 has no action \"" + action + u'"');
}

} // namespace Hy3Command
