// The terminal the program runs in.
#pragma once
#include "platform/terminal.h"

namespace platform {
terminal& realterminal();
}  // namespace platform
