#include "platform/system/endingfiles.h"

#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int most = 8;
// Read by the signal handler: each entry is set before the count grows.
const char* marked[most] = {};
volatile sig_atomic_t count = 0;

}  // namespace

void removeonending(const char* path) {
    if (count >= most) return;
    marked[count] = path;
    count = count + 1;
}

void forgetonending() { count = 0; }

void removeendingfiles() {
    for (int i = 0; i < count; ++i) ::unlink(marked[i]);
}

}  // namespace platform
