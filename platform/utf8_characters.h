#pragma once

// Under a locale whose characters are not UTF-8 (none at all, as from `env -i` or a service),
// makes them C.UTF-8 and leaves the locale's other parts as they are. Qt hands Xlib the
// windows' titles in UTF-8, and Xlib writes the old title property (WM_NAME) in the locale's
// encoding: without this, tools that read that property find the titles garbled. Call once the
// application exists, as it sets the locale from the environment, and before any window.
void useUtf8Characters();
