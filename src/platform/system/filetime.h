// When a file was last written, to tell the newer of two copies or a
// changed file from an unchanged one.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/programpath.h"

namespace platform {

// The modification time of the ordinary file (a link is not followed) in
// nanoseconds since 1970; nothing when there is no such file.
std::optional<std::int64_t> modifiedtime(std::string_view dospath);

// What a reader of the entry at this native path (a link followed) would
// see change: a file's own stamp; for a folder, the sizes of its entries
// summed and the latest modification of the folder and its entries.
// Nothing when there is no such entry.
std::optional<filestamp> contentsstamp(const std::string& path);

}  // namespace platform
