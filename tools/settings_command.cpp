/*
 * Converts a settings file to JSON and back, with the decoded records as the form between the two.
 * toJson reads and decodes the bytes, and refuses a file that is short, has bytes left over or
 * would not come back the same. fromJson parses the JSON, encodes the records and then replaces
 * the target file. The first step that fails ends the command, before anything is printed or
 * written.
 */
#include "tools/settings_command.h"

#include "platform/file_replacement.h"
#include "platform/input_file.h"
#include "settings_file/settings_file_codec.h"
#include "text/cp932_codec.h"
#include "tools/command_line.h"
#include "tools/hex_bytes.h"
#include "tools/settings_json.h"
#include "tools/tool_dispatch.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace SettingsCommand {

namespace {

// Beyond the longest file the layout allows: every string 65535 bytes.
constexpr qint64 MaxSettingsBytes = 2 * 1024 * 1024;
// Far more than that file as JSON takes: a bound, not a format's limit.
constexpr qint64 MaxJsonBytes = 16 * 1024 * 1024;

ToolResult toJson(const QStringList &arguments)
{
    // The places in Commands matter: 0 is to-json and 1 is from-json, here, in fromJson and in
    // run. Reordering the table would pair each action with the other's name and usage.
    CommandLine line(Commands[0], u"FILE.in4"_s, QCoreApplication::translate("CommandLine", "the settings file to print"));
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    const QString &path = line.argument();
    QString error;
    const std::optional<QByteArray> bytes =
        readInputFile(path, MaxSettingsBytes, QStringLiteral("2 MiB"), &error);
    if (!bytes)
        return ToolResult::failure(error);
    const SettingsFileCodec::Decoded decoded = SettingsFileCodec().decode(*bytes);
    // The checks go from layout to text: a short file first, then bytes left over, then text that
    // cannot be decoded, and last text that decodes but is encoded differently.
    if (!decoded.complete())
        return ToolResult::failure(path + QStringLiteral(": the file ends inside %1 after %2 bytes")
                                              .arg(decoded.shortAt)
                                              .arg(bytes->size()));
    if (decoded.extraBytes > 0)
        return ToolResult::failure(QCoreApplication::translate("SettingsCommand", "%1: %2 bytes follow DigitCellSettings").arg(path).arg(decoded.extraBytes));
    if (!decoded.undecodableAt.isEmpty())
        return ToolResult::failure(QCoreApplication::translate("SettingsCommand", "%1: %2 is not code page 932 text").arg(path, decoded.undecodableAt));
    // Code page 932 has more than one code for some characters. Such a character reads well, but
    // the JSON holds only the character, so encoding could not tell which code the file had.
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
    CommandLine line(Commands[1], u"FILE.json"_s, QCoreApplication::translate("CommandLine", "the JSON object to read, as to-json prints it"));
    line.addOption({{u"o"_s}, u"FILE.in4"_s, QCoreApplication::translate("CommandLine", "the settings file to write"), true});
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    const QString &path = line.argument();
    QString error;
    const std::optional<QByteArray> json =
        readInputFile(path, MaxJsonBytes, QStringLiteral("16 MiB"), &error);
    if (!json)
        return ToolResult::failure(error);
    const SettingsJson::Parsed parsed = SettingsJson::fromJson(*json);
    if (!parsed.error.isEmpty())
        return ToolResult::failure(path + u": " + parsed.error);
    // Refuse makes a character the code page lacks a problem to report, so the file is not written
    // with a changed text.
    const SettingsFileCodec::Encoded encoded =
        SettingsFileCodec().encode(parsed.records, SettingsFileCodec::Unencodable::Refuse);
    if (!encoded.problem.isEmpty())
        return ToolResult::failure(path + u": " + encoded.problem);
    // The value of -o is used without a test because the option is declared as required, and read
    // has ended the command if it is absent. Parsing and encoding are done by now, so bad JSON
    // leaves an existing target as it was.
    const QString written = replaceFile(*line.value(u"o"_s), encoded.bytes);
    if (!written.isEmpty())
        return ToolResult::failure(written);
    return {};
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    const ToolAction actions[] = {{Commands[0], toJson}, {Commands[1], fromJson}};
    return runAction(u"settings", actions, arguments);
}

} // namespace SettingsCommand
