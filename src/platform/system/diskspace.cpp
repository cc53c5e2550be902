/*
 * Asks the file system that holds a folder for its free bytes.
 */
#include "platform/system/diskspace.h"

#include <sys/statvfs.h>

#include <string>

#include "platform/system/files.h"

namespace platform {

std::optional<std::uint64_t> freespace(std::string_view dosfolder) {
    std::string path = nativepath(dosfolder);
    struct statvfs fs{};
    if (path.empty() || ::statvfs(path.c_str(), &fs) != 0) return std::nullopt;
    // f_bavail counts units of f_frsize bytes: 1000 of 4096 give 4096000.
    return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

}  // namespace platform
