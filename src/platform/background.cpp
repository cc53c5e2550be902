#include "platform/background.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <atomic>
#include <memory>

namespace platform {

namespace {

struct background {
    std::function<void()> work;
    cpu_set_t cpus;  // where the program may run
};

void* run(void* data) {
    std::unique_ptr<background> b(static_cast<background*>(data));
    // Started away from the program's own processor, then free to go
    // wherever the program may.
    if (CPU_COUNT(&b->cpus) > 0) ::pthread_setaffinity_np(::pthread_self(), sizeof b->cpus, &b->cpus);
    b->work();
    return nullptr;
}

bool start(background* b, const cpu_set_t* where) {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) return false;
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    if (where) ::pthread_attr_setaffinity_np(&attributes, sizeof *where, where);
    pthread_t thread;
    bool started = ::pthread_create(&thread, &attributes, run, b) == 0;
    ::pthread_attr_destroy(&attributes);
    return started;
}

}  // namespace

bool startbackground(std::function<void()> work) {
    auto b = std::make_unique<background>();
    b->work = std::move(work);
    if (::sched_getaffinity(0, sizeof b->cpus, &b->cpus) != 0) CPU_ZERO(&b->cpus);
    // A new thread waits for the processor of the thread that started it,
    // busy reading the file, unless it is sent to another one the program
    // may use; each thread to the next such processor, so that two begun
    // together do not wait for each other either.
    static std::atomic<int> begun{0};
    cpu_set_t other;
    CPU_ZERO(&other);
    const cpu_set_t* where = nullptr;
    int here = ::sched_getcpu();
    int others = 0;
    for (int cpu = 0; here >= 0 && cpu < CPU_SETSIZE; ++cpu) others += cpu != here && CPU_ISSET(cpu, &b->cpus);
    for (int cpu = 0, skip = others > 0 ? begun++ % others : 0; others > 0 && cpu < CPU_SETSIZE && !where; ++cpu) {
        if (cpu == here || !CPU_ISSET(cpu, &b->cpus) || skip-- > 0) continue;
        CPU_SET(cpu, &other);
        where = &other;
    }
    // A new thread takes the signal mask of the thread that starts it.
    sigset_t all, before;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    bool started = start(b.get(), where) || (where && start(b.get(), nullptr));
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (started) b.release();  // the thread's now
    return started;
}

}  // namespace platform
