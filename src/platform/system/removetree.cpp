// Every entry is reached through the folder that holds it (openat), never
// through a path, so that a link met on the way is only ever removed.
#include "platform/system/removetree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/system/files.h"

namespace platform {

namespace {

// Deeper folders than this are left in place rather than open a file for
// every level.
constexpr int deepest = 256;

bool removeentry(int parent, const char* name, int depth);

// The names of a folder, read before any is removed.
std::vector<std::string> namesin(int folder) {
    std::vector<std::string> names;
    int copy = ::dup(folder);
    DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0) ::close(copy);
        return names;
    }
    while (const dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool emptyfolder(int parent, const char* name, const struct stat& st, int depth) {
    if (depth > deepest) return false;
    // A read-only folder is opened up: its entries cannot go otherwise.
    if ((st.st_mode & S_IRWXU) != S_IRWXU) ::fchmodat(parent, name, (st.st_mode & 07777) | S_IRWXU, 0);
    int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    bool all = true;
    for (const std::string& entry : namesin(folder)) all = removeentry(folder, entry.c_str(), depth + 1) && all;
    ::close(folder);
    return all;
}

bool removeentry(int parent, const char* name, int depth) {
    struct stat st{};
    if (::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return ::unlinkat(parent, name, 0) == 0;
    emptyfolder(parent, name, st, depth);
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

}  // namespace

bool removetree(std::string_view dospath) {
    std::string path = nativepath(dospath);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) return false;
    std::size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name == "." || name == "..") return false;
    int parent = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) return false;
    bool removed = removeentry(parent, name.c_str(), 0);
    ::close(parent);
    return removed;
}

}  // namespace platform
