// The emulator's argument list for one game: its record, its option codes
// and the front-end's emulator switches, through the table of options in
// the emulator's fixed order; classic words for a classic emulator,
// today's switches, those it lists, for today's.
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/cmdlinerows.h"
#include "launch/emulator.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/windowsystem.h"

commandargs cmdargs;

namespace {

std::vector<std::string>& args() { return cmdargs.args; }

lineinputs inputsof(int i) { return {optionsof(i), gamedb.feoptions, platform::haswindowsystem()}; }

bool applies(const optionrow& row, const lineinputs& in) { return !row.applies || row.applies(in); }

// A setting that is on or off: -showconfig gives it as 0 or 1.
bool onoff(const emulatorinfo& info, const std::string& name) {
    auto found = info.settings.find(name);
    return found != info.settings.end() && (found->second == "0" || found->second == "1");
}

// Did the emulator list the switch: the setting itself, or "no" and an
// on/off setting?
bool listed(const emulatorinfo& info, const std::string& name) {
    if (info.switches.contains(name)) return true;
    return name.size() > 2 && name.compare(0, 2, "no") == 0 && onoff(info, name.substr(2));
}

void addlisted(const emulatorinfo& info, const todaywords& words) {
    for (const todayswitch& s : words) {
        if (!listed(info, s.name)) continue;
        args().push_back("-" + s.name);
        args().insert(args().end(), s.values.begin(), s.values.end());
    }
}

// The start every line shares: the program and the game's name.
const gamerecord& startline(std::string& program, int i) {
    const gamerecord& game = gamedb.records[i];
    args().clear();
    program = fieldtext(game.exe);
    args().push_back(program);
    args().push_back(fieldtext(game.name));
    return game;
}

int endline(const gamerecord& game, int i) {
    std::string extra = fieldtext(game.extra);
    if (optionsof(i)[19] == 'y' && extra != "!none") return splitextra(extra.c_str(), static_cast<int>(args().size()));
    return static_cast<int>(args().size());
}

}  // namespace

int splitextra(const char* text, int n) {
    if (n < 0) n = 0;
    if (static_cast<std::size_t>(n) < args().size()) args().resize(n);
    std::string word;
    for (const char* p = text; *p; ++p) {
        if (*p != ' ') {
            word += *p;
            continue;
        }
        if (!word.empty()) args().push_back(word);
        word.clear();
    }
    if (!word.empty()) args().push_back(word);
    return static_cast<int>(args().size());
}

int buildcmdline(std::string& program, int i) {
    const gamerecord& game = startline(program, i);
    lineinputs in = inputsof(i);
    for (const optionrow& row : optionrows) {
        if (!applies(row, in)) continue;
        wordlist words = row.classic(in);
        args().insert(args().end(), words.begin(), words.end());
    }
    return endline(game, i);
}

int buildtodayscmdline(std::string& program, int i, const emulatorinfo& info, const todaysfolders& folders) {
    const gamerecord& game = startline(program, i);
    lineinputs in = inputsof(i);
    for (const optionrow& row : optionrows) {
        if (!applies(row, in) || !row.today) continue;
        if (std::optional<todaywords> words = row.today(in)) addlisted(info, *words);
    }
    addlisted(info, folderswitches(info, folders));
    return endline(game, i);
}

std::vector<std::string> todaysleftout(int i, const emulatorinfo& info) {
    std::vector<std::string> labels;
    lineinputs in = inputsof(i);
    for (const optionrow& row : optionrows) {
        if (!applies(row, in) || row.classic(in).empty()) continue;
        std::optional<todaywords> words = row.today ? row.today(in) : std::nullopt;
        bool missing = !words;
        if (words)
            for (const todayswitch& s : *words) missing = missing || !listed(info, s.name);
        if (missing) labels.push_back(row.label);
    }
    return labels;
}
