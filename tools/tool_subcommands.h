#pragma once

#include "tools/tool_dispatch.h"

#include <span>

// Every subcommand of unario-tool, as it dispatches them: its own and its helpers'.
std::span<const Subcommand> toolSubcommands();
