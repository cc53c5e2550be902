// Bytes per key on the main screen of 3000 games with titles as long as
// real ones, on a terminal of 16 colours and on one of 24-bit colour, as a
// real terminal is sent them: all
// the drawing of a key (and the title bar and counter drawn before the next
// wait) goes out at the wait, only the cells that differ. Each figure
// stands beside the minimum: the bytes of a rewrite of exactly the changed
// cells, in the display's own codes (a cursor move to each run of changed
// cells, a colour change where the colour changes, the characters).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>

#include "benchgames.h"
#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/display.h"
#include "screen/screen.h"
#include "support/fakes.h"

namespace {

using cellarray = std::array<unsigned char, platform::screenbytes>;

// The shortest move to the cell (row, column from 0) from where the last
// write left the cursor: on the same row a move right, else a full one.
std::size_t movebytes(int from, int to) {
    int row = to / platform::screencols, column = to % platform::screencols;
    std::size_t full = 4 + std::to_string(row + 1).size() + std::to_string(column + 1).size();
    if (from >= 0 && from / platform::screencols == row && from < to)
        return std::min(full, 3 + std::to_string(to - from).size());
    return full;
}

std::size_t minimumbytes(const cellarray& before, const cellarray& after, int colours) {
    std::size_t bytes = 0;
    int cursor = -1, attribute = -1;
    for (int cell = 0; cell < platform::screencols * platform::screenrows; ++cell) {
        unsigned char c = after[cell * 2], a = after[cell * 2 + 1];
        if (before[cell * 2] == c && before[cell * 2 + 1] == a) continue;
        if (cursor != cell) bytes += movebytes(cursor, cell);
        if (a != attribute) bytes += platform::sgrfor(a, colours).size();
        attribute = a;
        std::string glyph;
        platform::appendutf8(glyph, platform::cp437tounicode[c]);
        bytes += glyph.size();
        cursor = cell + 1;
    }
    return bytes;
}

// Holds the cellarray until the wait, as the real terminal does, and counts
// what it would send then.
class waitingterminal : public platform::faketerminal {
public:
    explicit waitingterminal(int colours) : colours(colours), display(colours) {}
    void show(const unsigned char* shown) override {
        faketerminal::show(shown);
        std::copy(shown, shown + platform::screenbytes, held.begin());
    }
    void flush() override {
        std::string out = display.update(held.data());
        bytes += out.size();
        if (!out.empty()) ++writes;
        minimum += minimumbytes(sent, held, colours);
        sent = held;
    }
    int colours;
    platform::celldisplay display;
    cellarray held{}, sent{};
    std::size_t bytes = 0, minimum = 0;
    int writes = 0;
};

class mainscreen {
public:
    explicit mainscreen(int colours) : screen(colours) {
        initscreen();
        resetgamedb();
        std::vector<gamedata::gameentry> games = benchgames::realgames(classicgames, 11);
        gamedata::fillgamedb(games);
        sortgames();
        optionpage = 1;
    }
    ~mainscreen() { closescreen(); }
    // The screen as the main loop leaves it at its wait, sent.
    void placeat(int top, int row) {
        state.top = top;
        state.row = static_cast<std::uint8_t>(row);
        state.clearprefix();
        redraw(state);
        beforewait();
        screen.bytes = screen.minimum = 0;
        screen.writes = 0;
    }
    // One key as the main loop takes it, up to the next wait.
    void key(platform::keypress pressed) {
        dispatch(state, pressed);
        beforewait();
    }
    waitingterminal screen;
    browserstate state;

private:
    void beforewait() {
        drawstatus(state);
        screen.flush();
    }
};

struct keystep {
    int top, row;
    platform::keypress key;
};

// The argument is the terminal's colours: 16, or 24-bit colour.
void measure(benchmark::State& bench, keystep step) {
    mainscreen m(static_cast<int>(bench.range(0)));
    if (step.top < 0) step.top = gamedb.count - 21;
    for (auto _ : bench) {
        bench.PauseTiming();
        m.placeat(step.top, step.row);
        bench.ResumeTiming();
        m.key(step.key);
    }
    bench.counters["bytes"] = static_cast<double>(m.screen.bytes);
    bench.counters["minimum"] = static_cast<double>(m.screen.minimum);
    bench.counters["ratio"] = m.screen.minimum ? static_cast<double>(m.screen.bytes) / m.screen.minimum : 0;
    bench.counters["writes"] = m.screen.writes;
}

using platform::scan;
void keydown(benchmark::State& b) { measure(b, {1000, 12, scan::down}); }
void keydownscrolling(benchmark::State& b) { measure(b, {1000, 22, scan::down}); }
void keypagedown(benchmark::State& b) { measure(b, {1000, 2, scan::pgdn}); }
// The last page with the bar on the last game: nothing changes.
void keypagedownattheend(benchmark::State& b) { measure(b, {-1, 22, scan::pgdn}); }
void keytypeahead(benchmark::State& b) { measure(b, {0, 2, platform::keypress::character('T')}); }

BENCHMARK(keydown)->Arg(16)->Arg(platform::truecolours)->Unit(benchmark::kMicrosecond);
BENCHMARK(keydownscrolling)->Arg(16)->Arg(platform::truecolours)->Unit(benchmark::kMicrosecond);
BENCHMARK(keypagedown)->Arg(16)->Arg(platform::truecolours)->Unit(benchmark::kMicrosecond);
BENCHMARK(keypagedownattheend)->Arg(16)->Arg(platform::truecolours)->Unit(benchmark::kMicrosecond);
BENCHMARK(keytypeahead)->Arg(16)->Arg(platform::truecolours)->Unit(benchmark::kMicrosecond);

}  // namespace
