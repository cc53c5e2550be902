// Start-up, idle and per-key figures of the real program on a pseudo
// terminal, each beside its floor measured in the same run.
//
//   kiralo-ptybench [games] [runs] [idleseconds] [facts]
//
// With "facts", kiralo.sets holds the facts of every game's set, as the
// emulator's list gives them; with the path of a kiralo.sets, that file.
//
// A temporary folder gets kiralo.ini with the games (titles as long as
// real ones) and roms/ with one archive each. The floor is reading
// kiralo.ini whole and listing roms/ and the folder itself once. The start
// is timed from fork to the moment the whole first frame has been read
// from the terminal.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "benchgames.h"
#include "db/factsfile.h"
#include "db/setfacts.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

double since(clock_type::time_point start) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Reading the database file whole and listing once each folder that the
// check of the games lists: the ROM folder and the current folder.
double floortime(const fs::path& folder) {
    auto start = clock_type::now();
    int fd = ::open((folder / "kiralo.ini").c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<char> buffer(1 << 16);
    std::size_t total = 0;
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(n);
    if (fd >= 0) ::close(fd);
    int names = 0;
    for (const fs::path& listed : {folder / "roms", folder}) {
        DIR* dir = ::opendir(listed.c_str());
        while (dir && ::readdir(dir)) ++names;
        if (dir) ::closedir(dir);
    }
    double t = since(start);
    if (total == 0 || names == 0) std::fprintf(stderr, "floor: nothing read\n");
    return t;
}

struct running {
    pid_t pid = -1;
    int master = -1;
    std::string output;
};

// The program's environment: this one's, with TERM set and no DISPLAY.
std::vector<std::string> programenvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view v = *e;
        if (v.rfind("TERM=", 0) != 0 && v.rfind("DISPLAY=", 0) != 0) env.emplace_back(v);
    }
    env.emplace_back("TERM=xterm-256color");
    return env;
}

// Started on a new pseudo terminal as a shell starts a program, without
// copying this process (vfork-style, as posix_spawn does): its time is the
// program's own, not that of copying the benchmark's memory. "fork" in the
// environment (KIRALO_BENCH_START=fork) starts it through forkpty instead.
running startprogram(const fs::path& folder) {
    running r;
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    const char* how = std::getenv("KIRALO_BENCH_START");
    if (how && std::string_view(how) == "fork") {
        r.pid = ::forkpty(&r.master, nullptr, nullptr, &size);
        if (r.pid == 0) {
            if (::chdir(folder.c_str()) != 0) ::_exit(126);
            ::setenv("TERM", "xterm-256color", 1);
            ::unsetenv("DISPLAY");
            ::execl(KIRALO_BINARY, "kiralo", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return r;
    }
    int slave = -1;
    char name[256];
    if (::openpty(&r.master, &slave, name, nullptr, &size) != 0) return r;
    ::close(slave);
    static const std::vector<std::string> env = programenvironment();
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A new session, then the terminal opened in it: its controlling one.
    posix_spawn_file_actions_addopen(&actions, 0, name, O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions, 0, 1);
    posix_spawn_file_actions_adddup2(&actions, 0, 2);
    posix_spawn_file_actions_addclose(&actions, r.master);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char* argv[] = {const_cast<char*>("kiralo"), nullptr};
    if (::posix_spawn(&r.pid, KIRALO_BINARY, &actions, &attributes, argv, envp.data()) != 0) r.pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return r;
}

// Reads what arrives within the time (ms); false at the end of output.
bool readsome(running& r, int milliseconds) {
    pollfd p{r.master, POLLIN, 0};
    if (::poll(&p, 1, milliseconds) <= 0) return true;
    char buffer[65536];
    ssize_t n = ::read(r.master, buffer, sizeof buffer);
    if (n <= 0) return false;
    r.output.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// The first frame: everything up to the counter, and what follows it
// until the terminal falls quiet for a while; the time is that of the last
// bytes read, not the end of the quiet.
double firstframe(running& r, const std::string& counter, clock_type::time_point start) {
    double last = 0;
    while (r.output.find(counter) == std::string::npos) {
        if (!readsome(r, 2000)) return since(start);
        last = since(start);
    }
    for (std::size_t had = r.output.size();; had = r.output.size()) {
        if (!readsome(r, 30) || r.output.size() == had) return last;
        last = since(start);
    }
}

// Ends the program with Escape; gives its peak resident size in KiB.
long finish(running& r) {
    ::write(r.master, "\x1b", 1);
    for (int i = 0; i < 200 && readsome(r, 20);) ++i;
    int status = 0;
    rusage usage{};
    if (::wait4(r.pid, &status, WNOHANG, &usage) == 0) {
        ::kill(r.pid, SIGTERM);
        ::wait4(r.pid, &status, 0, &usage);
    }
    ::close(r.master);
    return usage.ru_maxrss;
}

struct procfigures {
    double cpums = 0;
    long wakeups = 0;
    long writes = 0;  // write calls of every kind, to the terminal and to files
};

procfigures readproc(pid_t pid) {
    procfigures f;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    f.cpums = static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) f.wakeups += std::stol(line.substr(24));
        if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) f.wakeups += std::stol(line.substr(27));
    }
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("syscw:", 0) == 0) f.writes = std::stol(line.substr(6));
    return f;
}

