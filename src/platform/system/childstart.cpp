#include "platform/system/childstart.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <string_view>

#include "platform/system/signals.h"
#include "platform/system/writeall.h"

namespace platform {

namespace {

// What the child needs, made before the fork: after it, only calls that
// are safe in a copy of a process may be made.
struct childsetup {
    const childplan* plan = nullptr;
    std::vector<char*> argv;
    int report = -1;  // the pipe that tells the parent exec failed
    int maxfd = 1024;
};

void closeothers(const childsetup& s) {
    if (s.report > 3) ::close_range(3, static_cast<unsigned>(s.report - 1), 0);
    if (::close_range(static_cast<unsigned>(s.report + 1), ~0U, 0) == 0) return;
    for (int fd = 3; fd < s.maxfd; ++fd)
        if (fd != s.report) ::close(fd);
}

// The group and the terminal are taken while every signal is still
// blocked: a background group may then take the terminal without being
// stopped for it.
void detach(const childplan& p) {
    if (p.newsession) ::setsid();
    if (!p.newgroup) return;
    ::setpgid(0, 0);
    if (p.terminal >= 0) ::tcsetpgrp(p.terminal, ::getpid());
}

[[noreturn]] void runchild(const childsetup& s) {
    const childplan& p = *s.plan;
    detach(p);
    const struct sigaction plain = signalaction(SIG_DFL);
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &plain, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int error = 0;
    if (!p.folder.empty() && ::chdir(p.folder.c_str()) != 0) error = errno;
    if (error == 0) {
        if (p.input >= 0) ::dup2(p.input, 0);
        if (p.output >= 0) ::dup2(p.output, 1);
        if (p.errors >= 0) ::dup2(p.errors, 2);
        closeothers(s);
        ::execv(p.program.c_str(), s.argv.data());
        error = errno;
    }
    writeall(s.report, std::string_view(reinterpret_cast<const char*>(&error), sizeof error));
    ::_exit(127);
}

// Did exec fail? Its error arrives through the pipe; a pipe closed
// without a word means the program is running.
bool execfailed(int report) {
    int error = 0;
    ssize_t n;
    do n = ::read(report, &error, sizeof error);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

}  // namespace

int abovestandard(int fd) {
    if (fd < 0 || fd > 2) return fd;
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

startedchild startchild(const childplan& plan) {
    startedchild child;
    if (plan.program.empty() || plan.args.empty()) return child;
    std::vector<std::string> args = plan.args;
    childsetup setup;
    setup.plan = &plan;
    for (std::string& a : args) setup.argv.push_back(a.data());
    setup.argv.push_back(nullptr);
    long limit = ::sysconf(_SC_OPEN_MAX);
    setup.maxfd = limit > 0 && limit < INT_MAX ? static_cast<int>(limit) : 1024;
    int report[2] = {-1, -1};
    if (::pipe2(report, O_CLOEXEC) != 0) return child;
    report[0] = abovestandard(report[0]);
    report[1] = abovestandard(report[1]);
    if (report[0] < 0 || report[1] < 0) {
        for (int fd : report)
            if (fd >= 0) ::close(fd);
        return child;
    }
    setup.report = report[1];

    sigset_t all, before;
    sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, &before);
    pid_t pid = ::fork();
    if (pid == 0) runchild(setup);
    if (pid > 0 && plan.newgroup) {
        // Done on both sides, so that neither waits on the other.
        ::setpgid(pid, pid);
        if (plan.terminal >= 0) ::tcsetpgrp(plan.terminal, pid);
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    ::close(report[1]);
    child.pid = pid;
    child.started = pid > 0 && !execfailed(report[0]);
    ::close(report[0]);
    return child;
}

}  // namespace platform
