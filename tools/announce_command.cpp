#include "tools/announce_command.h"

#include "announce/announcement_file.h"
#include "tools/input_file.h"

#include <optional>

namespace AnnounceCommand {

namespace {

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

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
        json += u"  {\"Text\": " + jsonString(entry.Text) + u", \"AdvanceFlag\": "
            + QString::number(entry.AdvanceFlag) + u", \"SoundFlag\": "
            + QString::number(entry.SoundFlag) + u'}' + (i + 1 < entries.size() ? u",\n" : u"\n");
    }
    return (json + u"]\n").toUtf8();
}

ToolResult toJson(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(arguments.isEmpty() ? QStringLiteral("to-json needs FILEtp.csv")
                                              : QStringLiteral("to-json takes one file"));
    const QString &path = arguments.front();
    QString error;
    const std::optional<QByteArray> bytes
        = readInputFile(path, AnnouncementFile::MaxBytes, QStringLiteral("4 MiB"), &error);
    if (!bytes)
        return ToolResult::failure(error);
    const AnnouncementFileRead read = readAnnouncementFile(*bytes);
    if (!read.ok())
        return ToolResult::failure(path + u": " + read.error);
    ToolResult result;
    result.output = toJson(read.entries);
    return result;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("announce needs to-json"));
    const QString &action = arguments.front();
    if (action == u"to-json")
        return toJson(arguments.mid(1));
    return usageError(u"announce has no action \"" + action + u'"');
}

} // namespace AnnounceCommand