// CPU time of the process in microseconds, from the scheduler's own count.
double cpumicros(pid_t pid) {
    std::ifstream sched("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    sched >> ns;
    return ns / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    int games = argc > 1 ? std::atoi(argv[1]) : 3000;
    int runs = argc > 2 ? std::atoi(argv[2]) : 21;
    int idle = argc > 3 ? std::atoi(argv[3]) : 10;
    tempfolder folder;
    fs::path here = fs::current_path();
    // In the order the program saves the file: by title, then by name.
    std::vector<gamedata::gameentry> list = benchgames::realgames(games, 7);
    std::sort(list.begin(), list.end(), [](const gamedata::gameentry& a, const gamedata::gameentry& b) {
        return a.title != b.title ? a.title < b.title : a.name < b.name;
    });
    writebytes(here / "kiralo.ini", gamedata::inifile(list));
    gamedata::makeromfolder(here / "roms", list);
    if (argc > 4 && std::string_view(argv[4]) != "facts") {
        writebytes(here / "kiralo.sets", readbytes(argv[4]));
        std::printf("kiralo.sets: %s\n", argv[4]);
    } else if (argc > 4) {
        factstable table;
        static const char* const makers[] = {"Namco", "Capcom", "Sega", "Konami", "Taito", "Atari (license)"};
        for (std::size_t i = 0; i < list.size(); ++i) {
            setfacts set;
            set.name = list[i].name;
            set.description = list[i].title;
            set.year = std::to_string(1975 + i % 25);
            set.manufacturer = makers[i % 6];
            set.driver = setstatus::good;
            set.emulation = setstatus::good;
            set.players = 2;
            set.controls = "joy";
            set.buttons = 2;
            set.rotate = 90;
            set.romof = set.name;
            table.add(std::move(set));
        }
        factsorigin origin;
        origin.emulator = {"/usr/games/mame", 1000, 1000};
        origin.todays = true;
        origin.version = "0.251 (unknown)";
        writebytes(here / "kiralo.sets", factstext(table, origin));
        std::printf("kiralo.sets: %zu sets\n", table.size());
    }
    char counter[32];
    std::snprintf(counter, sizeof counter, "/%04d", games);  // the position counter
    std::printf("games %d, runs %d\n", games, runs);

    // Most starts come after a start without a save, and find the backup
    // already made; the others write it anew.
    const std::string database = readbytes(here / "kiralo.ini");
    std::string older = database;
    older[older.size() / 2] ^= 1;
    for (bool saved : {false, true}) {
        std::vector<double> floors, starts, cpus;
        std::size_t framebytes = 0;
        long peakkib = 0;
        for (int run = 0; run < runs; ++run) {
            if (saved) {
                // The older backup as an earlier start left it: on the disk,
                // so that the start's own flush waits for nothing else.
                writebytes(here / "kirini.bak", older);
                int fd = ::open((here / "kirini.bak").c_str(), O_RDONLY | O_CLOEXEC);
                if (fd >= 0) ::fsync(fd), ::close(fd);
            }
            floors.push_back(floortime(here));
            auto start = clock_type::now();
            running r = startprogram(here);
            starts.push_back(firstframe(r, counter, start));
            cpus.push_back(cpumicros(r.pid) / 1000.0);
            if (run == 0) framebytes = r.output.size();
            peakkib = std::max(peakkib, finish(r));
        }
        double f = median(floors), s = median(starts);
        std::printf("%s\n", saved ? "starts after a save (the backup written anew):"
                                  : "starts after a start (the backup already made):");
        std::printf("  floor (read kiralo.ini whole + list roms/ and ./): median %.2f ms\n", f);
        std::printf("  start to first full frame:                  median %.2f ms (%.1fx the floor), %zu bytes\n",
                    s, s / f, framebytes);
        std::printf("    of which the program's own CPU time:      median %.2f ms\n", median(cpus));
        std::printf("  peak memory of a start and Escape:         %.1f MB\n", static_cast<double>(peakkib) / 1024.0);
    }

    // Idle and keys on one more run.
    running r = startprogram(here);
    firstframe(r, counter, clock_type::now());
    procfigures before = readproc(r.pid);
    std::printf("writes up to the first frame (the backup already made): %ld\n", before.writes);
    double cpubefore = cpumicros(r.pid);
    std::this_thread::sleep_for(std::chrono::seconds(idle));
    procfigures after = readproc(r.pid);
    double cpuidle = cpumicros(r.pid) - cpubefore;
    long woke = after.wakeups - before.wakeups;
    std::printf("idle %d s: %ld wake-ups (%.3f/s), %.0f us CPU (%.5f%% of a core)\n", idle, woke,
                static_cast<double>(woke) / idle, cpuidle, cpuidle / (idle * 1e6) * 100.0);

    // Keys one at a time, each once its answer has arrived.
    struct keycase {
        const char* what;
        const char* bytes;
        int count;
    };
    // From the top: Down moves the bar 20 times, then scrolls.
    const keycase keys[] = {{"Down", "\x1b[B", 200}, {"PgDn", "\x1b[6~", 50}, {"Up", "\x1b[A", 200}};
    for (const keycase& k : keys) {
        double cpu = cpumicros(r.pid);
        procfigures w = readproc(r.pid);
        std::size_t bytes = 0;
        for (int n = 0; n < k.count; ++n) {
            r.output.clear();
            ::write(r.master, k.bytes, std::string_view(k.bytes).size());
            readsome(r, 200);
            for (std::size_t had = 0; readsome(r, 5) && r.output.size() != had;) had = r.output.size();
            bytes += r.output.size();
        }
        double used = cpumicros(r.pid) - cpu;
        procfigures w2 = readproc(r.pid);
        std::printf("%-5s x%d: %.0f us CPU a key, %.1f wake-ups, %.1f writes and %.0f bytes a key\n", k.what,
                    k.count, used / k.count, static_cast<double>(w2.wakeups - w.wakeups) / k.count,
                    static_cast<double>(w2.writes - w.writes) / k.count, static_cast<double>(bytes) / k.count);
    }
    finish(r);
    return 0;
}
