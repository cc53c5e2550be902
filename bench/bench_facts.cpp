// kiralo.sets at the size of today's emulator: 45,000 sets of generated
// facts (about 5 MB) read at every start, and written after a new list;
// catver.ini merged into them.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "db/catver.h"
#include "db/factsfile.h"
#include "support/tempfolder.h"

namespace {

constexpr int todayssets = 45000;

std::string word(std::mt19937& random, int shortest, int longest) {
    std::uniform_int_distribution<int> length(shortest, longest), letter('a', 'z');
    std::string w(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : w) c = static_cast<char>(letter(random));
    return w;
}

// Facts of the lengths the real list gives: short names, titles of 15 to
// 30 letters, a parent for a third of them, a fault list for a few.
factstable generatedsets(int count) {
    std::mt19937 random(42);
    factstable table;
    for (int i = 0; i < count; ++i) {
        setfacts set;
        set.name = word(random, 3, 8) + std::to_string(i);
        set.description = word(random, 4, 12) + " " + word(random, 3, 10) + " (set 1)";
        set.year = std::to_string(1975 + i % 40);
        set.manufacturer = word(random, 4, 10);
        if (i % 4 == 0) set.manufacturer += " (" + word(random, 4, 8) + " license)";
        if (i % 3 == 0) set.cloneof = set.romof = word(random, 4, 8);
        set.mechanical = i % 3 == 1;
        set.driver = static_cast<setstatus>(1 + i % 3);
        set.emulation = set.driver;
        set.players = 1 + i % 4;
        set.controls = i % 2 ? "joy" : "joy,dial";
        set.buttons = i % 6;
        set.rotate = i % 4 ? 0 : 270;
        set.genre = word(random, 4, 8) + " / " + word(random, 4, 10);
        set.nplayers = std::to_string(set.players) + "P alt";
        if (i % 20 == 0) set.roms = {romstate::bad, set.name + ".6e: NOT FOUND\n" + set.name + ".6f: NOT FOUND", 9000, 1700000000};
        table.add(std::move(set));
    }
    return table;
}

class factsfolder {
public:
    factsfolder() : table(generatedsets(todayssets)) {
        origin.emulator = {"/usr/games/mame", 123456789, 1700000000};
        origin.todays = true;
        origin.version = "0.251 (unknown)";
        writefactsfile(factsfilename, table, origin);
    }
    tempfolder folder;
    factstable table;
    factsorigin origin;
};

// As at a start: into an empty table (whose freeing is not timed).
void readfacts(benchmark::State& state) {
    factsfolder f;
    factsorigin origin;
    std::size_t sets = 0;
    for (auto _ : state) {
        auto table = std::make_unique<factstable>();
        benchmark::DoNotOptimize(readfactsfile(factsfilename, *table, origin));
        state.PauseTiming();
        sets = table->size();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["sets"] = static_cast<double>(sets);
    state.counters["bytes"] = static_cast<double>(readbytes(std::string(factsfilename)).size());
}
BENCHMARK(readfacts)->Name("readfactsfile/45000 sets")->Unit(benchmark::kMillisecond);

void facttext(benchmark::State& state) {
    factsfolder f;
    for (auto _ : state) benchmark::DoNotOptimize(factstext(f.table, f.origin));
}
BENCHMARK(facttext)->Name("factstext/45000 sets")->Unit(benchmark::kMillisecond);

// A new emulator's list: the file replaced and on the disk.
void writefacts(benchmark::State& state) {
    factsfolder f;
    for (auto _ : state) {
        f.origin.emulator.time ^= 1;
        benchmark::DoNotOptimize(writefactsfile(factsfilename, f.table, f.origin));
    }
}
BENCHMARK(writefacts)->Name("writefactsfile/45000 sets, changed")->Unit(benchmark::kMillisecond);

// A catver.ini of a line per set (about 2 MB, like the real one) merged
// into the table of every set, as after the user changed the file.
void mergecatver(benchmark::State& state) {
    factstable table = generatedsets(todayssets);
    std::string catver = ";; CatVer ;;\r\n\r\n[Category]\r\n";
    for (const setfacts& set : table.all()) catver += set.name + "=" + set.genre + (set.players == 4 ? " * Mature *\r\n" : "\r\n");
    catver += "\r\n[VerAdded]\r\n";
    for (const setfacts& set : table.all()) catver += set.name + "=0.37b10\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(mergecategories(table, catver));
    state.counters["bytes"] = static_cast<double>(catver.size());
}
BENCHMARK(mergecatver)->Name("mergecategories/45000 sets")->Unit(benchmark::kMillisecond);

}  // namespace
