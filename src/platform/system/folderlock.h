// A lock on a folder that dies with the process holding it: a run's folder
// is locked while the run uses it, so that a later run can tell a folder
// left by a run that was killed from one another program uses now.
#pragma once
#include <string_view>

namespace platform {

class folderlock {
public:
    folderlock() = default;
    ~folderlock() { release(); }
    folderlock(const folderlock&) = delete;
    folderlock& operator=(const folderlock&) = delete;

    // Locks the folder (a DOS path, never reached through a link); false
    // when it cannot be opened or another process holds its lock.
    bool take(std::string_view dosfolder);
    void release();

private:
    int fd = -1;
};

// Does a live process hold the folder's lock? False for a folder that
// cannot be opened.
bool folderinuse(std::string_view dosfolder);

}  // namespace platform
