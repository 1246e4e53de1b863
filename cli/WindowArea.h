#pragma once

#include <QSize>

class ChildWindow;

// A tool window as the command line and the benchmarks run it: shown (on the
// offscreen platform) in normal state and resized until its client area, the
// area its preview fills, has exactly the wanted size.
namespace WindowArea {

// False when the window cannot get that client area.
bool fit(ChildWindow& window, QSize wanted);

} // namespace WindowArea
