// The database at full size: 3000 games read from kiralo.ini, sorted, and
// checked against a roms folder of 3000 archives.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

constexpr int fullsize = 3000;

constexpr int collection = 45000;

// A folder holding a kiralo.ini of 3000 games, or of the given number
// (rescan mode in the settings as given), and a roms folder with an archive
// for every game.
class fullfolder {
public:
    explicit fullfolder(const char* settings, int size = fullsize)
        : games(gamedata::generategames(size, 42, size / 10)) {
        writebytes("kiralo.ini", gamedata::inifile(games, settings));
        gamedata::makeromfolder("roms", games);
    }
    void load() {
        resetgamedb();
        readini(readbytes("kiralo.ini"));
    }
    tempfolder folder;
    std::vector<gamedata::gameentry> games;
};

void readonly(benchmark::State& state) {
    fullfolder f("0y0n11");  // rescan ON: the reading alone
    for (auto _ : state) {
        f.load();
        benchmark::DoNotOptimize(gamedb.count);
    }
}
BENCHMARK(readonly)->Name("readini/3000 games, no check")->Unit(benchmark::kMillisecond);

void readandcheck(benchmark::State& state) {
    fullfolder f("0y0n21");  // rescan EXTRA: reading and checking every game
    for (auto _ : state) {
        f.load();
        benchmark::DoNotOptimize(gamedb.options[0][availslot]);
    }
}
BENCHMARK(readandcheck)->Name("readini+checkgame/3000 games, 3000 archives")->Unit(benchmark::kMillisecond);

void checkall(benchmark::State& state) {
    fullfolder f("0y0n21");
    f.load();
    for (auto _ : state) {
        checkgame(-1);
        benchmark::DoNotOptimize(gamedb.options[0][availslot]);
    }
}
BENCHMARK(checkall)->Name("checkgame(-1)/3000 games, 3000 archives")->Unit(benchmark::kMillisecond);

// A whole collection: the reading alone, and the reading with the check
// against as many archives.
void readcollection(benchmark::State& state) {
    fullfolder f(state.range(0) ? "0y0n21" : "0y0n11", collection);
    for (auto _ : state) {
        f.load();
        benchmark::DoNotOptimize(gamedb.options[0][availslot]);
    }
}
BENCHMARK(readcollection)->Name("readini/45000 games, check against 45000 archives")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void checkcollection(benchmark::State& state) {
    fullfolder f("0y0n21", collection);
    f.load();
    for (auto _ : state) {
        checkgame(-1);
        benchmark::DoNotOptimize(gamedb.options[0][availslot]);
    }
}
BENCHMARK(checkcollection)->Name("checkgame(-1)/45000 games, 45000 archives")->Unit(benchmark::kMillisecond);

// The sort after every change to the list; the argument is the number of
// games (above 3000 the stable sort by title and name).
void sortall(benchmark::State& state) {
    int games = static_cast<int>(state.range(0));
    resetgamedb();
    gamedata::fillgamedb(gamedata::generategames(games, 42, games / 10));
    std::vector<gamerecord> unsorted;
    for (int i = 0; i < games; ++i) unsorted.push_back(gamedb.records[i]);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < games; ++i) gamedb.records[i] = unsorted[static_cast<std::size_t>(i)];
        state.ResumeTiming();
        sortgames();
        benchmark::DoNotOptimize(gamedb.records[0].title[0]);
    }
}
BENCHMARK(sortall)->Name("sortgames")->Arg(fullsize)->Arg(45000)->Unit(benchmark::kMillisecond);

}  // namespace
