// The find line and the views at 100,000 games with the facts of each set:
// the CPU of one key typed in the find line, from the key to the frame sent
// to a 16-colour terminal, and of a change of view.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "benchgames.h"
#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "db/setfacts.h"
#include "db/views.h"
#include "platform/terminal/display.h"
#include "screen/screen.h"
#include "support/fakes.h"

namespace {

constexpr int games = 100000;

// Holds the cells until the wait, as the real terminal does, and turns
// them into the bytes sent then.
class waitingterminal : public platform::faketerminal {
public:
    void show(const unsigned char* shown) override {
        faketerminal::show(shown);
        std::copy(shown, shown + platform::screenbytes, held.begin());
    }
    void flush() override { bytes += display.update(held.data()).size(); }
    std::array<unsigned char, platform::screenbytes> held{};
    platform::celldisplay display{16};
    std::size_t bytes = 0;
};

class collection {
public:
    collection() {
        initscreen();
        resetgamedb();
        setfactsdb.clear();
        std::vector<gamedata::gameentry> entries = benchgames::realgames(games, 7);
        static const char* const makers[] = {"Namco", "Capcom", "Sega", "Konami", "Taito", "Atari", "bootleg"};
        for (int i = 0; i < games; ++i) {
            setfacts facts;
            facts.name = entries[static_cast<std::size_t>(i)].name;
            facts.manufacturer = makers[i % 7];
            facts.year = std::to_string(1975 + i % 25);
            facts.driver = static_cast<setstatus>(1 + i % 3);
            facts.rotate = i % 2 ? 90 : 0;
            facts.players = 1 + i % 4;
            if (i % 5 != 0) facts.cloneof = entries[static_cast<std::size_t>(i - i % 5)].name;
            setfactsdb.add(std::move(facts));
        }
        gamedata::fillgamedb(entries);
        sortgames();
        optionpage = 1;
        shownlist.setview({});
        redraw(state);
        screen.flush();
    }
    ~collection() {
        closescreen();
        setfactsdb.clear();
    }
    // One key's work up to the frame sent.
    void type(const std::string& words) {
        narrowto(state, words);
        drawstatus(state);
        screen.flush();
    }
    waitingterminal screen;
    browserstate state;
};

// A letter that narrows the words already typed ("Fi" to "Fig").
void findnarrowing(benchmark::State& bench) {
    collection c;
    for (auto _ : bench) {
        bench.PauseTiming();
        c.type("fi");
        bench.ResumeTiming();
        c.type("fig");
    }
}

// The first letter, and a letter deleted: every game is looked at.
void findfirstletter(benchmark::State& bench) {
    collection c;
    for (auto _ : bench) {
        bench.PauseTiming();
        c.type("");
        bench.ResumeTiming();
        c.type("f");
    }
}

void finddeleted(benchmark::State& bench) {
    collection c;
    for (auto _ : bench) {
        bench.PauseTiming();
        c.type("fight kong");
        bench.ResumeTiming();
        c.type("fight kon");
    }
}

// A change of view once the database's orders are known, and the first
// one after the database changed.
void switchview(benchmark::State& bench, bool afterchange) {
    collection c;
    viewsettings folded;
    folded.clones = clonechoice::folded;
    folded.working = workingchoice::playable;
    viewsettings byyear;
    byyear.order = listorder::year;
    byyear.orientation = orientationchoice::vertical;
    shownlist.setview(folded);
    shownlist.setview(byyear);
    bool which = false;
    for (auto _ : bench) {
        bench.PauseTiming();
        if (afterchange) shownlist.databasechanged();
        bench.ResumeTiming();
        shownlist.setview(which ? folded : byyear);
        keepselection(c.state, c.state.selection());
        drawstatus(c.state);
        c.screen.flush();
        which = !which;
    }
}

void switchviewwarm(benchmark::State& b) { switchview(b, false); }
void switchviewafterchange(benchmark::State& b) { switchview(b, true); }

BENCHMARK(findnarrowing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(findfirstletter)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(finddeleted)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(switchviewwarm)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(switchviewafterchange)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
