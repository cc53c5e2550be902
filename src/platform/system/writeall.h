// Writing every byte to an open file, through interruptions. Safe in a
// signal handler and in a child between fork and exec: it allocates nothing.
#pragma once
#include <string_view>

namespace platform {

// False when a write fails or takes nothing.
bool writeall(int fd, std::string_view bytes);

}  // namespace platform
