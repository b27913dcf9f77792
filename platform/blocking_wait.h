#pragma once

#include <functional>

// Waits on the window thread the way the panel's pauses need: painting and timers go on, but
// every keyboard and mouse event for our windows is swallowed, so nothing responds meanwhile,
// and the busy cursor says so. A request to close a window is kept, once however often it came,
// and delivered when the wait ends.
namespace BlockingWait {

void forMilliseconds(int milliseconds);
// Returns when done() is true, polling it every few milliseconds.
void until(const std::function<bool()> &done);

} // namespace BlockingWait
