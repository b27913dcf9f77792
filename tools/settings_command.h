#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "settings to-json FILE.in4" and "settings from-json FILE.json -o FILE.in4": the settings file
// as JSON and back, byte for byte. Unlike the simulator the tool takes no short file.
namespace SettingsCommand {

inline constexpr ToolCommand Commands[] = {
    {u"settings to-json", u"FILE.in4", QT_TRANSLATE_NOOP("ToolCommand", "print a settings file as one JSON object")},
    {u"settings from-json", u"FILE.json -o FILE.in4", QT_TRANSLATE_NOOP("ToolCommand", "write a settings file from a JSON object of that form")},
};

// The arguments after "settings".
ToolResult run(const QStringList &arguments);

} // namespace SettingsCommand
