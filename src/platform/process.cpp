// Programs run directly, as a list of words, never through a shell. The
// caller ignores the keyboard's interrupt and quit signals while the
// program runs, as the command interpreter did; the program starts with
// every signal at its default and none blocked, its standard input the
// terminal or /dev/null, its output where asked, and no other open file.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/endings.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/programpath.h"
#include "platform/signals.h"
#include "platform/terminal.h"
#include "platform/writeall.h"

namespace platform {

namespace {

bool executablefile(const std::string& path) {
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

bool bareword(std::string_view name) { return name.find_first_of("/\\") == std::string_view::npos; }

// An open file moved above the standard three, closed on exec.
int highfd(int fd) {
    if (fd < 0 || fd > 2) return fd;
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

int openhigh(const char* path, int flags) { return highfd(::open(path, flags | O_CLOEXEC, 0666)); }

// The output is a file of our own, made anew: whatever stood under its
// name (a link, or another name of someone's file) is removed, never
// written through. A folder of that name stays and the creation fails.
int openoutput(const std::string& path) {
    ::unlink(path.c_str());
    return openhigh(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
}

void closefd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// What the child needs, made before the fork: after it, only calls that
// are safe in a copy of a process may be made.
struct childsetup {
    std::string program;
    std::vector<char*> argv;
    int input = -1;   // -1: keep the terminal
    int output = -1;  // -1: keep the terminal
    int errors = -1;  // -1: keep the terminal
    int report = -1;  // the pipe that tells the parent exec failed
    bool newsession = false;
    int maxfd = 1024;
};

void closeothers(const childsetup& s) {
    if (s.report > 3) ::close_range(3, static_cast<unsigned>(s.report - 1), 0);
    if (::close_range(static_cast<unsigned>(s.report + 1), ~0U, 0) == 0) return;
    for (int fd = 3; fd < s.maxfd; ++fd)
        if (fd != s.report) ::close(fd);
}

[[noreturn]] void startchild(const childsetup& s) {
    const struct sigaction plain = signalaction(SIG_DFL);
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &plain, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (s.newsession) ::setsid();

    if (s.input >= 0) ::dup2(s.input, 0);
    if (s.output >= 0) ::dup2(s.output, 1);
    if (s.errors >= 0) ::dup2(s.errors, 2);
    closeothers(s);
    ::execv(s.program.c_str(), s.argv.data());
    const int error = errno;
    writeall(s.report, std::string_view(reinterpret_cast<const char*>(&error), sizeof error));
    ::_exit(127);
}

// The keyboard's signals ignored and SIGCHLD held back for the run (and at
// its default, so that the child is not reaped behind the wait); every
// signal blocked across the fork, so that no handler of this program runs
// in the child before it has reset them.
class runningchild {
public:
    runningchild() {
        const struct sigaction ignore = signalaction(SIG_IGN), plain = signalaction(SIG_DFL);
        ::sigaction(SIGINT, &ignore, &savedint);
        ::sigaction(SIGQUIT, &ignore, &savedquit);
        ::sigaction(SIGCHLD, &plain, &savedchild);
        sigset_t child;
        sigemptyset(&child);
        sigaddset(&child, SIGCHLD);
        ::sigprocmask(SIG_BLOCK, &child, &savedmask);
    }
    ~runningchild() {
        ::sigaction(SIGINT, &savedint, nullptr);
        ::sigaction(SIGQUIT, &savedquit, nullptr);
        ::sigaction(SIGCHLD, &savedchild, nullptr);
        ::sigprocmask(SIG_SETMASK, &savedmask, nullptr);
    }
    runningchild(const runningchild&) = delete;
    runningchild& operator=(const runningchild&) = delete;

    pid_t fork() {
        sigset_t all, before;
        sigfillset(&all);
        ::sigprocmask(SIG_SETMASK, &all, &before);
        pid_t pid = ::fork();
        if (pid != 0) ::sigprocmask(SIG_SETMASK, &before, nullptr);
        return pid;
    }

private:
    struct sigaction savedint{};
    struct sigaction savedquit{};
    struct sigaction savedchild{};
    sigset_t savedmask{};
};

// Waits for the child's end, through interruptions.
int waitfor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

// The child's end, when it has come; 0 while it runs, -1 on an error.
pid_t ended(pid_t pid, int& status) {
    pid_t r;
    do r = ::waitpid(pid, &status, WNOHANG);
    while (r < 0 && errno == EINTR);
    return r;
}

// A child that may not listen to TERM: KILL follows after the grace time.
// SIGCHLD is held back for the run, so its arrival is waited for.
int stopchild(pid_t pid) {
    constexpr long grace = 2000;   // milliseconds
    ::kill(pid, SIGTERM);
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    int status = 0;
    while (true) {
        pid_t r = ended(pid, status);
        if (r != 0) return r < 0 ? -1 : status;
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        long spent = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (spent >= grace) break;
        long left = grace - spent;
        const timespec wait{left / 1000, (left % 1000) * 1000000};
        ::sigtimedwait(&child, nullptr, &wait);
    }
    ::kill(pid, SIGKILL);
    return waitfor(pid);
}

// Waits for the child's end or for an ending signal held back meanwhile,
// which ends the child first.
int waitorstop(pid_t pid) {
    sigset_t wanted;
    sigemptyset(&wanted);
    sigaddset(&wanted, SIGCHLD);
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&wanted, sig);
    int status = 0;
    while (true) {
        pid_t r = ended(pid, status);
        if (r != 0) return r < 0 ? -1 : status;
        int sig = ::sigwaitinfo(&wanted, nullptr);
        if (sig > 0 && sig != SIGCHLD) {
            noteending(sig);
            return stopchild(pid);
        }
    }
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

std::string programpath(const std::string& word) {
    if (word.empty()) return "";
    if (!bareword(word)) return nativepath(word);
    return findprogram(word);
}

}  // namespace

runresult runprogram(const std::vector<std::string>& words, const runoptions& options) {
    term().flush();  // what was drawn stands while the program runs
    runresult result;
    if (words.empty()) return result;
    childsetup setup;
    setup.program = programpath(words[0]);
    if (setup.program.empty()) return result;

    std::vector<std::string> args = words;
    if (!bareword(words[0])) args[0] = setup.program;
    for (std::string& a : args) setup.argv.push_back(a.data());
    setup.argv.push_back(nullptr);

    int nullfd = openhigh("/dev/null", O_RDWR);
    int outfd = -1;
    if (!options.outputfile.empty()) {
        std::string out = nativepath(options.outputfile);
        outfd = out.empty() ? -1 : openoutput(out);
    }
    int pipefd[2] = {-1, -1};
    bool ready = nullfd >= 0 && (options.outputfile.empty() || outfd >= 0) && ::pipe2(pipefd, O_CLOEXEC) == 0;
    if (ready) {
        pipefd[0] = highfd(pipefd[0]);
        pipefd[1] = highfd(pipefd[1]);
        ready = pipefd[0] >= 0 && pipefd[1] >= 0;
    }
    if (!ready) {
        closefd(nullfd);
        closefd(outfd);
        closefd(pipefd[0]);
        closefd(pipefd[1]);
        return result;
    }
    setup.input = options.terminalinput ? -1 : nullfd;
    setup.output = outfd;
    setup.errors = options.discarderrors ? nullfd : (options.errorstoo ? outfd : -1);
    setup.report = pipefd[1];
    setup.newsession = options.noterminal;
    long limit = ::sysconf(_SC_OPEN_MAX);
    setup.maxfd = limit > 0 && limit < INT_MAX ? static_cast<int>(limit) : 1024;

    std::fflush(nullptr);  // what was printed before comes before the program's output
    {
        runningchild guard;
        pid_t pid = guard.fork();
        if (pid == 0) startchild(setup);
        closefd(pipefd[1]);
        closefd(nullfd);
        closefd(outfd);
        if (pid > 0) {
            result.started = !execfailed(pipefd[0]);
            bool stop = options.stoppable && endingsheld();
            int status = stop ? waitorstop(pid) : waitfor(pid);
            if (result.started && status != -1) {
                if (WIFEXITED(status)) {
                    result.status = WEXITSTATUS(status);
                } else if (WIFSIGNALED(status)) {
                    result.signal = WTERMSIG(status);
                }
            }
        }
        closefd(pipefd[0]);
    }
    return result;
}

bool isexecutable(std::string_view dospath) { return executablefile(nativepath(dospath)); }

}  // namespace platform
