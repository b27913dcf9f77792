/*
 * Has a plug-in draw one ticket and saves it as a picture, or prints the plug-in's properties.
 * run() reads the options, loads the plug-in and stops there for --info. Otherwise it checks that
 * the needed options are present, then their ranges, then encodes the texts, and only after that
 * lets TicketPluginHost draw and writePicture() save. The first problem ends the run with its own
 * ToolResult, so a bad value leaves no picture behind. ValueOptions feeds the registering, the
 * collecting and the check for missing options alike.
 */
#include "tools/ticket_command.h"

#include "resource_library/ticket_plugin.h"
#include "resource_library/ticket_plugin_host.h"
#include "settings/plugin_property_lines.h"
#include "text/cp932_codec.h"
#include "tools/command_line.h"
#include "tools/picture_file.h"

#include <QHash>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace TicketCommand {

namespace {

// What the ticket takes, and what a ticket needs unless --info asks for the properties.
const CommandLine::Option ValueOptions[] = {
    {{u"stop-name"_s}, u"NAME"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "the stop's name printed on the ticket")), false},
    {{u"date"_s}, u"TEXT"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "the date printed on it")), false},
    {{u"time"_s}, u"TEXT"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "the time printed on it")), false},
    {{u"route"_s}, u"N"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "the route's number")), false},
    {{u"ticket"_s}, u"N"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "the ticket number")), false},
    {{u"stop"_s}, u"N"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "the stop's position")), false},
    {{u"company"_s}, u"I"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "the company's index in the plug-in (-1 unless given)")), false},
    {{u"o"_s}, u"FILE.png"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "save the ticket as a picture")), false},
};

// Gives nothing for text that is no whole decimal number, empty text included, and for values
// outside the two limits, which themselves are allowed. Reading 64 bits first lets a value too big
// for its field be compared instead of wrapped: 32768 against -32768 to 32767 is refused.
std::optional<qint64> number(const QString &text, qint64 lowest, qint64 highest)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    CommandLine line(Command, u"PLUGIN.4SP"_s, QCoreApplication::translate("CommandLine", "the ticket plug-in"));
    line.addOption({{u"info"_s}, {}, QCoreApplication::translate("CommandLine", "print the plug-in's properties instead")});
    for (CommandLine::Option option : ValueOptions) {
        // The table holds the English source texts, since it is filled before main() can install a
        // translator. They are translated here, on the loop's own copy, as the table is const.
        option.description = QCoreApplication::translate("CommandLine", option.description.toUtf8().constData());
        line.addOption(option);
    }
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    const bool info = line.isSet(u"info"_s);
    // Options that were not given get no key, so contains() below can tell a missing option.
    QHash<QString, QString> values;
    for (const CommandLine::Option &option : ValueOptions) {
        if (const std::optional<QString> value = line.value(option.names.front()))
            values.insert(option.names.front(), *value);
    }
    if (info && !values.isEmpty())
        return line.misuse(QCoreApplication::translate("TicketCommand", "--info takes no other option"));
    const QString &pluginPath = line.argument();

    const Cp932Codec codec;
    const Cp932Codec::Encoded path = codec.encode(pluginPath);
    // The plug-in is loaded by the path's code page 932 bytes, so a path that cannot be written in
    // them stops here.
    if (!path.ok())
        return ToolResult::failure(QCoreApplication::translate("TicketCommand", "%1: the path holds %2, which code page 932 lacks")
                                       .arg(pluginPath, path.failedCharDescription()));
    QString problem;
    const std::optional<TicketPlugin> plugin = TicketPluginHost::load(path.bytes, &problem);
    if (!plugin)
        return ToolResult::failure(QCoreApplication::translate("TicketCommand", "%1: not a ticket plug-in: %2").arg(pluginPath, problem));

    ToolResult result;
    // Leaves before the check for missing options, so --info needs nothing but the plug-in. The
    // loop's "line" is a property line and hides the command line of that name.
    if (info) {
        for (const QString &line : pluginPropertyLines(plugin->info))
            result.output += line.toUtf8() + '\n';
        return result;
    }

    // Table order decides which missing option is named: with --date alone, the error is about
    // --stop-name. Passing this loop also means that there is a file name for writePicture().
    for (const CommandLine::Option &option : ValueOptions) {
        const QString &name = option.names.front();
        if (name != u"company" && !values.contains(name))
            return line.misuse(line.needs(name));
    }
    const std::optional<qint64> route = number(values.value(QStringLiteral("route")),
                                               std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    const std::optional<qint64> ticket = number(values.value(QStringLiteral("ticket")), -32768, 32767);
    const std::optional<qint64> stop = number(values.value(QStringLiteral("stop")), -32768, 32767);
    // The default goes through the same check as a typed value, so a missing --company becomes -1
    // and not an error.
    const std::optional<qint64> company = number(values.value(QStringLiteral("company"), QStringLiteral("-1")),
                                                 -32768, 32767);
    if (!route)
        return line.misuse(QCoreApplication::translate("TicketCommand", "--route takes a whole number of 32 bits"));
    if (!ticket || !stop || !company)
        return line.misuse(QCoreApplication::translate("TicketCommand", "--ticket, --stop and --company take a whole number from -32768 to 32767"));
    QHash<QString, QByteArray> texts;
    for (const QString &option : {QStringLiteral("stop-name"), QStringLiteral("date"), QStringLiteral("time")}) {
        const Cp932Codec::Encoded encoded = codec.encode(values.value(option));
        if (!encoded.ok())
            return ToolResult::failure(QCoreApplication::translate("TicketCommand", "%1 holds %2, which code page 932 lacks")
                                           .arg(CommandLine::typed(option), encoded.failedCharDescription()));
        texts.insert(option, encoded.bytes);
    }

    // The plug-in's preview size sets the picture's size. A new QImage has undefined pixels, so
    // without the fill whatever the drawing leaves untouched would be garbage.
    QImage picture(plugin->info.PreviewWidth, plugin->info.PreviewHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // An empty text means the ticket was drawn, anything else is the reason it was not. The
    // narrowing casts lose nothing, because number() has held each value to its type's range.
    const QString refused = TicketPluginHost().drawTicket(
        path.bytes, picture, texts.value(QStringLiteral("stop-name")), texts.value(QStringLiteral("date")),
        texts.value(QStringLiteral("time")), static_cast<qint32>(*route), static_cast<qint16>(*ticket),
        static_cast<qint16>(*stop), static_cast<qint16>(*company));
    if (!refused.isEmpty())
        return ToolResult::failure(QCoreApplication::translate("TicketCommand", "%1: the ticket is not drawn: %2").arg(pluginPath, refused));
    const QString written = writePicture(values.value(QStringLiteral("o")), picture);
    if (!written.isEmpty())
        return ToolResult::failure(written);
    return result;
}

} // namespace TicketCommand
