// The emulator's ROM check: its answer read from a scratch file as it
// comes, while a box says how far it is.
#include "launch/romcheck.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <functional>
#include <vector>

#include "db/gamedb.h"
#include "db/romchecks.h"
#include "db/setfacts.h"
#include "launch/checkbox.h"
#include "launch/cmdlinerows.h"
#include "launch/emulator.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "launch/verifyoutput.h"
#include "platform/system/endingfiles.h"
#include "platform/system/endings.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/terminal/keyboard.h"

namespace {

struct fileclose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using openedfile = std::unique_ptr<std::FILE, fileclose>;

// The emulator's answer as far as it has been written: what is new since
// the last look goes to the reader.
class growingfile {
public:
    explicit growingfile(const char* path) : path(path) {}
    void readnew(verifyreader& reader) {
        if (!file) file.reset(platform::openfile(path, "rb"));
        if (!file) return;
        char block[65536];
        std::size_t got;
        while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) reader.take(std::string_view(block, got));
        std::clearerr(file.get());
    }

private:
    const char* path;
    openedfile file;
};

// The emulator checks its systems by name, then the devices that hold
// ROMs; the facts of its list, where they were read, tell each set's place.
class checkorder {
public:
    checkorder() {
        for (const setfacts& set : setfactsdb.all()) {
            if (set.description.empty()) continue;
            if (set.device) ++devices;
            else names.push_back(set.name);
        }
        std::sort(names.begin(), names.end());
    }
    int total() const { return static_cast<int>(names.size()) + devices; }
    // A set's result was read: the devices come in an order of their own.
    void passed(const std::string& set) {
        const setfacts* facts = setfactsdb.find(set);
        if (facts && facts->device) ++devicesseen;
    }
    // The set's place, from 1; 0 when the order is not known.
    int place(const std::string& set) const {
        if (names.empty()) return 0;
        auto at = std::lower_bound(names.begin(), names.end(), set);
        if (at != names.end() && *at == set) return static_cast<int>(at - names.begin()) + 1;
        const setfacts* facts = setfactsdb.find(set);
        if (facts && facts->device) return std::min(total(), static_cast<int>(names.size()) + std::max(devicesseen, 1));
        return static_cast<int>(at - names.begin()) + 1;
    }

private:
    std::vector<std::string> names;
    int devices = 0;
    int devicesseen = 0;
};

// How far through the alphabet a set name is, from its first two letters,
// when the emulator's list was not read.
double alphabetplace(std::string_view name) {
    auto value = [](char c) -> double {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
        return 0;
    };
    double first = name.empty() ? 0 : value(name[0]);
    double second = name.size() < 2 ? 0 : value(name[1]);
    return (first + second / 36) / 36;
}

void count(checkprogress& progress, romstate state) {
    if (state == romstate::good) ++progress.good;
    if (state == romstate::bestavailable) ++progress.bestavailable;
    if (state == romstate::bad) ++progress.bad;
}

// The games of the database by set name.
std::unordered_multimap<std::string, int> gamesbyname() {
    std::unordered_multimap<std::string, int> games;
    games.reserve(static_cast<std::size_t>(gamedb.count));
    for (int i = 0; i < gamedb.count; ++i) games.emplace(fieldtext(gamedb.records[i].name), i);
    return games;
}

// The games of the set, made available again or not by what was learnt.
bool recheckgames(const std::unordered_multimap<std::string, int>& games, const std::string& set) {
    bool changed = false;
    auto [first, last] = games.equal_range(set);
    for (auto at = first; at != last; ++at) {
        char before = optionsof(at->second)[availslot];
        checkgame(at->second);
        changed = changed || optionsof(at->second)[availslot] != before;
    }
    return changed;
}

struct wholecheck {
    verifyreader reader;
    growingfile output{verifyfile};
    checkorder order;
    checkprogress progress;
    std::unordered_set<std::string> named;
    std::unordered_multimap<std::string, int> games = gamesbyname();
    romcheckend end;
    bool escaped = false;

