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
    {{u"stop-name"_s}, u"NAME"_s, u"the stop's name printed on the ticket"_s, false},
    {{u"date"_s}, u"TEXT"_s, u"the date printed on it"_s, false},
    {{u"time"_s}, u"TEXT"_s, u"the time printed on it"_s, false},
    {{u"route"_s}, u"N"_s, u"the route's number"_s, false},
    {{u"ticket"_s}, u"N"_s, u"the ticket number"_s, false},
    {{u"stop"_s}, u"N"_s, u"the stop's position"_s, false},
    {{u"company"_s}, u"I"_s, u"the company's index in the plug-in (-1 unless given)"_s, false},
    {{u"o"_s}, u"FILE.png"_s, u"save the ticket as a picture"_s, false},
};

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
    for (const CommandLine::Option &option : ValueOptions)
        line.addOption(option);
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    const bool info = line.isSet(u"info"_s);
    QHash<QString, QString> values;
    for (const CommandLine::Option &option : ValueOptions) {
        if (const std::optional<QString> value = line.value(option.names.front()))
            values.insert(option.names.front(), *value);
    }
    if (info && !values.isEmpty())
        return line.misuse(u"--info takes no other option"_s);
    const QString &pluginPath = line.argument();

    const Cp932Codec codec;
    const Cp932Codec::Encoded path = codec.encode(pluginPath);
    if (!path.ok())
        return ToolResult::failure(pluginPath + u": the path holds " + path.failedCharDescription()
                                   + u", which code page 932 lacks");
    QString problem;
    const std::optional<TicketPlugin> plugin = TicketPluginHost::load(path.bytes, &problem);
    if (!plugin)
        return ToolResult::failure(pluginPath + u": not a ticket plug-in: " + problem);

    ToolResult result;
    if (info) {
        for (const QString &line : pluginPropertyLines(plugin->info))
            result.output += line.toUtf8() + '\n';
        return result;
    }

    for (const CommandLine::Option &option : ValueOptions) {
        const QString &name = option.names.front();
        if (name != u"company" && !values.contains(name))
            return line.misuse(line.needs(name));
    }
    const std::optional<qint64> route = number(values.value(QStringLiteral("route")),
                                               std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    const std::optional<qint64> ticket = number(values.value(QStringLiteral("ticket")), -32768, 32767);
    const std::optional<qint64> stop = number(values.value(QStringLiteral("stop")), -32768, 32767);
    const std::optional<qint64> company = number(values.value(QStringLiteral("company"), QStringLiteral("-1")),
                                                 -32768, 32767);
    if (!route)
        return line.misuse(QStringLiteral("--route takes a whole number of 32 bits"));
    if (!ticket || !stop || !company)
        return line.misuse(QStringLiteral("--ticket, --stop and --company take a whole number from -32768 to 32767"));
    QHash<QString, QByteArray> texts;
    for (const QString &option : {QStringLiteral("stop-name"), QStringLiteral("date"), QStringLiteral("time")}) {
        const Cp932Codec::Encoded encoded = codec.encode(values.value(option));
        if (!encoded.ok())
            return ToolResult::failure(CommandLine::typed(option) + u" holds " + encoded.failedCharDescription()
                                       + u", which code page 932 lacks");
        texts.insert(option, encoded.bytes);
    }

    QImage picture(plugin->info.PreviewWidth, plugin->info.PreviewHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString refused = TicketPluginHost().drawTicket(
        path.bytes, picture, texts.value(QStringLiteral("stop-name")), texts.value(QStringLiteral("date")),
        texts.value(QStringLiteral("time")), static_cast<qint32>(*route), static_cast<qint16>(*ticket),
        static_cast<qint16>(*stop), static_cast<qint16>(*company));
    if (!refused.isEmpty())
        return ToolResult::failure(pluginPath + u": the ticket is not drawn: " + refused);
    const QString written = writePicture(values.value(QStringLiteral("o")), picture);
    if (!written.isEmpty())
        return ToolResult::failure(written);
    return result;
}

} // namespace TicketCommand
