/*
 * Reads modification times from the file system, for one ordinary file or for a folder condensed
 * into a single stamp.
 */
#include "platform/system/filetime.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "platform/system/files.h"

namespace platform {

std::optional<std::int64_t> modifiedtime(std::string_view dospath) {
    std::string path = nativepath(dospath);
    struct stat st{};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Seconds are widened to 64 bits before scaling: 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

std::optional<filestamp> contentsstamp(const std::string& path) {
    std::optional<filestamp> stamp = stampof(path);
    if (!stamp) return stamp;
    // Only a folder opens: a file's own stamp stands.
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return stamp;
    // The folder's own size is dropped, so entries of 100 and 50 bytes give 150. Its own time
    // stays in the comparison, since removing an entry changes that.
    stamp->size = 0;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::optional<filestamp> inner = stampof(path + "/" + name);
        if (!inner) continue;
        stamp->size += inner->size;
        stamp->modified = std::max(stamp->modified, inner->modified);
    }
    ::closedir(dir);
    return stamp;
}

}  // namespace platform
