#include "tools/hy3_command.h"

#include "tools/csv_to_hy3.h"
#include "tools/hy3_to_csv.h"
#include "tools/output_file.h"

#include <QFile>

#include <optional>

namespace Hy3Command {

namespace {

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"cannot read " + path + u": " + file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = u"cannot read " + path + u": " + file.errorString();
        return std::nullopt;
    }
    return bytes;
}

ToolResult toCsv(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(arguments.isEmpty() ? QStringLiteral("to-csv needs FILE.hy3")
                                              : QStringLiteral("to-csv takes one file"));
    QString error;
    const std::optional<QByteArray> bytes = readFile(arguments.front(), &error);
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
    const std::optional<QByteArray> csv = readFile(input, &error);
    if (!csv)
        return ToolResult::failure(error);
    const ToolResult converted = csvToHy3(*csv, encoding.value_or(CsvEncoding::Utf8));
    if (!converted.ok())
        return converted;

    if (const QString failure = writeOutputFile(output, converted.output); !failure.isEmpty())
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
