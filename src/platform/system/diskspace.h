// The room left on the disk that holds a folder.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The bytes this user may still write in the folder's file system;
// nothing when it cannot be told.
std::optional<std::uint64_t> freespace(std::string_view dosfolder);

}  // namespace platform
