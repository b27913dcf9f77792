/*
 * Prints how the stop names of a fare file would be read, one line of text for each stop. The fare
 * file gives the names, an optional list gives readings, and StopReadingCheck puts them together
 * with the analyser's dictionary. Each input that cannot be used ends the command with its own
 * failure, so output is filled in only at the end.
 */
#include "tools/readings_command.h"

#include "announce/stop_reading_check.h"
#include "fare/route_data.h"
#include "tools/command_line.h"
#include "tools/readings_list.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ReadingsCommand {

ToolResult run(const QStringList &arguments)
{
    return run(arguments, MecabDictionary::installed());
}

ToolResult run(const QStringList &arguments, const MecabDictionary &analyserDictionary)
{
    CommandLine line(Command, u"FILE.hy3"_s,
                     QCoreApplication::translate("CommandLine", "the route's fare file, whose stop names are read"));
    line.addOption({{u"readings"_s}, u"FILE"_s,
                    QCoreApplication::translate("CommandLine", "the route's readings.csv, whose readings come first")});
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    const std::optional<QString> readingsFile = line.value(u"readings"_s);
    // Leaving the option out is fine, but an empty value is a misuse.
    if (readingsFile && readingsFile->isEmpty())
        return line.misuse(
            QCoreApplication::translate("ReadingsCommand", "%1 needs a file name").arg(CommandLine::typed(u"readings"_s)));

    RouteData route;
    const FareLoadResult loaded = route.loadFareFile(line.argument());
    // Other outcomes go on with the names that were loaded. A failure without a description is
    // reported as a missing file.
    if (loaded.outcome == FareLoadOutcome::Missing || loaded.outcome == FareLoadOutcome::Failed) {
        return ToolResult::failure(
            QCoreApplication::translate("ReadingsCommand", "cannot read the route file %1: %2")
                .arg(line.argument(), loaded.description.isEmpty()
                                          ? QCoreApplication::translate("ReadingsCommand", "no such file")
                                          : loaded.description));
    }
    // A list the voice would skip is an error here: the author is checking it.
    ToolResult result;
    ReadingDictionary readings;
    if (readingsFile) {
        QString problem;
        // Skipped lines become warnings in the result that is returned with the output.
        std::optional<ReadingDictionary> loaded = ReadingsList::load(*readingsFile, &result.warnings, &problem);
        if (!loaded)
            return ToolResult::failure(problem);
        readings = std::move(*loaded);
    }

    const StopReadingCheck check(route.stopNames(), readings, analyserDictionary);
    // The analyser is required even when a readings list was given.
    if (!check.hasAnalyser())
        return ToolResult::failure(analyserDictionary.missingMessage());
    QString text;
    int number = 0;
    for (const StopReadingCheck::Line &stop : check.lines()) {
        text += QString::number(++number) + u'\t' + stop.name + u'\t' + stop.kana + u'\t'
            + StopReadingCheck::sourceName(stop.source);
        // The fifth field is there only for a doubtful reading, so a line has four or five fields.
        if (const QString doubts = StopReadingCheck::doubts(stop.trace); !doubts.isEmpty())
            text += u"\t? " + doubts;
        text += u'\n';
    }
    result.output = text.toUtf8();
    return result;
}

} // namespace ReadingsCommand
