// File and folder operations on DOS paths, and folder listings with DOS
// attributes. Read-only is the owner's write bit, whoever runs the
// program, so a root user is refused what a DOS user would be.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/foldcase.h"

namespace platform {

namespace {

bool statof(std::string_view dospath, struct stat& st) {
    std::string path = nativepath(dospath);
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool ownerreadonly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

bool samefile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The folder part of a DOS pattern ("" for the current folder) and its
// last component.
struct patternparts {
    std::string folder;
    std::string last;
};

patternparts splitpattern(std::string_view dospattern) {
    std::size_t slash = dospattern.find_last_of("\\/");
    if (slash == std::string_view::npos) return {"", std::string(dospattern)};
    return {std::string(dospattern.substr(0, slash + 1)), std::string(dospattern.substr(slash + 1))};
}

// Every entry of the folder whose name the test accepts; entries that
// cannot be examined (a dangling link) are left out, as they do not
// exist for the other operations either.
template <typename accept>
std::vector<direntry> entries(std::string_view dosfolder, bool withhidden, accept wanted) {
    std::vector<direntry> found;
    std::string folder = dosfolder.empty() ? "." : nativepath(dosfolder);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        const bool hidden = name.front() == '.';
        if (hidden && !withhidden) continue;
        if (!wanted(name)) continue;
        struct stat st{};
        if (::fstatat(fd, e->d_name, &st, 0) != 0) continue;
        found.push_back({std::string(name), S_ISDIR(st.st_mode), ownerreadonly(st), hidden});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const direntry& a, const direntry& b) { return a.name < b.name; });
    return found;
}

// Does the entry exist for the other operations? The listing's type
// answers for most; a link (which may dangle) or an unknown type is asked
// of the file itself.
bool present(int folder, const dirent& e) {
    if (e.d_type != DT_LNK && e.d_type != DT_UNKNOWN) return true;
    struct stat st{};
    return ::fstatat(folder, e.d_name, &st, 0) == 0;
}

}  // namespace

bool exists(std::string_view dospath) {
    struct stat st{};
    return statof(dospath, st);
}

bool isdirectory(std::string_view dospath) {
    struct stat st{};
    return statof(dospath, st) && S_ISDIR(st.st_mode);
}

bool isreadonly(std::string_view dospath) {
    struct stat st{};
    return statof(dospath, st) && ownerreadonly(st);
}

bool islink(std::string_view dospath) {
    std::string path = nativepath(dospath);
    struct stat st{};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

long filelength(std::string_view dospath) {
    struct stat st{};
    if (!statof(dospath, st) || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long>(st.st_size);
}

bool makedir(std::string_view dospath) {
    std::string path = nativepath(dospath);
    return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

bool changedir(std::string_view dospath) {
    std::string path = nativepath(dospath);
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

bool removedir(std::string_view dospath) {
    std::string path = nativepath(dospath);
    return !path.empty() && ::rmdir(path.c_str()) == 0;
}

// As on DOS, an existing target is never replaced; a change of letter
// case only (the target found is the file itself) renames it.
bool renamefile(std::string_view from, std::string_view to) {
    std::string source = nativepath(from);
    if (source.empty() || to.empty()) return false;
    struct stat was{};
    if (::lstat(source.c_str(), &was) != 0) return false;
    patternparts target = splitpattern(to);
    if (target.last.empty()) return false;
    // The new name is the program's (code page 437), as every path here.
    std::string wanted = nativepath(target.folder) + cp437toutf8(target.last);
    std::string existing = nativepath(to);
    struct stat there{};
    if (::lstat(existing.c_str(), &there) == 0) {
        if (!samefile(there, was)) return false;
        if (existing == wanted) return true;  // already so named
    }
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, wanted.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename: test, then rename.
    struct stat taken{};
    if (::lstat(wanted.c_str(), &taken) == 0 && !samefile(taken, was)) return false;
    return ::rename(source.c_str(), wanted.c_str()) == 0;
}

// A read-only file is refused, as DOS refused it.
bool removefile(std::string_view dospath) {
    std::string path = nativepath(dospath);
    struct stat st{};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) return false;
    if (!S_ISLNK(st.st_mode) && ownerreadonly(st)) return false;
    return ::unlink(path.c_str()) == 0;
}

std::string currentdir() {
    std::string buffer(256, '\0');
    while (true) {
        if (::getcwd(buffer.data(), buffer.size())) {
            buffer.resize(buffer.find('\0'));
            return buffer;
        }
        if (errno != ERANGE) return ".";
        buffer.assign(buffer.size() * 2, '\0');
    }
}

std::vector<direntry> findfiles(std::string_view dospattern, bool withhidden) {
    patternparts parts = splitpattern(dospattern);
    if (parts.last.empty()) return {};
    // The program's letters are code page 437, the system's names UTF-8;
    // a pattern made from a system name already matches as it is.
    std::string system = cp437toutf8(parts.last);
    return entries(parts.folder, withhidden, [&](std::string_view name) {
        return dosmatch(system, name) || (system != parts.last && dosmatch(parts.last, name));
    });
}

std::vector<direntry> listfolder(std::string_view dosfolder, bool withhidden) {
    return entries(dosfolder, withhidden, [](std::string_view) { return true; });
}

void eachname(std::string_view dosfolder, bool withhidden, const std::function<void(std::string_view)>& take) {
    std::string folder = dosfolder.empty() ? "." : nativepath(dosfolder);
    // Closed also when take throws.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;
    const int fd = ::dirfd(dir.get());
    while (const dirent* e = ::readdir(dir.get())) {
        std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        if (name.front() == '.' && !withhidden) continue;
        if (present(fd, *e)) take(name);
    }
}

std::vector<std::string> listnames(std::string_view dosfolder, bool withhidden) {
    std::vector<std::string> names;
    eachname(dosfolder, withhidden, [&](std::string_view name) { names.emplace_back(name); });
    return names;
}

}  // namespace platform
