// The one program lookup: the PATH's absolute folders, then the games
// folders.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/system/programpath.h"

namespace platform {

namespace {

constexpr std::string_view defaultpath = "/usr/local/bin:/usr/bin:/bin";
constexpr std::string_view gamesfolders = "/usr/games:/usr/local/games";

// The stat follows links, so a link to a program counts. The regular-file test is needed because
// folders carry execute bits too, and AT_EACCESS asks for the effective user rather than the real
// one.
bool executablefile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

// The name in the first absolute folder of the list that holds it.
std::string infolders(std::string_view list, std::string_view name) {
    while (true) {
        std::size_t colon = list.find(':');
        std::string_view folder = list.substr(0, colon);
        // An empty entry traditionally means the current folder, so it is skipped like a relative
        // one: "/usr/bin::bin" tries /usr/bin alone.
        if (!folder.empty() && folder.front() == '/') {
            std::string candidate(folder);
            if (candidate.back() != '/') candidate += '/';
            candidate += name;
            if (executablefile(candidate)) return candidate;
        }
        // Without a colon the substr above took the whole rest, so this was the last folder.
        if (colon == std::string_view::npos) return "";
        list.remove_prefix(colon + 1);
    }
}

}  // namespace

std::string findprogram(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos)
        return "";
    const char* path = std::getenv("PATH");
    // Only an unset PATH takes the default; one set to "" holds no absolute folder, which leaves
    // just the games folders.
    std::string found = infolders(path ? std::string_view(path) : defaultpath, name);
    return found.empty() ? infolders(gamesfolders, name) : found;
}

std::optional<filestamp> stampof(const std::string& path) {
    struct stat st{};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    filestamp stamp;
    stamp.size = static_cast<long long>(st.st_size);
    // Seconds and nanoseconds are joined into one number, so that two changes within the same
    // second can still differ.
    stamp.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace platform
