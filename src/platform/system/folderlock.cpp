/*
 * Locks a folder with flock on a descriptor of the folder itself, so that closing the descriptor
 * gives the lock up.
 */
#include "platform/system/folderlock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "platform/system/files.h"

namespace platform {

namespace {

int openfolder(std::string_view dosfolder) {
    std::string path = nativepath(dosfolder);
    if (path.empty()) return -1;
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

bool folderlock::take(std::string_view dosfolder) {
    // An earlier lock is given up first, even if the new one then fails.
    release();
    fd = openfolder(dosfolder);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    release();
    return false;
}

void folderlock::release() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool folderinuse(std::string_view dosfolder) {
    int fd = openfolder(dosfolder);
    if (fd < 0) return false;
    // The test takes the lock itself when it is free; the close below drops it again. Failures
    // other than EWOULDBLOCK count as not in use.
    bool inuse = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return inuse;
}

}  // namespace platform
