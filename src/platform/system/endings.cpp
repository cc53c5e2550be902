/*
 * Blocks the ending signals while a holder lives, so that one arriving becomes a number to ask for
 * instead of killing the process. Holders nest by depth: the outermost saves the mask and opens
 * the descriptor, and its destructor undoes both. The signal is taken by heldending or handed in
 * through noteending, and the first one noted stays until the next outermost hold.
 */
#include "platform/system/endings.h"
#include "platform/system/endingset.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <time.h>
#include <unistd.h>

#include "platform/terminal/terminal.h"

namespace platform {

namespace {

int depth = 0;
void (*endingwork)() = nullptr;
int noted = 0;
sigset_t before;
int wakefd = -1;  // readable while a held ending is pending

constexpr int endingsignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

sigset_t endingset() {
    sigset_t set;
    sigemptyset(&set);
    addendings(set);
    return set;
}

}  // namespace

bool isending(int sig) {
    for (int s : endingsignals)
        if (s == sig) return true;
    return false;
}

void addendings(sigset_t& set) {
    for (int s : endingsignals) sigaddset(&set, s);
}

holdendings::holdendings() {
    if (depth++ > 0) return;
    noted = 0;
    sigset_t set = endingset();
    ::sigprocmask(SIG_BLOCK, &set, &before);
    wakefd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
}

holdendings::~holdendings() {
    if (--depth > 0) return;
    // A signal still pending, taken by no one, is delivered once the old mask returns below.
    if (wakefd >= 0) ::close(wakefd);
    wakefd = -1;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

bool endingsheld() { return depth > 0; }

int heldending() {
    if (depth > 0 && noted == 0) {
        sigset_t set = endingset();
        const timespec now{0, 0};
        int sig = ::sigtimedwait(&set, nullptr, &now);
        if (sig > 0) noted = sig;
    }
    return noted;
}

int endingwake() { return noted == 0 ? wakefd : -1; }

void noteending(int sig) {
    if (noted == 0) noted = sig;
}

void setendingwork(void (*work)()) { endingwork = work; }

void finishendingwork() {
    void (*work)() = endingwork;
    // Cleared before the call, so that work which comes back here does not run twice.
    endingwork = nullptr;
    if (work) work();
}

void endbysignal(int sig) {
    term().restore();
    struct sigaction plain{};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(sig, &plain, nullptr);
    // While blocked, a raised signal only stays pending; unblocking it delivers it. The exit is
    // reached only if the process survives that, with 143 for SIGTERM (15).
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    ::raise(sig);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    exitprocess(128 + sig);
}

}  // namespace platform
