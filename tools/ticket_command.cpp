#include "tools/ticket_command.h"

#include "resource_library/ticket_plugin.h"
#include "resource_library/ticket_plugin_host.h"
#include "settings/plugin_property_lines.h"
#include "text/cp932_codec.h"
#include "tools/picture_file.h"

#include <QHash>

#include <limits>
#include <optional>

namespace TicketCommand {

namespace {

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

const QStringList ValueOptions{
    QStringLiteral("--stop-name"), QStringLiteral("--date"), QStringLiteral("--time"),
    QStringLiteral("--route"), QStringLiteral("--ticket"), QStringLiteral("--stop"),
    QStringLiteral("--company"), QStringLiteral("-o"),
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
    QString pluginPath;
    bool info = false;
    QHash<QString, QString> values;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--info") {
            info = true;
        } else if (ValueOptions.contains(argument)) {
            if (i + 1 == arguments.size())
                return usageError(argument + u" needs a value");
            if (values.contains(argument))
                return usageError(argument + u" is given twice");
            values.insert(argument, arguments.at(++i));
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return usageError(u"unknown option \"" + argument + u'"');
        } else if (!pluginPath.isEmpty()) {
            return usageError(QStringLiteral("ticket takes one PLUGIN.4SP"));
        } else {
            pluginPath = argument;
        }
    }
    if (pluginPath.isEmpty())
        return usageError(QStringLiteral("no PLUGIN.4SP given"));
    if (info && !values.isEmpty())
        return usageError(QStringLiteral("--info takes no other option"));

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

    for (const QString &needed : ValueOptions) {
        if (needed != u"--company" && !values.contains(needed))
            return usageError(needed + u" is missing");
    }
    const std::optional<qint64> route = number(values.value(QStringLiteral("--route")),
                                               std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    const std::optional<qint64> ticket = number(values.value(QStringLiteral("--ticket")), -32768, 32767);
    const std::optional<qint64> stop = number(values.value(QStringLiteral("--stop")), -32768, 32767);
    const std::optional<qint64> company = number(values.value(QStringLiteral("--company"), QStringLiteral("-1")),
                                                 -32768, 32767);
    if (!route)
        return usageError(QStringLiteral("--route takes a whole number of 32 bits"));
    if (!ticket || !stop || !company)
        return usageError(QStringLiteral("--ticket, --stop and --company take a whole number from -32768 to 32767"));
    QHash<QString, QByteArray> texts;
    for (const QString &option : {QStringLiteral("--stop-name"), QStringLiteral("--date"), QStringLiteral("--time")}) {
        const Cp932Codec::Encoded encoded = codec.encode(values.value(option));
        if (!encoded.ok())
            return ToolResult::failure(option + u" holds " + encoded.failedCharDescription()
                                       + u", which code page 932 lacks");
        texts.insert(option, encoded.bytes);
    }

    QImage picture(plugin->info.PreviewWidth, plugin->info.PreviewHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString refused = TicketPluginHost().drawTicket(
        path.bytes, picture, texts.value(QStringLiteral("--stop-name")), texts.value(QStringLiteral("--date")),
        texts.value(QStringLiteral("--time")), static_cast<qint32>(*route), static_cast<qint16>(*ticket),
        static_cast<qint16>(*stop), static_cast<qint16>(*company));
    if (!refused.isEmpty())
        return ToolResult::failure(pluginPath + u": the ticket is not drawn: " + refused);
    const QString written = writePicture(values.value(QStringLiteral("-o")), picture);
    if (!written.isEmpty())
        return ToolResult::failure(written);
    return result;
}

} // namespace TicketCommand
