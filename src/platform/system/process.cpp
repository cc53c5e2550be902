// Programs run directly, as a list of words, never through a shell. The
// caller ignores the keyboard's interrupt and quit signals while the
// program runs, as the command interpreter did (unless a run holds them
// back); the program starts with every signal at its default and none
// blocked, its standard input the terminal or /dev/null, its output where
// asked, and no other open file.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/childstart.h"
#include "platform/system/clock.h"
#include "platform/system/endings.h"
#include "platform/system/endingset.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/system/programpath.h"
#include "platform/system/signals.h"
#include "platform/terminal/terminal.h"

namespace platform {

namespace {

bool executablefile(const std::string& path) {
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

bool bareword(std::string_view name) { return name.find_first_of("/\\") == std::string_view::npos; }

int openhigh(const char* path, int flags) { return abovestandard(::open(path, flags | O_CLOEXEC, 0666)); }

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

// The keyboard's signals ignored (unless a run holds them back as endings,
// when ignoring them would lose them) and SIGCHLD held back for the run
// (and at its default, so that the child is not reaped behind the wait).
class runningchild {
public:
    runningchild() {
        const struct sigaction ignore = signalaction(SIG_IGN), plain = signalaction(SIG_DFL);
        if (!endingsheld()) {
            ::sigaction(SIGINT, &ignore, &savedint);
            ::sigaction(SIGQUIT, &ignore, &savedquit);
        }
        ::sigaction(SIGCHLD, &plain, &savedchild);
        sigset_t child;
        sigemptyset(&child);
        sigaddset(&child, SIGCHLD);
        ::sigprocmask(SIG_BLOCK, &child, &savedmask);
    }
    ~runningchild() {
        if (!endingsheld()) {
            ::sigaction(SIGINT, &savedint, nullptr);
            ::sigaction(SIGQUIT, &savedquit, nullptr);
        }
        ::sigaction(SIGCHLD, &savedchild, nullptr);
        ::sigprocmask(SIG_SETMASK, &savedmask, nullptr);
    }
    runningchild(const runningchild&) = delete;
    runningchild& operator=(const runningchild&) = delete;

private:
    struct sigaction savedint{};
    struct sigaction savedquit{};
    struct sigaction savedchild{};
    sigset_t savedmask{};
};

// The terminal is ours again (a group that is not the foreground one may
// take it only with SIGTTOU blocked).
void taketerminal(int tty) {
    if (tty < 0) return;
    sigset_t ttou, before;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    ::sigprocmask(SIG_BLOCK, &ttou, &before);
    ::tcsetpgrp(tty, ::getpgrp());
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

// The terminal handed to a child's group when it reads the terminal and
// this program is in the foreground; -1 otherwise.
int terminalfor(const runoptions& options) {
    if (!options.owngroup || !options.terminalinput || !::isatty(STDIN_FILENO)) return -1;
    return ::tcgetpgrp(STDIN_FILENO) == ::getpgrp() ? STDIN_FILENO : -1;
}

// Reaps the child if it has ended: true then, with its status (-1 when
// there is none to have).
bool reaped(pid_t pid, int& status) {
    int got = 0;
    pid_t r;
    do r = ::waitpid(pid, &got, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0) return false;
    status = r < 0 ? -1 : got;
    return true;
}

// Waits for the child's end, through interruptions.
int waitfor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

// Is a member of the group still running? One that has ended but waits to
// be reaped by another parent (an orphan waits for the system's first
// process) is not.
bool grouplives(pid_t group) {
    if (::kill(-group, 0) != 0 && errno == ESRCH) return false;
    bool lives = false;
    eachname("/proc", false, [&](std::string_view name) {
        if (lives || name.find_first_not_of("0123456789") != std::string_view::npos) return;
        std::ifstream stat("/proc/" + std::string(name) + "/stat");
        std::string line;
        std::getline(stat, line);
        // After the name in parentheses: state, parent, group.
        std::size_t close = line.rfind(')');
        if (close == std::string::npos) return;
        char state = 0;
        long parent = 0, pgrp = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %ld %ld", &state, &parent, &pgrp) == 3)
            lives = pgrp == group && state != 'Z' && state != 'X';
    });
    return lives;
}

// Ends the child and, when it leads a group, every program in the group:
// TERM (and CONT, for a stopped one), then KILL after the grace time. It
// is over once the child has ended and its group is empty.
int stopchild(pid_t pid, bool group) {
    constexpr long long grace = 2000;  // milliseconds
    pid_t target = group ? -pid : pid;
    ::kill(target, SIGTERM);
    ::kill(target, SIGCONT);
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    long long end = millisecondsnow() + grace;
    int status = -1;
    bool done = false;
    while (millisecondsnow() < end) {
        done = done || reaped(pid, status);
        if (done && (!group || !grouplives(pid))) return status;
        // The child's end wakes the wait; the others', not ours to hear,
        // are looked for often.
        const timespec step{0, 20 * 1000 * 1000};
        ::sigtimedwait(&child, nullptr, &step);
    }
    ::kill(target, SIGKILL);
    return done ? status : waitfor(pid);
}

// A stop of the child's group on the terminal stops this program too, so
// that the shell gets its terminal back; going on again gives the terminal
// and the go-on to the child.
void passstop(pid_t pid, int tty) {
    taketerminal(tty);
    ::raise(SIGTSTP);
    ::tcsetpgrp(tty, pid);
    ::kill(-pid, SIGCONT);
}

struct waitplan {
    bool endings = false;  // an ending signal held back ends the child
    bool group = false;    // the child leads a group of its own
    int terminal = -1;     // the terminal the child's group holds
    const std::function<bool()>* stopwhen = nullptr;
};

// Waits for the child's end; an ending signal held back meanwhile, or the
// caller's stop, ends the child first.
int waitorstop(pid_t pid, const waitplan& plan, bool& stopped) {
    sigset_t wanted;
    sigemptyset(&wanted);
    sigaddset(&wanted, SIGCHLD);
    if (plan.endings) addendings(wanted);
    int flags = WNOHANG | (plan.terminal >= 0 ? WUNTRACED : 0);
    while (true) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, flags);
        if (r == pid && WIFSTOPPED(status)) {
            passstop(pid, plan.terminal);
            continue;
        }
        if (r == pid) return status;
        if (r < 0 && errno != EINTR) return -1;
        if (plan.stopwhen && (*plan.stopwhen)()) {
            stopped = true;
            return stopchild(pid, plan.group);
        }
        const timespec step{0, 50 * 1000 * 1000};
        int sig = plan.stopwhen ? ::sigtimedwait(&wanted, nullptr, &step) : ::sigwaitinfo(&wanted, nullptr);
        if (sig > 0 && isending(sig)) {
            noteending(sig);
            stopped = true;
            return stopchild(pid, plan.group);
        }
    }
}

std::string programpath(const std::string& word) {
    if (word.empty()) return "";
    if (!bareword(word)) return nativepath(word);
    return findprogram(word);
}

// The descriptors of the child's input, output and errors, opened.
struct childfiles {
    int null = -1;
    int output = -1;
    ~childfiles() {
        closefd(null);
        closefd(output);
    }
    bool open(const runoptions& options) {
        null = openhigh("/dev/null", O_RDWR);
        if (!options.outputfile.empty()) {
            std::string out = nativepath(options.outputfile);
            output = out.empty() ? -1 : openoutput(out);
        }
        return null >= 0 && (options.outputfile.empty() || output >= 0);
    }
};

// The child's plan from the words and options; false when it cannot
// start (no such program, or its files cannot be opened).
bool planchild(const std::vector<std::string>& words, const runoptions& options, childfiles& files,
               childplan& plan) {
    if (words.empty()) return false;
    plan.program = programpath(words[0]);
    if (plan.program.empty()) return false;
    plan.args = words;
    if (!bareword(words[0])) plan.args[0] = plan.program;
    if (!files.open(options)) return false;
    plan.input = options.terminalinput ? -1 : files.null;
    plan.output = files.output;
    plan.errors = options.discarderrors ? files.null : (options.errorstoo ? files.output : -1);
    plan.newsession = options.noterminal;
    plan.newgroup = options.owngroup && !options.noterminal;
    plan.terminal = plan.newgroup ? terminalfor(options) : -1;
    return true;
}

waitplan waitplanfor(const childplan& plan, const runoptions& options, bool endings) {
    waitplan wait;
    wait.endings = endings;
    wait.group = plan.newgroup || plan.newsession;
    wait.terminal = plan.terminal;
    wait.stopwhen = options.stopwhen ? &options.stopwhen : nullptr;
    return wait;
}

void noteend(int status, runresult& result) {
    if (!result.started || status == -1) return;
    if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
}

// Hands what the child prints to onoutput until it closes its output;
// false when the child is to be ended first (onoutput said so, the
// caller's stop or an ending signal).
bool passoutput(int fd, const waitplan& plan, const std::function<bool(std::string_view)>& onoutput) {
    constexpr std::size_t piece = 256 * 1024;
    constexpr long long every = 50;  // milliseconds between the caller's stop questions
    std::unique_ptr<char[]> buffer(new char[piece]);
    long long asked = millisecondsnow();
    while (true) {
        if (plan.endings && heldending() != 0) return false;
        long long now = millisecondsnow();
        if (now - asked >= every) {
            asked = now;
            if (plan.stopwhen && (*plan.stopwhen)()) return false;
        }
        struct pollfd wait[2] = {{fd, POLLIN, 0}, {plan.endings ? endingwake() : -1, POLLIN, 0}};
        int ready = ::poll(wait, 2, static_cast<int>(every - (now - asked)));
        if (ready < 0 && errno != EINTR) return true;
        if (ready <= 0 || wait[0].revents == 0) continue;
        ssize_t n = ::read(fd, buffer.get(), piece);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return true;
        if (!onoutput(std::string_view(buffer.get(), static_cast<std::size_t>(n)))) return false;
        // A program that prints in small writes (the emulator's list: 600
        // bytes a write) is let fill the pipe a while instead of waking
        // this one for every write, which slows both.
        if (static_cast<std::size_t>(n) < piece / 16) {
            const timespec gather{0, 1000 * 1000};
            ::nanosleep(&gather, nullptr);
        }
    }
}

}  // namespace

runresult runprogram(const std::vector<std::string>& words, const runoptions& options) {
    term().flush();  // what was drawn stands while the program runs
    runresult result;
    bool endings = options.stoppable && endingsheld();
    if (endings && heldending()) return result;
    childplan plan;
    childfiles files;
    if (!planchild(words, options, files, plan)) return result;

    std::fflush(nullptr);  // what was printed before comes before the program's output
    runningchild guard;
    startedchild child = startchild(plan);
    closefd(files.null);
    closefd(files.output);
    if (child.pid <= 0) return result;
    result.started = child.started;
    int status = waitorstop(child.pid, waitplanfor(plan, options, endings), result.stopped);
    taketerminal(plan.terminal);
    noteend(status, result);
    return result;
}

runresult streamprogram(const std::vector<std::string>& words, const runoptions& options,
                        const std::function<bool(std::string_view piece)>& onoutput) {
    term().flush();
    runresult result;
    bool endings = options.stoppable && endingsheld();
    if (endings && heldending()) return result;
    runoptions own = options;
    own.outputfile.clear();
    own.discarderrors = true;
    own.terminalinput = false;
    childplan plan;
    childfiles files;
    if (!planchild(words, own, files, plan)) return result;
    int out[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0) return result;
    // A large pipe lets the program print on while a piece is being read.
    ::fcntl(out[0], F_SETPIPE_SZ, 1 << 20);
    int reading = abovestandard(out[0]);
    plan.output = abovestandard(out[1]);
    if (reading < 0 || plan.output < 0) {
        closefd(reading);
        closefd(plan.output);
        return result;
    }

    std::fflush(nullptr);
    runningchild guard;
    startedchild child = startchild(plan);
    closefd(files.null);
    closefd(plan.output);
    if (child.pid <= 0) {
        closefd(reading);
        return result;
    }
    result.started = child.started;
    waitplan wait = waitplanfor(plan, own, endings);
    int status = -1;
    if (!passoutput(reading, wait, onoutput)) {
        result.stopped = true;
        status = stopchild(child.pid, wait.group);
    } else {
        status = waitorstop(child.pid, wait, result.stopped);
    }
    closefd(reading);
    noteend(status, result);
    return result;
}

bool isexecutable(std::string_view dospath) { return executablefile(nativepath(dospath)); }

}  // namespace platform
