// When a file was last written, to tell the newer of two copies or a
// changed file from an unchanged one.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The modification time of the ordinary file (a link is not followed) in
// nanoseconds since 1970; nothing when there is no such file.
std::optional<std::int64_t> modifiedtime(std::string_view dospath);

// The size and modification time of an ordinary file.
struct filestamp {
    std::int64_t size = -1;
    std::int64_t time = -1;  // seconds since 1970
};

// The stamp of the ordinary file that the native path names, as it is
// (no letter case sought; a link is followed, as a program's file often is
// one); nothing when there is no such file.
std::optional<filestamp> stampof(std::string_view nativepath);

}  // namespace platform
