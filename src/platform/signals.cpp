#include "platform/signals.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/terminal.h"
#include "platform/ttymodes.h"

namespace platform {

namespace {

int wakepipe[2] = {-1, -1};

// Signals that end the program: the terminal is restored, then the
// signal does what it does by default.
constexpr int endingsignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGSEGV,
                                 SIGABRT, SIGBUS, SIGFPE, SIGILL,  SIGTRAP, SIGSYS};

void onending(int sig) {
    restoremodes();
    // SA_RESETHAND put the default back; the raised signal is delivered
    // when the handler returns (a fault simply happens again).
    ::raise(sig);
}

void onresize(int) {
    int saved = errno;
    char b = 1;
    if (wakepipe[1] >= 0) {
        ssize_t n = ::write(wakepipe[1], &b, 1);
        (void)n;  // a full pipe already holds a wake-up
    }
    errno = saved;
}

void makepipe() {
    if (wakepipe[0] >= 0) return;
    if (::pipe(wakepipe) != 0) {
        wakepipe[0] = wakepipe[1] = -1;
        return;
    }
    for (int fd : wakepipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

}  // namespace

void installsignalhandlers() {
    makepipe();
    struct sigaction ending{};
    ending.sa_handler = onending;
    ending.sa_flags = SA_RESETHAND;
    sigemptyset(&ending.sa_mask);
    for (int sig : endingsignals) ::sigaction(sig, &ending, nullptr);

    struct sigaction resize{};
    resize.sa_handler = onresize;
    resize.sa_flags = SA_RESTART;
    sigemptyset(&resize.sa_mask);
    ::sigaction(SIGWINCH, &resize, nullptr);
}

int resizepipe() { return wakepipe[0]; }

bool takeresize() {
    if (wakepipe[0] < 0) return false;
    bool any = false;
    char buffer[64];
    while (::read(wakepipe[0], buffer, sizeof buffer) > 0) any = true;
    return any;
}

}  // namespace platform
