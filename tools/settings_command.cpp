#include "tools/settings_command.h"

#include "settings_file/settings_file_codec.h"
#include "text/cp932_codec.h"
#include "tools/hex_bytes.h"
#include "tools/input_file.h"
#include "platform/file_replacement.h"
#include "tools/settings_json.h"

#include <optional>

namespace SettingsCommand {

namespace {

// Beyond the longest file the layout allows: every string 65535 bytes.
constexpr qint64 MaxSettingsBytes = 2 * 1024 * 1024;
// Far more than that file as JSON takes: a bound, not a format's limit.
constexpr qint64 MaxJsonBytes = 16 * 1024 * 1024;

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

ToolResult toJson(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(arguments.isEmpty() ? QStringLiteral("to-json needs FILE.in4")
                                              : QStringLiteral("to-json takes one file"));
    const QString &path = arguments.front();
    QString error;
    const std::optional<QByteArray> bytes =
        readInputFile(path, MaxSettingsBytes, QStringLiteral("2 MiB"), &error);
    if (!bytes)
        return ToolResult::failure(error);
    const SettingsFileCodec::Decoded decoded = SettingsFileCodec().decode(*bytes);
    if (!decoded.complete())
        return ToolResult::failure(path + QStringLiteral(": the file ends inside %1 after %2 bytes")
                                              .arg(decoded.shortAt)
                                              .arg(bytes->size()));
    if (decoded.extraBytes > 0)
        return ToolResult::failure(path + QStringLiteral(": %1 bytes follow DigitCellSettings")
                                              .arg(decoded.extraBytes));
    if (!decoded.undecodableAt.isEmpty())
        return ToolResult::failure(path + u": " + decoded.undecodableAt
                                   + u" is not code page 932 text");
    if (const SettingsFileCodec::Recoded &recoded = decoded.recoded; !recoded.field.isEmpty())
        return ToolResult::failure(
            path
            + QStringLiteral(": %1 has %2 as %3, which is written as %4, so its JSON would not"
                             " give the file back")
                  .arg(recoded.field, Cp932Codec::describeCharacter(recoded.character.unicode()),
                       hexBytes(recoded.read), hexBytes(recoded.written)));
    ToolResult result;
    result.output = SettingsJson::toJson(decoded.records);
    return result;
}

ToolResult fromJson(const QStringList &arguments)
{
    if (arguments.size() != 3 || arguments.at(1) != u"-o")
        return usageError(QStringLiteral("from-json needs FILE.json -o FILE.in4"));
    const QString &path = arguments.front();
    QString error;
    const std::optional<QByteArray> json =
        readInputFile(path, MaxJsonBytes, QStringLiteral("16 MiB"), &error);
    if (!json)
        return ToolResult::failure(error);
    const SettingsJson::Parsed parsed = SettingsJson::fromJson(*json);
    if (!parsed.error.isEmpty())
        return ToolResult::failure(path + u": " + parsed.error);
    const SettingsFileCodec::Encoded encoded =
        SettingsFileCodec().encode(parsed.records, SettingsFileCodec::Unencodable::Refuse);
    if (!encoded.problem.isEmpty())
        return ToolResult::failure(path + u": " + encoded.problem);
    const QString written = replaceFile(arguments.at(2), encoded.bytes);
    if (!written.isEmpty())
        return ToolResult::failure(written);
    return {};
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("settings needs to-json or from-json"));
    if (arguments.front() == u"to-json")
        return toJson(arguments.mid(1));
    if (arguments.front() == u"from-json")
        return fromJson(arguments.mid(1));
    return usageError(u"unknown settings command \"" + arguments.front() + u'"');
}

} // namespace SettingsCommand
