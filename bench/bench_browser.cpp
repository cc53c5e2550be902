// The main screen at full size: 3000 games, one Down, one PgDn and one
// type-ahead letter, in CPU time and in bytes sent to a 16-colour terminal.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "platform/display.h"
#include "platform/fakes.h"
#include "screen/screen.h"
#include "support/gamedata.h"

namespace {

// The in-memory display that also counts the bytes a real terminal would
// be sent for each update.
class countingterminal : public platform::faketerminal {
public:
    void show(const unsigned char* cells) override {
        faketerminal::show(cells);
        bytes += display.update(cells).size();
    }
    platform::celldisplay display{16};
    std::size_t bytes = 0;
};

// 3000 games on the main screen, the bar on the given position.
class fullscreen {
public:
    fullscreen() {
        initscreen();
        resetgamedb();
        gamedata::fillgamedb(gamedata::generategames(maxgames, 42));
        sortgames();
        optionpage = 1;
    }
    ~fullscreen() { closescreen(); }
    void placeat(int top, int row) {
        state.top = top;
        state.row = static_cast<std::uint8_t>(row);
        state.clearprefix();
        redraw(state);
    }
    countingterminal screen;
    browserstate state;
};

// Runs one step from a fixed position each time and reports its bytes.
template <typename Step>
void measure(benchmark::State& bench, int top, int row, Step step) {
    fullscreen f;
    std::size_t bytes = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        f.placeat(top, row);
        f.screen.bytes = 0;
        bench.ResumeTiming();
        step(f.state);
        bytes = f.screen.bytes;
    }
    bench.counters["bytes"] = static_cast<double>(bytes);
}

void downwithinpage(benchmark::State& bench) {
    measure(bench, 1000, 12, [](browserstate& s) { movedown(s); });
}

void downscrolling(benchmark::State& bench) {
    measure(bench, 1000, 22, [](browserstate& s) { movedown(s); });
}

void pagedownkey(benchmark::State& bench) {
    measure(bench, 1000, 2, [](browserstate& s) { pagedown(s); });
}

// A letter that some title starts with, far down the list.
void typeaheadfound(benchmark::State& bench) {
    measure(bench, 0, 2, [](browserstate& s) { searchlist(s, 'Z'); });
}

// A letter no title starts with: the list is searched twice in full.
void typeaheadnotfound(benchmark::State& bench) {
    measure(bench, 0, 2, [](browserstate& s) { searchlist(s, '7'); });
}

BENCHMARK(downwithinpage)->Unit(benchmark::kMicrosecond);
BENCHMARK(downscrolling)->Unit(benchmark::kMicrosecond);
BENCHMARK(pagedownkey)->Unit(benchmark::kMicrosecond);
BENCHMARK(typeaheadfound)->Unit(benchmark::kMicrosecond);
BENCHMARK(typeaheadnotfound)->Unit(benchmark::kMicrosecond);

}  // namespace
