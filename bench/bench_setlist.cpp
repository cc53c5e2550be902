// Today's emulator's list of sets: how long Debian's /usr/games/mame takes
// to print -listxml to /dev/null, and how long KIRALO takes to read the
// same list from it through a pipe into the facts of every set (under its
// progress box, on the in-memory terminal), in the same run, with the
// ratio of the two and the program's peak memory beyond what it held
// before the read. The emulator's output thrown away at the pipe's end
// gives what the pipe alone costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "autoadd/readsetlist.h"
#include "benchmeasures.h"
#include "db/factsfile.h"
#include "platform/system/process.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/tempfolder.h"

namespace {

using benchmeasures::cpuseconds;
using benchmeasures::secondssince;
using benchmeasures::steady;

constexpr const char* debiansemulator = "/usr/games/mame";

// The resident memory now and at its highest, in megabytes.
double residentmb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
    return 0;
}

double peakmb() { return static_cast<double>(benchmeasures::peakkilobytes()) / 1024; }

void BM_readtodayssetlist(benchmark::State& state) {
    if (!std::filesystem::exists(debiansemulator)) {
        state.SkipWithError("no /usr/games/mame to ask");
        return;
    }
    platform::faketerminal screen;
    screen.onempty = [](platform::faketerminal& t) {
        t.type(" ");
        return true;
    };
    initscreen();
    tempfolder folder;
    double alone = 0, piped = 0, kiralo = 0, cpu = 0, beyond = 0;
    std::size_t sets = 0;
    for (auto _ : state) {
        auto start = steady::now();
        if (std::system("/usr/games/mame -listxml > /dev/null") != 0) state.SkipWithError("the emulator failed");
        alone += secondssince(start);

        // The same through the pipe, every piece thrown away: what the
        // pipe alone costs the emulator, which prints in small writes.
        start = steady::now();
        platform::streamprogram({debiansemulator, "-listxml"}, {}, [](std::string_view) { return true; });
        piped += secondssince(start);

        factstable table;
        std::string version;
        double before = residentmb();
        start = steady::now();
        double cpubefore = cpuseconds();
        setlistoutcome outcome = readsetlist(debiansemulator, table, version);
        // The facts kept in kiralo.sets, as F2 keeps them.
        factsorigin origin;
        origin.emulator = sourcenow(debiansemulator);
        origin.todays = true;
        origin.version = version;
        if (!writefactsfile((folder.path() / "kiralo.sets").string(), table, origin))
            state.SkipWithError("kiralo.sets was not written");
        kiralo += secondssince(start);
        cpu += cpuseconds() - cpubefore;
        if (outcome.end != setlistend::read) state.SkipWithError(("the list was not read: " + outcome.reason).c_str());
        beyond = std::max(beyond, peakmb() - before);
        sets = table.size();
    }
    closescreen();
    double runs = static_cast<double>(state.iterations());
    state.counters["emulator_alone_s"] = alone / runs;
    state.counters["emulator_piped_s"] = piped / runs;
    state.counters["kiralo_read_s"] = kiralo / runs;
    state.counters["kiralo_cpu_s"] = cpu / runs;
    state.counters["ratio"] = kiralo / alone;
    state.counters["ratio_to_piped"] = kiralo / piped;
    state.counters["peak_beyond_MB"] = beyond;
    state.counters["sets"] = static_cast<double>(sets);
}
BENCHMARK(BM_readtodayssetlist)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
