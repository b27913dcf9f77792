#pragma once

#include "tools/panel_run.h"

#include <memory>

// "render --window console": the console made around the tool's panel as the program makes it,
// silent, its messages kept for the tool and its route typed on its keypad. The one part of the
// tool that makes a console.
namespace ConsolePicture {

// The maker PanelRun::setUp takes for the console's picture.
std::unique_ptr<PanelRunConsole> makeConsole(PanelRun &run);

} // namespace ConsolePicture
