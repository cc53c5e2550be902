// DOS paths made native: separators become '/', and each component that
// exists is found without regard to letter case. "." and ".." stay as
// they are (the system resolves them, symbolic links included); empty
// components vanish; a trailing separator stays, so "hi\" still names
// only a folder.
#include <dirent.h>
#include <cerrno>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/cp437.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"

namespace platform {

namespace {

std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The folder's entry for the name: the exact letters when they exist,
// else the first (in byte order) that differs only in letter case; empty
// when there is none.
std::string findentry(const std::string& folder, std::string_view name) {
    std::string exact = folder.empty() ? std::string(name) : folder + std::string(name);
    struct stat st{};
    if (::lstat(exact.c_str(), &st) == 0) return std::string(name);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return "";
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view candidate = entry->d_name;
        if (samefolded(candidate, name) && (best.empty() || candidate < best)) best = candidate;
    }
    ::closedir(dir);
    return best;
}

}  // namespace

std::string nativepath(std::string_view dospath) {
    if (dospath.empty()) return "";
    const bool absolute = dospath.front() == '\\' || dospath.front() == '/';
    const bool trailing = dospath.back() == '\\' || dospath.back() == '/';
    std::string path = absolute ? "/" : "";
    bool lookup = true;  // below a component that does not exist, nothing does
    for (std::string_view part : components(dospath)) {
        // The program's letters are code page 437; the system's names are
        // UTF-8. A name read from a folder listing is already the system's.
        std::string name = cp437toutf8(part);
        if (lookup && part != "." && part != "..") {
            std::string found = findentry(path, name);
            if (found.empty() && name != part) found = findentry(path, part);
            if (found.empty()) lookup = false;
            else name = found;
        }
        path += name;
        path += '/';
    }
    if (path.size() > 1 && !trailing) path.pop_back();
    return path;
}

std::FILE* openfile(std::string_view dospath, const char* mode) {
    std::string path = nativepath(dospath);
    if (path.empty() || !mode) return nullptr;
    // Only ordinary files are read: a folder is no file (as on DOS), and
    // opening a named pipe would wait for a writer forever.
    struct stat status {};
    if (mode[0] == 'r' && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    // Closed on exec, so no program run meanwhile inherits it.
    std::string closing = std::string(mode) + "e";
    return std::fopen(path.c_str(), closing.c_str());
}

std::string readrest(std::FILE* file) {
    // Sized by the length left, so that the bytes come in one read and are
    // never moved; a byte more finds the end (a file that grew meanwhile
    // goes on in blocks).
    struct stat status{};
    long at = std::ftell(file);
    std::size_t left = at >= 0 && ::fstat(::fileno(file), &status) == 0 && status.st_size > at
                           ? static_cast<std::size_t>(status.st_size - at) : 0;
    std::string bytes;
    for (std::size_t want = left + 1, got = want; got == want; want = 65536) {
        std::size_t had = bytes.size();
        bytes.resize(had + want);
        got = std::fread(bytes.data() + had, 1, want, file);
        bytes.resize(had + got);
    }
    return bytes;
}

std::optional<std::string> readfile(std::string_view dospath) {
    // Closed also when the bytes cannot be held.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openfile(dospath, "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes = readrest(file.get());
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool holdsbytes(std::string_view dospath, std::string_view bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openfile(dospath, "rb"), std::fclose);
    struct stat status{};
    if (!file || ::fstat(::fileno(file.get()), &status) != 0) return false;
    if (static_cast<std::size_t>(status.st_size) != bytes.size()) return false;
    char block[65536];
    std::size_t at = 0;
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file.get())) > 0; at += got)
        if (got > bytes.size() - at || bytes.compare(at, got, block, got) != 0) return false;
    return at == bytes.size() && !std::ferror(file.get());
}

}  // namespace platform