    void keep(const verifiedset& set) {
        named.insert(set.name);
        order.passed(set.name);
        count(progress, set.state);
        if (keepromcheck(set.name, set.parent, set.state, set.faults)) ++end.changed;
        if (recheckgames(games, set.name)) end.availability = true;
    }

    void readnew() {
        output.readnew(reader);
        for (const verifiedset& set : reader.takesets()) keep(set);
    }

    void show() {
        const std::string& at = reader.lastnamed();
        progress.set = at;
        progress.total = order.total();
        progress.place = at.empty() ? 0 : order.place(at);
        progress.fraction = progress.total > 0 ? static_cast<double>(progress.place) / progress.total
                                               : alphabetplace(at);
        drawcheckbox(progress);
    }

    // Asked every 50 ms while the emulator runs.
    bool stophere() {
        readnew();
        show();
        // One key a look: whatever else was pressed is dropped.
        if (platform::pollkey() == platform::keypress::character(platform::key::escape)) escaped = true;
        return escaped;
    }

    // The emulator names no set of which it found no file: such a set of
    // the database whose own archive or folder is there is bad.
    void keepunnamed() {
        for (const auto& [name, game] : games) {
            if (named.contains(name) || !ownromsthere(name)) continue;
            keep({name, "", romstate::bad, nofileofset});
        }
    }
};

// Runs the emulator with its answer into the scratch file, asking
// stopwhen meanwhile; a held ending signal ends it. The file is removed
// afterwards, also when a signal ends this program; inside a run, which
// holds the endings itself, the run ends the program after its clean-up.
platform::runresult runcheck(const std::vector<std::string>& words, std::function<bool()> stopwhen,
                             const std::function<void()>& read) {
    static const std::string scratch = platform::nativepath(verifyfile);
    platform::endingfiles marked;
    marked.add(scratch.c_str());
    platform::runoptions options;
    options.outputfile = verifyfile;
    options.owngroup = true;
    options.stoppable = true;
    options.stopwhen = std::move(stopwhen);
    platform::runresult result;
    int ending = 0;
    const bool inrun = platform::endingsheld();
    {
        platform::holdendings held;
        result = platform::runprogram(words, options);
        if (!platform::heldending()) read();
        ending = platform::heldending();
    }
    platform::removefile(verifyfile);
    if (ending && !inrun) platform::endbysignal(ending);
    return result;
}

}  // namespace

std::string rompathof(const std::vector<std::string>& words) {
    for (std::size_t k = 0; k + 1 < words.size(); ++k)
        if (words[k] == "-rompath") return words[k + 1];
    return "";
}

romcheckend checkallroms(int game) {
    std::string exe = game >= 0 && game < gamedb.count ? fieldtext(gamedb.records[game].exe) : "MAME";
    std::string program = findemulator(exe.c_str());
    if (program.empty()) return {};
    const emulatorinfo& info = knowemulator(program);
    if (!info.current) return {};
    todaysfolders folders;
    folders.main = platform::currentdir();
    std::string rompath;
    for (const todayswitch& s : folderswitches(info, folders))
        if (s.name == "rompath" && !s.values.empty()) rompath = s.values.front();

    wholecheck check;
    check.show();
    platform::runresult result = runcheck({program, "-rompath", rompath, "-verifyroms"},
                                          [&check] { return check.stophere(); },
                                          [&check] {
                                              check.readnew();
                                              check.reader.finish();
                                              for (const verifiedset& set : check.reader.takesets()) check.keep(set);
                                          });
    check.end.done = result.started;
    check.end.stopped = result.stopped;
    if (result.started && !result.stopped && check.reader.ended()) check.keepunnamed();
    check.show();
    return check.end;
}

verifiedset checkoneset(const std::string& program, const std::string& rompath, const std::string& set) {
    verifyreader reader;
    growingfile output(verifyfile);
    runcheck({program, "-rompath", rompath, "-verifyroms", set}, {}, [&] {
        output.readnew(reader);
        reader.finish();
    });
    verifiedset answer;
    for (verifiedset& result : reader.takesets())
        if (result.name == set) answer = std::move(result);
    if (answer.state != romstate::unchecked) keepromcheck(answer.name, answer.parent, answer.state, answer.faults);
    return answer;
}
