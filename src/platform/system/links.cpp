/*
 * Recognises symbolic links by lstat, which looks at the entry itself and not its target, and
 * unlinks them throughout a folder tree. The folder given must be a real one; below it, each
 * level's names are read in full before its links are removed and its folders entered.
 */
#include "platform/system/links.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/system/files.h"

namespace platform {

namespace {

// As deep as removetree goes: a deeper folder is left as it is.
constexpr int deepest = 256;

// The names of a native folder, read before any entry is removed.
std::vector<std::string> namesin(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool removelinksbelow(const std::string& folder, int depth) {
    bool none = true;
    for (const std::string& name : namesin(folder)) {
        std::string path = folder + "/" + name;
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode)) {
            none = ::unlink(path.c_str()) == 0 && none;
        } else if (S_ISDIR(st.st_mode)) {
            // The call stands before "&& none" so that an earlier failure does not keep later
            // folders from being searched. A folder 257 levels down is not entered and makes the
            // result false.
            none = (depth < deepest && removelinksbelow(path, depth + 1)) && none;
        }
    }
    return none;
}

}  // namespace

bool islink(std::string_view dospath) {
    std::string path = nativepath(dospath);
    struct stat st{};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool removelinks(std::string_view dosfolder) {
    std::string folder = nativepath(dosfolder);
    if (folder.empty()) return false;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The trailing slashes had to go first: lstat on "hi/" would follow a link named hi.
    struct stat st{};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return removelinksbelow(folder, 0);
}

}  // namespace platform
