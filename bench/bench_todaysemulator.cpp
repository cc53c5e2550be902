// Today's emulator: how long KIRALO takes to know it (-help and
// -showconfig of Debian's /usr/games/mame, from a fresh folder), and how
// long a run takes from Return to the start of the emulator program, for a
// game read from its archive, with its stores, and unpacked with them.
// The stand-in emulator in the main folder is a shell script that opens a
// FIFO at once; the benchmark's reader sees the moment it does. The same
// script started bare gives the floor: what the program start costs
// without KIRALO's set-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "db/gamedb.h"
#include "launch/emulator.h"
#include "launch/launch.h"
#include "platform/system/clock.h"
#include "platform/system/process.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using steady = std::chrono::steady_clock;

constexpr const char* debiansemulator = "/usr/games/mame";

void BM_knowtodaysemulator(benchmark::State& state) {
    if (!fs::exists(debiansemulator)) {
        state.SkipWithError("no /usr/games/mame to ask");
        return;
    }
    tempfolder home;
    std::string oldhome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.path().c_str(), 1);
    std::size_t switches = 0;
    for (auto _ : state) {
        askemulatorswith({});  // drops the kept answer
        const emulatorinfo& info = knowemulator(debiansemulator);
        if (!info.current) state.SkipWithError("the emulator did not answer as today's");
        switches = info.switches.size();
    }
    state.counters["switches"] = static_cast<double>(switches);
    ::setenv("HOME", oldhome.c_str(), 1);
}
BENCHMARK(BM_knowtodaysemulator)->Unit(benchmark::kMillisecond)->UseRealTime();

// The moment the stand-in opens the FIFO "started" of the main folder for
// writing. The path is absolute: the run changes the current folder.
class startwatch {
public:
    startwatch() : fifopath(fs::absolute("started")), reader([this] {
        std::ifstream fifo(fifopath);
        seen = steady::now();
        std::string line;
        std::getline(fifo, line);
    }) {}
    steady::time_point join() {
        reader.join();
        return seen;
    }

private:
    fs::path fifopath;
    steady::time_point seen;
    std::thread reader;
};

enum class setup { archive, stores, unpacked };

// A main folder with the game pong, the stand-in, and for the cases the
// stores (hi.zip, cfg.zip holding the game's files) and a ZIP ROM archive
// to unpack. The stand-in answers as Debian's emulator did.
bool preparemain(setup kind) {
    if (std::system("mkfifo started") != 0) return false;
    writebytes("mame", "#!/bin/sh\necho > started\n");
    fs::permissions("mame", fs::perms::owner_all);
    if (kind != setup::archive) {
        fs::create_directories("hi");
        fs::create_directories("cfg");
        if (std::system("cd hi && echo 1 > pong.hi && zip -q -m hi.zip pong.hi && "
                        "cd ../cfg && echo 1 > pong.cfg && zip -q -m cfg.zip pong.cfg") != 0)
            return false;
    }
    fs::create_directories("roms");
    if (std::system("cd roms && echo rom > pong.bin && zip -q -m pong.zip pong.bin") != 0) return false;
    resetgamedb();
    int index = gamedata::addgame({.name = "pong", .title = "Pong (Rev E) [TTL]"});
    gamedb.options[index][3] = kind == setup::unpacked ? 'y' : 'n';
    gamedb.options[index][availslot] = 'y';
    return true;
}

void runsetup(benchmark::State& state, setup kind) {
    if (!fs::exists(debiansemulator)) {
        state.SkipWithError("no /usr/games/mame to ask");
        return;
    }
    tempfolder main;
    if (!preparemain(kind)) {
        state.SkipWithError("the main folder could not be made");
        return;
    }
    platform::faketerminal screen;
    initscreen();
    platform::setinstantdelays(true);
    ::setenv("DISPLAY", ":kiralo-bench", 1);
    tempfolder home;
    std::string oldhome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.path().c_str(), 1);
    emulatorinfo debians = knowemulator(debiansemulator);
    askemulatorswith([debians](const std::string&) { return debians; });
    fs::current_path(main.path());
    for (auto _ : state) {
        startwatch watch;
        steady::time_point pressed = steady::now();
        rungame(0);
        steady::time_point started = watch.join();
        state.SetIterationTime(std::chrono::duration<double>(started - pressed).count());
    }
    askemulatorswith({});
    ::setenv("HOME", oldhome.c_str(), 1);
    ::unsetenv("DISPLAY");
    platform::setinstantdelays(false);
    closescreen();
}

void BM_runsetup_archive(benchmark::State& state) { runsetup(state, setup::archive); }
void BM_runsetup_stores(benchmark::State& state) { runsetup(state, setup::stores); }
void BM_runsetup_unpacked(benchmark::State& state) { runsetup(state, setup::unpacked); }
BENCHMARK(BM_runsetup_archive)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_runsetup_stores)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_runsetup_unpacked)->Unit(benchmark::kMillisecond)->UseManualTime();

// The floor: the stand-in started bare, as the run starts it.
void BM_runsetup_floor(benchmark::State& state) {
    tempfolder main;
    if (std::system("mkfifo started") != 0) {
        state.SkipWithError("no FIFO");
        return;
    }
    writebytes("mame", "#!/bin/sh\necho > started\n");
    fs::permissions("mame", fs::perms::owner_all);
    std::string program = (main.path() / "mame").string();
    platform::runoptions options;
    options.terminalinput = true;
    options.stoppable = true;
    for (auto _ : state) {
        startwatch watch;
        steady::time_point pressed = steady::now();
        platform::runprogram({program}, options);
        steady::time_point started = watch.join();
        state.SetIterationTime(std::chrono::duration<double>(started - pressed).count());
    }
}
BENCHMARK(BM_runsetup_floor)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
