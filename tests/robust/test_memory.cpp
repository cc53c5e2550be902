// Memory: the real program's peak with a full database over what it needs
// with an empty one, and a long session through every dialog that leaves
// no more memory in use than a short one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "db/owngames.h"
#include "db/inifile.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

#if defined(__SANITIZE_ADDRESS__)
#define KIRALO_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIRALO_UNDER_ASAN 1
#endif
#endif

// Every block of the program's C++ heap is counted while it lives: a size
// in front of each block, the totals in plain counters (single-threaded).
namespace {
long liveblocks = 0;
long livebytes = 0;
constexpr std::size_t header = 16;  // keeps the blocks' alignment

void* counted(std::size_t size) {
    void* p = std::malloc(size + header);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    ++liveblocks;
    livebytes += static_cast<long>(size);
    return static_cast<char*>(p) + header;
}

void uncounted(void* block) {
    if (!block) return;
    void* p = static_cast<char*>(block) - header;
    --liveblocks;
    livebytes -= static_cast<long>(*static_cast<std::size_t*>(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }

namespace {

namespace fs = std::filesystem;

// The real program in the folder, keys from a file on standard input and
// its output discarded; its exit status and peak resident size in KiB.
struct peakrun {
    int status = -1;
    long maxrsskib = 0;
};

peakrun runandmeasure(const fs::path& folder, const std::string& keys) {
    writebytes(folder / "keys", keys);
    pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        int in = open("keys", O_RDONLY);
        int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execl(KIRALO_BINARY, "kiralo", static_cast<char*>(nullptr));
        _exit(127);
    }
    peakrun r;
    rusage usage{};
    int status = 0;
    if (wait4(child, &status, 0, &usage) != child) return r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.maxrsskib = usage.ru_maxrss;
    return r;
}

// 3000 games (the most older versions hold), each with its ROM archive and
// availability rescanned from the roms folder, against an empty database.
TEST(memory, ThreeThousandGamesNeedOnlyAFewMegabytesOverAnEmptyDatabase) {
#ifdef KIRALO_UNDER_ASAN
    GTEST_SKIP() << "the sanitizers' own memory hides the program's";
#endif
    tempfolder folder;
    fs::create_directories("empty");
    fs::create_directories("full");
    writebytes("empty/kiralo.ini", "");
    std::vector<gamedata::gameentry> games = gamedata::generategames(classicgames, 11);
    writebytes("full/kiralo.ini", gamedata::inifile(games));
    gamedata::makeromfolder("full/roms", games);
    // Two pages down, one line down and up: the list is drawn again.
    const std::string keys = "\x1b[6~\x1b[6~\x1b[B\x1b[A\x1b";
    peakrun empty = runandmeasure(fs::absolute("empty"), keys);
    peakrun full = runandmeasure(fs::absolute("full"), keys);
    ASSERT_EQ(empty.status, 0);
    ASSERT_EQ(full.status, 0);
    long tables = static_cast<long>(classicgames * (sizeof(gamerecord) + sizeof(gameoptions))) / 1024;
    long over = full.maxrsskib - empty.maxrsskib;
    std::printf("peak resident size: empty database %ld KiB, %d games %ld KiB (%ld KiB more; the tables "
                "hold %ld KiB)\n",
                empty.maxrsskib, classicgames, full.maxrsskib, over, tables);
    RecordProperty("emptykib", static_cast<int>(empty.maxrsskib));
    RecordProperty("fullkib", static_cast<int>(full.maxrsskib));
    // The tables, the file read once and the listing of the roms folder.
    EXPECT_LT(over, tables + 4 * 1024);
}

// A PATH of an empty folder: nothing outside the test's folder is run.
class nopath {
public:
    nopath() {
        const char* path = std::getenv("PATH");
        old = path ? path : "";
        fs::create_directories("nobin");
        ::setenv("PATH", fs::absolute("nobin").c_str(), 1);
    }
    ~nopath() { ::setenv("PATH", old.c_str(), 1); }

private:
    std::string old;
};

using keys = platform::keyscript;

// One round of everything a user does on the main screen, each dialog left
// the way a user leaves it, ending on the main screen.
const keys round = {
    // Moving, the two option pages and type-ahead.
    platform::scan::down, platform::scan::down, platform::scan::down, platform::scan::up,
    platform::scan::pgdn, platform::scan::pgdn, platform::scan::pgup, platform::scan::right,
    platform::scan::left, 'T', 'I', ' ',
    // The option editor: a change, saved.
    platform::key::tab, platform::scan::down, platform::scan::down, platform::scan::right,
    platform::scan::right, platform::scan::up, platform::key::tab,
    // Help, every page.
    platform::scan::f1, ' ', ' ', ' ',
    // The global set left at its first question.
    platform::scan::f3, platform::key::escape,
    // Clearing settings: no and no.
    platform::scan::f4, 'n', 'n',
    // Game information without documentation: the message and a key.
    platform::scan::f5, ' ',
    // The front-end options and the emulator switches, a switch changed.
    platform::scan::f7, platform::scan::down, platform::key::escape,
    platform::scan::f8, platform::scan::down, platform::scan::left, platform::scan::right,
    platform::key::escape,
    // The command line and a save with its notice.
    platform::scan::f9, ' ', platform::scan::f10,
    // Defaults not taken; adding, editing and deleting given up.
    platform::scan::home, 'n', platform::scan::insert, 'x', platform::key::escape, platform::scan::end,
    platform::key::escape, platform::scan::del, 'n',
    // Auto-add: its options left, the question answered no.
    platform::scan::f2, platform::key::escape, 'n',
    // Running a game and a random one: the emulator fails, a key.
    platform::key::enter, ' ', platform::key::ctrlenter, ' ',
};

struct session {
    int rounds = 0;
    int wanted = 0;
    int games = 0;
    std::vector<long> blocks, bytes, residentkib;
    std::vector<std::string> problems;
};
session* current = nullptr;

long residentkib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// At the end of each round's keys: the main screen must be showing again,
// with every game; then the next round, or Escape.
bool nextround(platform::faketerminal& terminal) {
    session& s = *current;
    if (terminal.row(24).find("RETURN - Run Game") == std::string::npos || gamedb.count != s.games)
        s.problems.push_back("round " + std::to_string(s.rounds) + ": row 24 '" + terminal.row(24) + "', " +
                             std::to_string(gamedb.count) + " games");
    s.blocks.push_back(liveblocks);
    s.bytes.push_back(livebytes);
    s.residentkib.push_back(residentkib());
    if (!s.problems.empty() || s.rounds == s.wanted) {
        terminal.keys({platform::key::escape});
    } else {
        terminal.keys(round);
        ++s.rounds;
    }
    return true;
}

TEST(memory, ALongSessionThroughEveryDialogLeavesNoMoreMemoryInUse) {
    platform::faketerminal terminal;
    tempfolder folder;
    nopath path;
    resetgamedb();
    initscreen();
    optionpage = 1;
    std::vector<gamedata::gameentry> games = gamedata::generategames(300, 5);
    gamedata::fillgamedb(games);
    gamedb.feoptions.rescanmode = 0;  // every game stays available
    ASSERT_TRUE(writeini());
    writebytes("mame", "#!/bin/sh\nexit 1\n");
    fs::permissions("mame", fs::perms::owner_all);

    // Every game has its line of plays already: a run adds to its figures,
    // which is no growth of the program's.
    owngames = owngamestable();
    for (const gamedata::gameentry& g : games) owngames.recordplay(g.name, 1, "2027-01-01 00:00:00");

    session s;
    s.wanted = 120;
    s.games = gamedb.count;
    // The test's own records must not count as the program's growth.
    for (auto* v : {&s.blocks, &s.bytes, &s.residentkib}) v->reserve(s.wanted + 2);
    s.problems.reserve(1);
    current = &s;
    terminal.onempty = &nextround;
    browse();
    current = nullptr;

    EXPECT_TRUE(s.problems.empty()) << s.problems.front();
    ASSERT_EQ(s.rounds, s.wanted);
    EXPECT_EQ(terminal.suspends, 2 * s.rounds);  // both runs of every round
    std::printf("%d rounds of %zu key codes; live C++ heap after round 2: %ld blocks, %ld bytes; after the "
                "last: %ld blocks, %ld bytes; resident %ld KiB then %ld KiB\n",
                s.rounds, round.size(), s.blocks[2], s.bytes[2], s.blocks.back(), s.bytes.back(),
                s.residentkib[2], s.residentkib.back());
    // Whatever the first rounds set up once stays; nothing more after that.
    EXPECT_LE(s.blocks.back(), s.blocks[2]);
    EXPECT_LE(s.bytes.back(), s.bytes[2]);
#ifndef KIRALO_UNDER_ASAN
    EXPECT_LT(s.residentkib.back() - s.residentkib[2], 256);
#endif
    // The database as it was, and saved whole.
    EXPECT_EQ(gamedb.count, 300);
    std::string file = readbytes("kiralo.ini");
    std::size_t records = 0;
    for (std::size_t at = file.find("\r\n\r\n%"); at != std::string::npos; at = file.find("\r\n\r\n%", at + 1))
        ++records;
    EXPECT_EQ(records + 1, 302u);
    closescreen();
}

}  // namespace
