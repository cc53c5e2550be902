#include "platform/system/filetime.h"

#include <sys/stat.h>

#include <string>

#include "platform/system/files.h"

namespace platform {

std::optional<std::int64_t> modifiedtime(std::string_view dospath) {
    std::string path = nativepath(dospath);
    struct stat st{};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

std::optional<filestamp> stampof(std::string_view nativepath) {
    std::string path(nativepath);
    struct stat st{};
    if (path.empty() || path.find('\0') != std::string::npos || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return filestamp{static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec)};
}

}  // namespace platform
