// The auto-add walk over a list of a current emulator's size: 45,000 games
// against a roms folder of 3,000 archives, missing sets not added, so every
// entry is looked up on disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "autoadd/autoadd.h"
#include "db/gamedb.h"
#include "launch/emulator.h"
#include "platform/system/process.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/tempfolder.h"

namespace {

constexpr int listgames = 45000;
constexpr int everynth = 15;  // 3,000 of them have a ROM set

std::string gamename(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "g%05d", i);
    return name;
}

void writelistfiles() {
    std::string full = "Name:             Description:\n";
    std::string clones = "Name:             Clone of:\n";
    for (int i = 0; i < listgames; ++i) {
        std::string name = gamename(i);
        full += name + std::string(18 - name.size(), ' ') + "\"generated game number " + std::to_string(i) + "\"\n";
        if (i % 3 == 1) clones += name + std::string(18 - name.size(), ' ') + gamename(i - 1) + "\n";
    }
    writebytes("mamelist.kir", full);
    writebytes("clones.kir", clones);
    std::filesystem::create_directory("roms");
    for (int i = 0; i < listgames; i += everynth) writebytes(std::filesystem::path("roms") / (gamename(i) + ".zip"), "");
}

void runwalk(benchmark::State& state, bool withclones) {
    tempfolder folder;
    platform::faketerminal screen;
    resetgamedb();
    initscreen();
    writelistfiles();
    std::string clonetext = withclones ? readbytes("clones.kir") : "";
    for (auto _ : state) {
        state.PauseTiming();
        resetgamedb();
        std::FILE* list = std::fopen("mamelist.kir", "rb");
        skipheader(list);
        autoaddsettings settings;
        state.ResumeTiming();
        clonetable clones(clonetext);
        walkcounts end = walklist(list, settings, withclones ? &clones : nullptr);
        benchmark::DoNotOptimize(end.added);
        state.PauseTiming();
        std::fclose(list);
        if (gamedb.count != listgames / everynth) state.SkipWithError("unexpected number of games added");
        state.ResumeTiming();
    }
    state.counters["added"] = gamedb.count;
    closescreen();
}

void BM_autoaddwalk(benchmark::State& state) { runwalk(state, false); }
void BM_autoaddwalkwithclones(benchmark::State& state) { runwalk(state, true); }

BENCHMARK(BM_autoaddwalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_autoaddwalkwithclones)->Unit(benchmark::kMillisecond);

}  // namespace

// The real emulator's lists, asked once (HOME a folder of its own), for the
// walk over today's whole list.
namespace {

std::string emulatorlist(const char* command) {
    tempfolder home;
    std::string line = std::string("HOME='") + home.path().string() + "' /usr/games/mame " + command +
                       " 2>/dev/null";
    std::string out;
    if (std::FILE* p = ::popen(line.c_str(), "r")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

// The names of the -listfull output, in its order.
std::vector<std::string> listednames(const std::string& full) {
    std::vector<std::string> names;
    std::size_t at = full.find('\n');
    while (at != std::string::npos && at + 1 < full.size()) {
        std::size_t end = full.find_first_of(" \n", at + 1);
        if (end == std::string::npos) break;
        names.push_back(full.substr(at + 1, end - at - 1));
        at = full.find('\n', end);
    }
    return names;
}

// Today's whole list into an empty database, every game added (missing
// ones too), base games from the clone list, against a roms folder of
// 20,000 archives; the sort that ends the run included. The emulator's own
// listing commands are not: the lists are asked for once, beforehand.
void BM_autoaddtodayslist(benchmark::State& state) {
    std::string full = emulatorlist("-listfull"), clonetext = emulatorlist("-listclones");
    if (full.empty()) {
        state.SkipWithError("no /usr/games/mame to ask for its list");
        return;
    }
    tempfolder folder;
    platform::faketerminal screen;
    initscreen();
    writebytes("mamelist.kir", full);
    std::vector<std::string> names = listednames(full);
    std::filesystem::create_directory("roms");
    for (std::size_t i = 0; i < names.size() && i < 40000; i += 2) writebytes(std::filesystem::path("roms") / (names[i] + ".zip"), "");
    for (auto _ : state) {
        state.PauseTiming();
        resetgamedb();
        std::FILE* list = std::fopen("mamelist.kir", "rb");
        skipheader(list);
        autoaddsettings settings;
        settings.addmissing = true;
        state.ResumeTiming();
        clonetable clones(clonetext);
        walkcounts end = walklist(list, settings, &clones);
        sortgames();
        benchmark::DoNotOptimize(end.added);
        state.PauseTiming();
        std::fclose(list);
        state.ResumeTiming();
    }
    state.counters["listed"] = static_cast<double>(names.size());
    state.counters["added"] = gamedb.count;
    closescreen();
}

BENCHMARK(BM_autoaddtodayslist)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The whole of F2 with today's emulator (Debian's mame): the options box
// left at once, Y, the three listing commands, the walk over today's list
// against 20,000 archives, the sort and the clean-up; beside it, the same
// three commands run alone, each iteration, so that what auto-add adds to
// the emulator's own listing shows as "beyond". Asking the emulator what it
// is, once per program, is timed apart.
namespace {

double millisecondssince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_autoaddwholerun(benchmark::State& state) {
    std::string program = "/usr/games/mame";
    if (!std::filesystem::exists(program)) {
        state.SkipWithError("no /usr/games/mame");
        return;
    }
    tempfolder home;
    const char* oldhome = std::getenv("HOME");
    std::string keptHOME = oldhome ? oldhome : "";
    ::setenv("HOME", home.path().c_str(), 1);
    std::vector<std::string> names = listednames(emulatorlist("-listfull"));
    tempfolder folder;
    platform::faketerminal screen;
    initscreen();
    std::filesystem::create_directory("roms");
    for (std::size_t i = 0; i < names.size() && i < 40000; i += 2)
        writebytes(std::filesystem::path("roms") / (names[i] + ".zip"), "");
    // What the emulator is, asked once per program and then known: timed
    // on its own.
    auto asked = std::chrono::steady_clock::now();
    bool todays = knowemulator(program).current;
    state.counters["asking_ms"] = millisecondssince(asked);
    if (!todays) state.SkipWithError("the emulator does not answer as today's");
    double listing = 0, whole = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::chrono::steady_clock::now();
        for (const char* command : {"-listclones", "-listfull", "-listbrothers"}) {
            platform::runoptions options;
            options.outputfile = "alone.out";
            options.errorstoo = false;
            options.discarderrors = true;
            platform::runprogram({program, command}, options);
        }
        listing += millisecondssince(start);
        std::filesystem::remove("alone.out");
        resetgamedb();
        screen.type("\x1bY");
        state.ResumeTiming();
        start = std::chrono::steady_clock::now();
        bool done = autoadd().has_value();
        whole += millisecondssince(start);
        state.PauseTiming();
        added = gamedb.count;
        if (!done || screen.keysleft() != 0) state.SkipWithError("auto-add did not complete");
        state.ResumeTiming();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["added"] = added;
    state.counters["listing_ms"] = listing / n;
    state.counters["beyond_ms"] = (whole - listing) / n;
    closescreen();
    if (oldhome) ::setenv("HOME", keptHOME.c_str(), 1);
    else ::unsetenv("HOME");
}

BENCHMARK(BM_autoaddwholerun)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
