// Replacing a file's contents so that a failure at any moment leaves a
// complete copy of either the old contents or the new ones. The new
// contents always go into a second file beside the old one first and reach
// the disk there (one fsync). Then:
// - a file with one name, whose owner the new file can keep, is replaced by
//   renaming the new file over it (the rename is atomic: after a crash the
//   folder shows the old file or the new one, both complete);
// - a file with several hard links, or one whose owner or group a new file
//   could not keep, must stay the same file: the new contents are written
//   over it in place and reach the disk (a second fsync) before the copy
//   beside it, "<name>.new", is removed. A crash during the copy leaves the
//   complete "<name>.new" beside the file.
// The ending signals (TERM, HUP, INT, QUIT) wait from the making of the
// second file to the end, so that none leaves it behind or tears the copy.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/system/endingset.h"
#include "platform/system/files.h"
#include "platform/system/signals.h"
#include "platform/system/writeall.h"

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

// Blocks the ending signals from construction to destruction; one that
// arrives meanwhile acts once the mask is set back (a run that held them
// already keeps them held).
class endingswait {
public:
    endingswait() {
        sigset_t set;
        sigemptyset(&set);
        addendings(set);
        ::sigprocmask(SIG_BLOCK, &set, &saved);
    }
    ~endingswait() { ::sigprocmask(SIG_SETMASK, &saved, nullptr); }
    endingswait(const endingswait&) = delete;
    endingswait& operator=(const endingswait&) = delete;

private:
    sigset_t saved;
};

// The system gives the mask only by setting it: it is set back at once.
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

// May this user write the file? The owner's write bit is the DOS
// read-only attribute and refuses even root; beyond it the permissions
// decide, for the effective user.
bool writable(const std::string& path, const struct stat& st) {
    return (st.st_mode & S_IWUSR) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Would a new file in the file's place keep its owner and group?
bool ownerkept(const struct stat& st) {
    return ::geteuid() == 0 || (st.st_uid == ::geteuid() && st.st_gid == ::getegid());
}

// What stands in the way when a file cannot be made in its folder.
writeproblem problemofcreating(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return writeproblem::readonlyfolder;
    default: return writeproblem::failed;
    }
}

// The second file beside the target, written and on the disk. A random
// hidden name when it is to be renamed over the target, "<name>.new" when
// the target is to be copied over in place (and the copy may be left).
struct sidefile {
    std::string path;
    int fd = -1;
};

writeproblem makesidefile(const std::string& target, const std::string& folder, bool inplace, mode_t mode,
                          sidefile& side) {
    std::string name = target.substr(folder.size());
    if (inplace) {
        if (name.size() + 4 > NAME_MAX) return writeproblem::failed;
        side.path = target + ".new";
        if (::unlink(side.path.c_str()) != 0 && errno != ENOENT) return problemofcreating(errno);
        side.fd = ::open(side.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } else {
        side.path = folder + "." + name.substr(0, NAME_MAX - 16) + ".XXXXXX";
        side.fd = ::mkostemp(side.path.data(), O_CLOEXEC);
    }
    if (side.fd < 0) return problemofcreating(errno);
    return ::fchmod(side.fd, mode) == 0 ? writeproblem::none : writeproblem::failed;
}

// How far a copy over the file in place got.
enum class copied { all, nothing, part };

// The contents over the file itself, from its start, cut to their length;
// room for them is asked for first, so that a full disk mostly stops the
// copy before it changes anything.
copied copyinplace(const std::string& target, std::string_view contents) {
    int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return copied::nothing;
    const off_t length = static_cast<off_t>(contents.size());
    if (length > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) != 0 && errno != EOPNOTSUPP) {
        ::close(fd);
        return copied::nothing;
    }
    bool ok = writeall(fd, contents) && ::ftruncate(fd, length) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok ? copied::all : copied::part;
}

}  // namespace

writeresult replacefile(std::string_view dospath, std::string_view contents, links atlink) {
    std::string target = nativepath(dospath);
    if (target.empty() || target.back() == '/') return {writeproblem::failed};
    if (atlink == links::follow) target = targetof(target);

    mode_t mode = newfilemode();
    struct stat old{};
    // A link that is replaced counts as no file: a new one takes its place.
    const bool existed = atlink == links::follow ? ::stat(target.c_str(), &old) == 0
                                                 : ::lstat(target.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
    if (existed) {
        if (!S_ISREG(old.st_mode)) return {writeproblem::notafile};
        if (!writable(target, old)) return {writeproblem::readonlyfile};
        mode = old.st_mode & 07777;
    }
    const bool inplace = existed && (old.st_nlink > 1 || !ownerkept(old));

    // The folder with its separator ("" for the current one).
    std::string folder = target.substr(0, target.rfind('/') + 1);
    nosizesignal guard;
    endingswait hold;
    sidefile side;
    writeproblem problem = makesidefile(target, folder, inplace, mode, side);
    if (side.fd < 0) return {problem};
    bool ok = problem == writeproblem::none && writeall(side.fd, contents);
    if (ok && existed && !inplace && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Root keeps the owner; the mode bits apply anyway.
        ok = ::fchown(side.fd, old.st_uid, old.st_gid) == 0 && ::fchmod(side.fd, mode) == 0;
    }
    ok = ok && ::fsync(side.fd) == 0;
    ok = ::close(side.fd) == 0 && ok;
    if (ok && !inplace) ok = ::rename(side.path.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(side.path.c_str());
        return {writeproblem::failed};
    }
    if (inplace) {
        // A copy that fails part-way leaves the complete file beside it.
        copied done = copyinplace(target, contents);
        if (done != copied::part) ::unlink(side.path.c_str());
        if (done != copied::all) return {writeproblem::failed};
    }
    return {};
}

writeproblem whynotcreated(std::string_view dospath) {
    std::string path = nativepath(dospath);
    if (path.empty() || path.back() == '/') return writeproblem::failed;
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return writeproblem::danglinglink;
        return S_ISREG(st.st_mode) ? writeproblem::readonlyfile : writeproblem::notafile;
    }
    std::string folder = path.substr(0, path.rfind('/') + 1);
    if (::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return problemofcreating(errno);
    }
    return writeproblem::failed;
}

}  // namespace platform
