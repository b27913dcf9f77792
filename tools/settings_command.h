#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "settings to-json FILE.in4" and "settings from-json FILE.json -o FILE.in4": the settings file
// as JSON and back, byte for byte. Unlike the simulator the tool takes no short file.
namespace SettingsCommand {

constexpr QStringView Usage = u"unario-tool settings to-json FILE.in4 | unario-tool settings"
                              u" from-json FILE.json -o FILE.in4";

// The arguments after "settings".
ToolResult run(const QStringList &arguments);

} // namespace SettingsCommand
