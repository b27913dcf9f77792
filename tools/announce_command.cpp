/*
 * Prints an announcement file as a JSON array. The toJson that takes arguments reads the command
 * line, the file and its entries in turn and returns at the first step that does not succeed; the
 * other toJson turns the entries into text.
 */
#include "tools/announce_command.h"

#include "announce/announcement_file.h"
#include "platform/input_file.h"
#include "tools/command_line.h"
#include "tools/tool_dispatch.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace AnnounceCommand {

namespace {

QString jsonString(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': quoted += u"\\\""; break;
        case u'\\': quoted += u"\\\\"; break;
        case u'\b': quoted += u"\\b"; break;
        case u'\f': quoted += u"\\f"; break;
        case u'\n': quoted += u"\\n"; break;
        case u'\r': quoted += u"\\r"; break;
        case u'\t': quoted += u"\\t"; break;
        default:
            if (c.unicode() < 0x20)
                quoted += u"\\u" + QString::number(c.unicode(), 16).rightJustified(4, u'0');
            else
                quoted += c;
        }
    }
    return quoted + u'"';
}

// Written by hand rather than through QJsonObject, which would sort the keys: the objects
// keep the order of the file's fields.
QByteArray toJson(const std::vector<AnnouncementEntry> &entries)
{
    QString json = QStringLiteral("[\n");
    for (size_t i = 0; i < entries.size(); ++i) {
        const AnnouncementEntry &entry = entries[i];
        // JSON forbids a comma after the last element, so that one gets a line end alone. With no
        // entries the output is an empty array.
        json += u"  {\"Text\": " + jsonString(entry.Text) + u", \"AdvanceFlag\": "
            + QString::number(entry.AdvanceFlag) + u", \"SoundFlag\": "
            + QString::number(entry.SoundFlag) + u'}' + (i + 1 < entries.size() ? u",\n" : u"\n");
    }
    return (json + u"]\n").toUtf8();
}

ToolResult toJson(const QStringList &arguments)
{
    CommandLine line(Commands[0], u"FILEtp.csv"_s, QCoreApplication::translate("CommandLine", "the announcement file to print"));
    // A result here is the help text or a misuse message, and ends the command; no result means
    // that the arguments are good.
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    const QString &path = line.argument();
    QString error;
    const std::optional<QByteArray> bytes
        = readInputFile(path, AnnouncementFile::MaxBytes, QStringLiteral("4 MiB"), &error);
    if (!bytes)
        return ToolResult::failure(error);
    const AnnouncementFileRead read = readAnnouncementFile(*bytes);
    // The reader sees only bytes, so the path is put before its message here.
    if (!read.ok())
        return ToolResult::failure(path + u": " + read.error);
    ToolResult result;
    result.output = toJson(read.entries);
    return result;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    // The name toJson is overloaded; the action takes the one with a list of arguments.
    const ToolAction actions[] = {{Commands[0], toJson}};
    return runAction(u"announce", actions, arguments);
}

} // namespace AnnounceCommand
