// A program started only to ask it something: detached, time-limited, its
// output kept in memory.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/capture.h"
#include "platform/signals.h"

namespace platform {

namespace {

// Monotonic time, so that setting the system clock neither shortens nor stretches a deadline.
long long nowms() {
    struct timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// In the child: only calls that are safe after a fork.
[[noreturn]] void startasked(const std::vector<char*>& argv, const char* folder, int nullfd, int outfd, int report) {
    // Handlers and ignored signals go back to the default first, since ignored signals and the
    // signal mask would otherwise survive the exec.
    const struct sigaction plain = signalaction(SIG_DFL);
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &plain, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::setsid();
    int error = 0;
    if (::chdir(folder) != 0) error = errno;
    // dup2 leaves its copies without close-on-exec, so 0, 1 and 2 stay open in the new program.
    // Every other descriptor is closed except report, which must last until execv succeeds or
    // fails.
    if (error == 0) {
        ::dup2(nullfd, 0);
        ::dup2(outfd, 1);
        ::dup2(outfd, 2);
        ::close_range(3, static_cast<unsigned>(report - 1), 0);
        ::close_range(static_cast<unsigned>(report + 1), ~0U, 0);
        ::execv(argv[0], argv.data());
        error = errno;
    }
    // Reached only when chdir or execv failed: the parent reads the error number here, where a
    // successful exec closes the pipe with nothing in it.
    ssize_t ignored = ::write(report, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

// Moves a descriptor out of 0 to 2, which the child overwrites with dup2, and closes the old one.
// A pipe end could land there if the program itself runs with a standard stream closed. Gives -1
// when no copy could be made.
int above(int fd) {
    if (fd < 0 || fd > 2) return fd;
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

// Reads what the program prints until it closes its output, the time runs
// out or enough has come; true when it closed its output in time.
bool collect(int fd, long long deadline, std::size_t maxbytes, std::string& output) {
    char buffer[8192];
    // The size is tested before each read, so output can pass maxbytes by up to one buffer: with a
    // limit of 1048576 it may reach 1056768 bytes.
    while (output.size() <= maxbytes) {
        long long left = deadline - nowms();
        if (left <= 0) return false;
        struct pollfd p = {fd, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left));
        // An interrupted wait starts over with the time left worked out anew, so signals do not
        // extend the limit.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes means that every holder of the write end has closed it, children of the
        // program included.
        if (n <= 0) return n == 0;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    return false;
}

// Waits for the program's end until the deadline; false when it is still
// running then.
bool waituntil(pid_t pid, long long deadline, int& status) {
    while (true) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        // Any other error means there is no child to wait for, so further polling could not
        // succeed.
        if (done < 0 && errno != EINTR) return true;
        if (nowms() >= deadline) return false;
        struct timespec pause = {0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

}  // namespace

capturedrun captureprogram(const std::vector<std::string>& words, const std::string& folder, int limitms,
                           std::size_t maxbytes) {
    capturedrun run;
    if (words.empty() || words[0].empty() || words[0].front() != '/') return run;
    // execv wants writable strings, so argv points into this copy, which must stay unchanged until
    // the fork.
    std::vector<std::string> args = words;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int nullfd = above(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    int out[2] = {-1, -1}, report[2] = {-1, -1};
    bool ready = nullfd >= 0 && ::pipe2(out, O_CLOEXEC) == 0 && ::pipe2(report, O_CLOEXEC) == 0;
    for (int* fd : {&out[0], &out[1], &report[0], &report[1]}) *fd = above(*fd);
    ready = ready && out[0] >= 0 && out[1] >= 0 && report[0] >= 0 && report[1] >= 0;
    pid_t pid = -1;
    if (ready) {
        // All signals are blocked across the fork, so that no handler of this program runs in the
        // child before startasked has reset them. The parent gets its old mask back.
        sigset_t all, before;
        sigfillset(&all);
        ::sigprocmask(SIG_SETMASK, &all, &before);
        pid = ::fork();
        if (pid == 0) startasked(argv, folder.c_str(), nullfd, out[1], report[1]);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
    }
    // The parent must give up its write ends before reading, or neither pipe would ever report its
    // end.
    for (int fd : {nullfd, out[1], report[1]})
        if (fd >= 0) ::close(fd);
    if (pid > 0) {
        int error = 0;
        ssize_t n;
        // Blocks until the child's exec or its failure, so the time limit counts from the
        // program's real start. By then setsid has run as well, and the group killed below exists.
        do n = ::read(report[0], &error, sizeof error);
        while (n < 0 && errno == EINTR);
        run.started = n <= 0;
        long long deadline = nowms() + limitms;
        bool closed = collect(out[0], deadline, maxbytes, run.output);
        int status = 0;
        bool ended = closed && waituntil(pid, deadline, status);
        // The child leads its own process group after setsid, so the negative pid also reaches the
        // processes it started that stayed in the group. The wait afterwards reaps the child,
        // leaving no zombie.
        if (!ended) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        // A child whose exec failed also ends by itself, with 127, so started is needed here to
        // keep that from passing as the program's own exit code.
        run.finished = run.started && ended;
        if (run.finished && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    for (int fd : {out[0], report[0]})
        if (fd >= 0) ::close(fd);
    return run;
}

}  // namespace platform
