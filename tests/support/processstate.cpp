#include "support/processstate.h"

#include <sys/wait.h>

#include <cerrno>
#include <string>

#include "support/tempfolder.h"

char processstate(int pid) {
    std::string all = readbytes("/proc/" + std::to_string(pid) + "/stat");
    // The name in brackets may hold any character, the state follows the last ')'.
    std::size_t close = all.rfind(')');
    return close == std::string::npos || close + 2 >= all.size() ? '?' : all[close + 2];
}

bool nochildleft() {
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}
