// Replacing a file's contents so that a failure at any moment leaves
// either the old file or the new one, never a part of either: the new
// contents go into a temporary file beside it, reach the disk, and take
// the old file's place in one rename.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/signals.h"
#include "platform/writeall.h"

namespace platform {

namespace {

// A write past the file-size limit raises SIGXFSZ, which would end the
// program; while ignored, the write fails with EFBIG instead.
class nosizesignal {
public:
    nosizesignal() {
        const struct sigaction ignore = signalaction(SIG_IGN);
        ::sigaction(SIGXFSZ, &ignore, &saved);
    }
    ~nosizesignal() { ::sigaction(SIGXFSZ, &saved, nullptr); }
    nosizesignal(const nosizesignal&) = delete;
    nosizesignal& operator=(const nosizesignal&) = delete;

private:
    struct sigaction saved{};
};

mode_t newfilemode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file to replace: a symbolic link is followed, so that the link
// stays and the file it names gets the new contents.
std::string targetof(const std::string& path) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved = real;
    ::free(real);
    return resolved;
}

void syncfolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems cannot; the rename is done either way
    ::close(fd);
}

}  // namespace

bool replacefile(std::string_view dospath, std::string_view contents) {
    std::string target = nativepath(dospath);
    if (target.empty() || target.back() == '/') return false;
    target = targetof(target);

    mode_t mode = newfilemode();
    struct stat old{};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed) {
        if (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0) return false;
        mode = old.st_mode & 07777;
    }

    // The folder with its separator ("" for the current one).
    std::string folder = target.substr(0, target.rfind('/') + 1);
    std::string temp = folder + "." + target.substr(folder.size(), NAME_MAX - 16) + ".XXXXXX";

    nosizesignal guard;
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = writeall(fd, contents) && ::fchmod(fd, mode) == 0;
    if (ok && existed && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Keep the owner where allowed; the mode bits apply anyway.
        if (::fchown(fd, old.st_uid, old.st_gid) == 0) ok = ::fchmod(fd, mode) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncfolder(folder.empty() ? "." : folder);
    return true;
}

}  // namespace platform
