// Asking an emulator what it is, from an empty folder of its own, so that
// a classic emulator that takes -help for a game's name writes its files
// there and a mame.ini lying around cannot change the answer.
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "launch/emulator.h"
#include "launch/uiini.h"
#include "platform/system/capture.h"
#include "platform/system/endings.h"
#include "platform/system/newfolder.h"
#include "platform/system/programpath.h"
#include "platform/system/removetree.h"

namespace {

// One program's answer beside the stamp its file had just before it was asked; knowemulator serves
// the answer again only while the two stamps agree.
struct keptanswer {
    platform::filestamp stamp;
    emulatorinfo info;
};

// Built on first use and held until the program ends. A std::map keeps its elements in place, so a
// reference handed out by knowemulator survives the adding of other programs.
std::map<std::string, keptanswer>& kept() {
    static std::map<std::string, keptanswer> answers;
    return answers;
}

emulatorasker& asker() {
    static emulatorasker current;
    return current;
}

std::string_view firstline(std::string_view text) {
    std::size_t end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// A carriage return counts as a blank at both ends here, so lines that end in CR LF lose it along
// with the padding. The result is a view into the caller's text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (blank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (blank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The version in a first line such as "MAME v0.251 (unknown)": the digits
// and dots of the first word that is 'v' and a digit; empty when none is.
std::string versionof(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && blank(line[at])) ++at;
        std::size_t end = at;
        while (end < line.size() && !blank(line[end])) ++end;
        // For "MAME v0.251 (unknown)" the word "MAME" fails the test and "v0.251" gives "0.251".
        // All that follows the 'v' is returned, so "v0.251b" would give "0.251b".
        std::string_view word = line.substr(at, end - at);
        if (word.size() >= 2 && word[0] == 'v' && word[1] >= '0' && word[1] <= '9') return std::string(word.substr(1));
        at = end;
    }
    return "";
}

// Expands both spellings in one pass: with home "/h", "${HOME}/roms" and "$HOME/roms" become
// "/h/roms", while "$HOMEDIR" stays, since a letter, digit or '_' after $HOME makes it another
// name. Inserted text is not scanned again.
std::string expandhome(std::string_view value, std::string_view home) {
    std::string out;
    for (std::size_t at = 0; at < value.size();) {
        if (value.substr(at, 7) == "${HOME}") {
            out += home;
            at += 7;
        } else if (value.substr(at, 5) == "$HOME" &&
                   (at + 5 == value.size() || !(std::isalnum(static_cast<unsigned char>(value[at + 5])) || value[at + 5] == '_'))) {
            out += home;
            at += 5;
        } else {
            out += value[at++];
        }
    }
    return out;
}

// A setting's name: lower-case letters, digits and '_', starting with a
// letter.
bool settingname(std::string_view word) {
    if (word.empty() || word[0] < 'a' || word[0] > 'z') return false;
    for (char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Reads one setting a line, skipping blank lines, '#' lines and lines whose first word is no
// setting name. When a name comes twice, the later value wins.
void readsettings(std::string_view text, std::string_view home, emulatorinfo& info) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        std::size_t gap = 0;
        while (gap < line.size() && !blank(line[gap])) ++gap;
        std::string_view name = line.substr(0, gap);
        if (!settingname(name)) continue;
        info.switches.insert(std::string(name));
        // A name without a value is kept with an empty one, so the switch still counts as known.
        info.settings[std::string(name)] = expandhome(trimmed(line.substr(gap)), home);
    }
}

// TERM, HUP, INT and QUIT wait until the asked program is ended and its
// folder gone, then act.
emulatorinfo askprogram(const std::string& programpath) {
    // Declared first so that it is destroyed last, after the folder has been removed.
    platform::holdendings hold;
    emulatorinfo info;
    std::string folder = platform::maketempfolder(platform::systemtempfolder(), "kiralo-ask-");
    if (folder.empty()) return info;
    platform::capturedrun help = platform::captureprogram({programpath, "-help"}, folder, emulatorquestionms);
    // The exit status of -help is not looked at, only that it ended and gave a version. A program
    // without one is not run a second time.
    if (help.finished && !versionof(firstline(help.output)).empty()) {
        platform::capturedrun config =
            platform::captureprogram({programpath, "-showconfig"}, folder, emulatorquestionms);
        if (config.finished && config.status == 0)
            info = reademulatoranswers(help.output, config.output, homefolder());
    }
    platform::removetree(folder);
    return info;
}

}  // namespace

emulatorinfo reademulatoranswers(std::string_view help, std::string_view showconfig, std::string_view home) {
    emulatorinfo info;
    std::string version = versionof(firstline(help));
    if (version.empty()) return info;
    readsettings(showconfig, home, info);
    // A version alone is not enough: without a rompath setting the half-filled answer is dropped
    // and the program counts as classic.
    if (!info.settings.contains("rompath")) return emulatorinfo{};
    info.current = true;
    info.version = version;
    return info;
}

// The reference holds until askemulatorswith clears the map; a later call for the same path may
// overwrite what it refers to.
const emulatorinfo& knowemulator(const std::string& programpath) {
    // Taken before the questions, so a program replaced while it is being asked no longer matches
    // its kept stamp and is asked again at the next call.
    std::optional<platform::filestamp> stamp = platform::stampof(programpath);
    auto found = kept().find(programpath);
    if (found != kept().end() && stamp && found->second.stamp == *stamp) return found->second.info;
    keptanswer answer;
    if (stamp) answer.stamp = *stamp;
    // A replacement asker is consulted even when the file has no stamp; the real questions need
    // one, else the default answer, a classic emulator, is stored.
    if (asker()) answer.info = asker()(programpath);
    else if (stamp) answer.info = askprogram(programpath);
    keptanswer& slot = kept()[programpath];
    slot = std::move(answer);
    return slot.info;
}

void askemulatorswith(emulatorasker replacement) {
    asker() = std::move(replacement);
    kept().clear();
}
