// A window system is announced by its environment variables; a virtual
// console by the name of its terminal device.
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/picture/windowsystem.h"

namespace platform {

namespace {

bool setvariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

bool haswindowsystem() { return setvariable("DISPLAY") || setvariable("WAYLAND_DISPLAY"); }

bool onvirtualconsole() {
    const char* name = ::ttyname(STDIN_FILENO);
    if (!name) return false;
    std::string_view device = name;
    for (std::string_view prefix : {"/dev/tty", "/dev/vc/"})
        if (device.substr(0, prefix.size()) == prefix && digits(device.substr(prefix.size()))) return true;
    return false;
}

}  // namespace platform
