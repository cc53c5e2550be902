#include "support/otheruser.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace otheruser {

bool possible() { return ::geteuid() == 0; }

int run(const std::function<int()>& step) {
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (possible() && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(255);
        ::_exit(step());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void openfolder(bool writable) {
    namespace fs = std::filesystem;
    // The parent may be another user's (/tmp): then it is searchable already.
    std::error_code notmine;
    fs::permissions(fs::current_path().parent_path(), fs::perms::others_exec, fs::perm_options::add, notmine);
    // Run as this user, the step is the folder's owner: an unwritable
    // folder must then be so for the owner too.
    const fs::perms ownerwrite = writable || possible() ? fs::perms::owner_write : fs::perms::none;
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | ownerwrite | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec |
                             (writable ? fs::perms::group_write | fs::perms::others_write : fs::perms::none));
}

}  // namespace otheruser
