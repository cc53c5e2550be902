// The main screen at full size: 3000 games and a whole collection of
// 45,000, one Down, one PgDn, the jump to the end of the list, a type-ahead
// letter and a random pick, in CPU time and in bytes sent to a 16-colour
// terminal.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "platform/terminal/display.h"
#include "screen/screen.h"
#include "support/fakes.h"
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

// The games on the main screen, the bar on the given position.
class fullscreen {
public:
    explicit fullscreen(int games) {
        initscreen();
        resetgamedb();
        gamedata::fillgamedb(gamedata::generategames(games, 42, games / 10));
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

// Runs one step from a fixed position each time and reports its bytes; the
// benchmark's argument is the number of games.
template <typename Step>
void measure(benchmark::State& bench, int top, int row, Step step) {
    fullscreen f(static_cast<int>(bench.range(0)));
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

// PgDn past the end: the last page, the bar on the last game.
void endoflist(benchmark::State& bench) {
    measure(bench, 0, 2, [](browserstate& s) {
        s.top = gamedb.count;
        jumptogame(s.top, s.row);
    });
}

// The random pick and the move to the game picked (the run itself is the
// emulator's time).
void randompick(benchmark::State& bench) {
    measure(bench, 0, 2, [](browserstate& s) { moveselection(s, randomgame()); });
}

// The main loop's drawing before each key wait: the title bar and the
// counter.
void beforeeachkey(benchmark::State& bench) {
    measure(bench, 1000, 12, [](browserstate& s) {
        drawstatus(s);
    });
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(classicgames)->Arg(45000)->Unit(benchmark::kMicrosecond); }

BENCHMARK(downwithinpage)->Apply(sizes);
BENCHMARK(downscrolling)->Apply(sizes);
BENCHMARK(pagedownkey)->Apply(sizes);
BENCHMARK(endoflist)->Apply(sizes);
BENCHMARK(typeaheadfound)->Apply(sizes);
BENCHMARK(typeaheadnotfound)->Apply(sizes);
BENCHMARK(randompick)->Apply(sizes);
BENCHMARK(beforeeachkey)->Apply(sizes);

}  // namespace
