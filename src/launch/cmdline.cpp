// The emulator's argument list for one game: its record, its option codes
// and the front-end's emulator switches, through the table of options in
// the emulator's fixed order; classic words for a classic emulator,
// today's switches, those it lists, for today's.
#include <string>
#include <string_view>
#include <vector>

#include "db/gamedb.h"
#include "launch/cmdlinerows.h"
#include "launch/emulator.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/picture/windowsystem.h"

namespace {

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

void addlisted(emulatorwords& line, const emulatorinfo& info, const todaywords& words) {
    for (const todayswitch& s : words) {
        if (!listed(info, s.name)) continue;
        line.push_back("-" + s.name);
        line.insert(line.end(), s.values.begin(), s.values.end());
    }
}

// The start every line shares: the program and the game's name.
emulatorwords startline(const gamerecord& game) { return {fieldtext(game.exe), fieldtext(game.name)}; }

void endline(emulatorwords& line, const gamerecord& game, int i) {
    std::string extra = fieldtext(game.extra);
    if (optionsof(i)[19] != 'y' || extra == "!none") return;
    std::vector<std::string> words = splitextra(extra);
    line.insert(line.end(), words.begin(), words.end());
}

}  // namespace

std::vector<std::string> splitextra(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c != ' ') {
            word += c;
            continue;
        }
        if (!word.empty()) words.push_back(word);
        word.clear();
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

emulatorwords buildcmdline(int i) {
    const gamerecord& game = gamedb.records[i];
    emulatorwords line = startline(game);
    lineinputs in = inputsof(i);
    for (const optionrow& row : optionrows) {
        if (!applies(row, in)) continue;
        wordlist words = row.classic(in);
        line.insert(line.end(), words.begin(), words.end());
    }
    endline(line, game, i);
    return line;
}

emulatorwords buildtodayscmdline(int i, const emulatorinfo& info, const todaysfolders& folders) {
    const gamerecord& game = gamedb.records[i];
    emulatorwords line = startline(game);
    lineinputs in = inputsof(i);
    for (const optionrow& row : optionrows) {
        if (!applies(row, in) || !row.today) continue;
        if (std::optional<todaywords> words = row.today(in)) addlisted(line, info, *words);
    }
    addlisted(line, info, folderswitches(info, folders));
    endline(line, game, i);
    return line;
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
