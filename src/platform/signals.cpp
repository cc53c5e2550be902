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
    if (::pipe2(wakepipe, O_NONBLOCK | O_CLOEXEC) != 0) wakepipe[0] = wakepipe[1] = -1;
}

}  // namespace

struct sigaction signalaction(void (*handler)(int), int flags) {
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    return action;
}

void installsignalhandlers() {
    makepipe();
    const struct sigaction ending = signalaction(onending, SA_RESETHAND);
    for (int sig : endingsignals) ::sigaction(sig, &ending, nullptr);
    const struct sigaction resize = signalaction(onresize, SA_RESTART);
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
