// Where a graphical program started from here could draw: a window system
// (X or Wayland) or the Linux console's own screen.
#pragma once

namespace platform {

// Is DISPLAY or WAYLAND_DISPLAY set to something?
bool haswindowsystem();
// Is the terminal (standard input) a Linux virtual console?
bool onvirtualconsole();

}  // namespace platform
