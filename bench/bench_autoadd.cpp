// The auto-add walk over a list of a current emulator's size: 45,000 games
// against a roms folder of 3,000 archives, missing sets not added, so every
// entry is looked up on disk.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "autoadd/autoadd.h"
#include "db/gamedb.h"
#include "platform/fakes.h"
#include "screen/screen.h"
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
        walkend end = walklist(list, settings, withclones ? &clones : nullptr);
        benchmark::DoNotOptimize(end);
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
