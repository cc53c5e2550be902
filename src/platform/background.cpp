#include "platform/background.h"

#include <signal.h>

#include <system_error>
#include <thread>

namespace platform {

bool startbackground(std::function<void()> work) {
    // A new thread takes the signal mask of the thread that starts it.
    sigset_t all, before;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    bool started = true;
    try {
        std::thread(std::move(work)).detach();
    } catch (const std::system_error&) {
        started = false;
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started;
}

}  // namespace platform
