#include "platform/system/signals.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/system/endingfiles.h"
#include "platform/terminal/ttymodes.h"

namespace platform {

namespace {

int pipeends[2] = {-1, -1};
int otherfd = -1;
constexpr char resizebyte = 'R', continuebyte = 'C';

// Signals that end the program: the terminal is restored, then the
// signal does what it does by default.
constexpr int endingsignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGSEGV,
                                 SIGABRT, SIGBUS, SIGFPE, SIGILL,  SIGTRAP, SIGSYS};

void onending(int sig) {
    restoremodes();
    removeendingfiles();
    // SA_RESETHAND put the default back; the raised signal is delivered
    // when the handler returns (a fault simply happens again).
    ::raise(sig);
}

void wake(char what) {
    int saved = errno;
    if (pipeends[1] >= 0) {
        ssize_t n = ::write(pipeends[1], &what, 1);
        (void)n;  // a full pipe already holds a wake-up
    }
    errno = saved;
}

void onresize(int) { wake(resizebyte); }
void oncontinue(int) { wake(continuebyte); }

// A stop: the shell gets its terminal back as it was; the wait for input
// sets the program's modes and screen up again when the process goes on.
void onstop(int) {
    int saved = errno;
    restoremodes();
    struct sigaction byfault{};
    byfault.sa_handler = SIG_DFL;
    sigemptyset(&byfault.sa_mask);
    struct sigaction ours{};
    ::sigaction(SIGTSTP, &byfault, &ours);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    ::raise(SIGTSTP);
    // Here the process has been continued.
    ::sigaction(SIGTSTP, &ours, nullptr);
    wake(continuebyte);
    errno = saved;
}

void makepipe() {
    if (pipeends[0] >= 0) return;
    if (::pipe2(pipeends, O_NONBLOCK | O_CLOEXEC) != 0) pipeends[0] = pipeends[1] = -1;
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
    const struct sigaction goon = signalaction(oncontinue, SA_RESTART);
    ::sigaction(SIGCONT, &goon, nullptr);
    const struct sigaction stop = signalaction(onstop, SA_RESTART);
    ::sigaction(SIGTSTP, &stop, nullptr);
}

int wakepipe() { return pipeends[0]; }

void alsowakeon(int fd) { otherfd = fd; }
int otherwake() { return otherfd; }

wakeups takewakeups() {
    wakeups w;
    if (pipeends[0] < 0) return w;
    char buffer[64];
    ssize_t n;
    while ((n = ::read(pipeends[0], buffer, sizeof buffer)) > 0)
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == resizebyte) w.resized = true;
            if (buffer[i] == continuebyte) w.continued = true;
        }
    return w;
}

}  // namespace platform
