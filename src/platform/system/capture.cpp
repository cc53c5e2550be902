// A program started only to ask it something: detached, time-limited, its
// output kept in memory. While the ending signals are held, one that
// arrives ends the question at once (the program and its group killed).
// It starts as every program does (childstart.h), its output into a pipe
// read here.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/system/capture.h"
#include "platform/system/childstart.h"
#include "platform/system/clock.h"
#include "platform/system/endings.h"

namespace platform {

namespace {

// Reads what the program prints until it closes its output, the time runs
// out, enough has come or an ending signal waits; true when it closed its
// output in time.
bool collect(int fd, long long deadline, std::size_t maxbytes, std::string& output) {
    char buffer[8192];
    while (output.size() <= maxbytes) {
        long long left = deadline - millisecondsnow();
        if (left <= 0) return false;
        struct pollfd p[2] = {{fd, POLLIN, 0}, {endingwake(), POLLIN, 0}};
        int ready = ::poll(p, 2, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || p[1].revents != 0) return false;
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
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
        if (done < 0 && errno != EINTR) return true;
        if (millisecondsnow() >= deadline) return false;
        struct timespec pause = {0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

}  // namespace

capturedrun captureprogram(const std::vector<std::string>& words, const std::string& folder, int limitms,
                           std::size_t maxbytes) {
    capturedrun run;
    if (words.empty() || words[0].empty() || words[0].front() != '/') return run;
    childplan plan;
    plan.program = words[0];
    plan.args = words;
    plan.folder = folder;
    plan.newsession = true;
    int out[2] = {-1, -1};
    plan.input = abovestandard(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (::pipe2(out, O_CLOEXEC) == 0) {
        out[0] = abovestandard(out[0]);
        out[1] = abovestandard(out[1]);
    }
    startedchild child;
    if (plan.input >= 0 && out[0] >= 0 && out[1] >= 0) {
        plan.output = plan.errors = out[1];
        child = startchild(plan);
    }
    for (int fd : {plan.input, out[1]})
        if (fd >= 0) ::close(fd);
    if (child.pid > 0) {
        run.started = child.started;
        long long deadline = millisecondsnow() + limitms;
        bool closed = collect(out[0], deadline, maxbytes, run.output);
        int status = 0;
        bool ended = closed && waituntil(child.pid, deadline, status);
        if (!ended) {
            ::kill(-child.pid, SIGKILL);
            ::kill(child.pid, SIGKILL);
            while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        run.finished = run.started && ended;
        if (run.finished && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    if (out[0] >= 0) ::close(out[0]);
    return run;
}

}  // namespace platform
