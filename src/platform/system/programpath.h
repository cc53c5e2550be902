// Where the programs this front-end runs are found: the one lookup for the
// emulator, the archivers and every other program started by name.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An executable file named exactly name in a folder of the PATH (absolute
// folders only, never the current one; /usr/local/bin, /usr/bin and /bin
// when PATH is unset), then in /usr/games and /usr/local/games, where
// Debian puts games and their emulators but a root PATH does not look.
// Its path, or empty; a name holding a '/' or '\' is never looked up.
std::string findprogram(std::string_view name);

// What identifies one version of a program file: its size and its modification
// time. Empty when the file cannot be examined.
struct filestamp {
    long long size = 0;
    long long modified = 0;   // nanoseconds since the epoch
    bool operator==(const filestamp&) const = default;
};
std::optional<filestamp> stampof(const std::string& path);

}  // namespace platform
