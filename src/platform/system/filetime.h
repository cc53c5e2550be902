// When a file was last written, to tell the newer of two copies.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The modification time of the ordinary file (a link is not followed) in
// nanoseconds since 1970; nothing when there is no such file.
std::optional<std::int64_t> modifiedtime(std::string_view dospath);

}  // namespace platform
