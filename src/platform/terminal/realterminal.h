// The terminal the program runs in.
#pragma once
#include "platform/terminal/terminal.h"

namespace platform {
terminal& realterminal();

// False when standard output is a terminal that cannot show the full
// screen (TERM=dumb); output that is no terminal shows no screen anyway.
bool canshowscreen();
}  // namespace platform
