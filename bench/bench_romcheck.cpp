// Today's emulator's whole ROM check (-verifyroms over its whole list) run
// through KIRALO (Ctrl+R: the answer read as it comes, the box drawn, the
// results kept) against the emulator alone for the same command, in the
// same run, one after the other: the wall time of each, their ratio, and
// KIRALO's own CPU during its check against the emulator's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchmeasures.h"
#include "db/gamedb.h"
#include "db/setfacts.h"
#include "launch/cmdlinerows.h"
#include "launch/emulator.h"
#include "launch/launch.h"
#include "launch/romcheck.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using benchmeasures::cpuseconds;
using benchmeasures::secondssince;
using benchmeasures::steady;

constexpr const char* debiansemulator = "/usr/games/mame";

bool anykey(platform::faketerminal& t) {
    t.type("x");
    return true;
}

// A main folder with a bad pacman.zip, a galaxian.zip holding none of its
// files, and the emulator as its mame.
void mainfolder() {
    fs::create_directories("roms/_make");
    writebytes("roms/_make/pacman.6e", std::string(100, 'p'));
    writebytes("roms/_make/other.bin", "hello");
    std::system("cd roms/_make && zip -q ../pacman.zip pacman.6e && zip -q ../galaxian.zip other.bin");
    fs::remove_all("roms/_make");
    fs::create_symlink(debiansemulator, "mame");
    for (const char* name : {"pacman", "galaxian", "pong", "breakout", "dkong"})
        gamedata::addgame({.name = name, .title = name});
}

void BM_wholeromcheck(benchmark::State& state) {
    if (!fs::exists(debiansemulator)) {
        state.SkipWithError("no /usr/games/mame to check with");
        return;
    }
    tempfolder folder;
    tempfolder home;
    std::string oldhome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.path().c_str(), 1);
    platform::faketerminal screen;
    screen.onempty = anykey;
    resetgamedb();
    initscreen();
    mainfolder();
    askemulatorswith({});
    std::string program = fs::absolute("mame").string();
    todaysfolders folders;
    folders.main = platform::currentdir();
    std::string rompath;
    for (const todayswitch& s : folderswitches(knowemulator(program), folders))
        if (s.name == "rompath") rompath = s.values.front();

    double alone = 0, through = 0, kiralocpu = 0, emulatorcpu = 0;
    int checked = 0;
    for (auto _ : state) {
        platform::runoptions options;
        options.outputfile = "alone.kir";
        steady::time_point start = steady::now();
        platform::runprogram({program, "-rompath", rompath, "-verifyroms"}, options);
        alone += secondssince(start);
        platform::removefile("alone.kir");

        setfactsdb.clear();
        double self = cpuseconds(RUSAGE_SELF), children = cpuseconds(RUSAGE_CHILDREN);
        start = steady::now();
        romcheckend end = checkallroms(-1);
        through += secondssince(start);
        kiralocpu += cpuseconds(RUSAGE_SELF) - self;
        emulatorcpu += cpuseconds(RUSAGE_CHILDREN) - children;
        if (!end.done || end.stopped) state.SkipWithError("the check did not run to its end");
        checked = static_cast<int>(setfactsdb.size());
    }
    double runs = static_cast<double>(state.iterations());
    state.counters["alone_s"] = alone / runs;
    state.counters["kiralo_s"] = through / runs;
    state.counters["wall_ratio"] = through / alone;
    state.counters["kiralo_cpu_s"] = kiralocpu / runs;
    state.counters["emulator_cpu_s"] = emulatorcpu / runs;
    state.counters["cpu_share_pct"] = emulatorcpu > 0 ? 100 * kiralocpu / emulatorcpu : 0;
    state.counters["sets_checked"] = checked;
    setfactsdb.clear();
    closescreen();
    askemulatorswith({});
    ::setenv("HOME", oldhome.c_str(), 1);
}
BENCHMARK(BM_wholeromcheck)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace
