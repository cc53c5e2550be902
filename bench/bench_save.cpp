// Saving the database at full size: writeini of 3000 games over an existing
// kiralo.ini, and the start-up backup of that file to kirini.bak. Both end
// on the disk (fsync), so the figures depend on the file system under the
// temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "main/startup.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

constexpr int fullsize = 3000;

class savedfolder {
public:
    savedfolder() {
        resetgamedb();
        gamedata::fillgamedb(gamedata::generategames(fullsize, 42));
        writeini();
        writeini();  // kirini.bak exists too, as after every start
        backupini(readbytes("kiralo.ini"), "kirini.bak");
    }
    tempfolder folder;
};

void save(benchmark::State& state) {
    savedfolder f;
    for (auto _ : state) benchmark::DoNotOptimize(writeini());
}
BENCHMARK(save)->Name("writeini/3000 games")->Unit(benchmark::kMillisecond);

void backup(benchmark::State& state) {
    savedfolder f;
    for (auto _ : state) backupini(readbytes("kiralo.ini"), "kirini.bak");
}
BENCHMARK(backup)->Name("backupini/3000 games")->Unit(benchmark::kMillisecond);

// A kiralo.ini with a second hard link elsewhere in the folder: the save
// keeps the link, so it copies over the file in place.
void savelinked(benchmark::State& state) {
    savedfolder f;
    std::filesystem::create_hard_link("kiralo.ini", "linked.ini");
    for (auto _ : state) benchmark::DoNotOptimize(writeini());
}
BENCHMARK(savelinked)->Name("writeini/3000 games, two hard links")->Unit(benchmark::kMillisecond);

}  // namespace
