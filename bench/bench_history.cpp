// The first F5 on a history.xml of today's size (30 MB, 30,000 entries)
// indexes the whole file; every later one reads only the entry.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "db/gamedb.h"
#include "launch/emulator.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "view/docindex.h"
#include "view/view.h"

namespace {

constexpr int entries = 30000;
constexpr std::size_t textbytes = 1000;

std::string setname(int i) { return "g" + std::to_string(i); }

// Entries as the file has them: a clone or two beside each set, a body of
// about a kilobyte with a few entities.
std::string historyxml() {
    std::string text;
    while (text.size() < textbytes) text += "A line of the game's history &amp; its trivia, as written.\n";
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<history version=\"2.51\">\n";
    for (int i = 0; i < entries; ++i) {
        xml += "\t<entry>\n\t\t<systems>\n";
        for (int k = 0; k < 3; ++k) xml += "\t\t\t<system name=\"" + setname(i * 3 + k) + "\" />\n";
        xml += "\t\t</systems>\n\t\t<text>\n" + text + "\t\t</text>\n\t</entry>\n";
    }
    return xml + "</history>\n";
}

class historyfile {
public:
    historyfile() { writebytes("history.xml", historyxml()); }
    tempfolder folder;
};

historyfile& file() {
    static historyfile made;
    return made;
}

// The index a first F5 makes (the file already in the page cache, as it is
// after the emulator or any read of it).
void BM_FirstLookupIndexesTheFile(benchmark::State& state) {
    file();
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size("history.xml")) / (1 << 20);
    for (auto _ : state) {
        std::FILE* f = std::fopen("history.xml", "rb");
        docindex index = indexdocfile(f, docformat::xml);
        std::fclose(f);
        benchmark::DoNotOptimize(index.find(setname(entries)));
    }
}
BENCHMARK(BM_FirstLookupIndexesTheFile)->Unit(benchmark::kMillisecond);

void BM_LaterLookupReadsOneEntry(benchmark::State& state) {
    file();
    docentry("history.xml", docformat::xml, "g0");
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(docentry("history.xml", docformat::xml, setname(i++ % entries)));
}
BENCHMARK(BM_LaterLookupReadsOneEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The whole first F5 on the game: the index made afresh (the file's change
// time moved), the entry read, decoded and drawn, the key read.
void BM_FirstF5OnTheGame(benchmark::State& state) {
    file();
    resetgamedb();
    initscreen();
    platform::faketerminal screen;
    askemulatorswith([](const std::string&) { return emulatorinfo{}; });
    gamedata::addgame({.name = "g4500", .title = "Game"});
    auto when = std::filesystem::last_write_time("history.xml");
    for (auto _ : state) {
        when += std::chrono::seconds(1);
        std::filesystem::last_write_time("history.xml", when);
        screen.type(" ");
        showgameinfo(0);
    }
    askemulatorswith({});
    closescreen();
}
BENCHMARK(BM_FirstF5OnTheGame)->Unit(benchmark::kMillisecond);

}  // namespace
