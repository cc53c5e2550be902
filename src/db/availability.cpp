// Is a game's ROM set on disk: roms\NAME.*, then ALTROMDIR\NAME.*, then
// anything named NAME in the current folder.
#include <algorithm>
#include <string>

#include "db/gamedb.h"
#include "db/ownfolders.h"
#include "db/romfinder.h"
#include "platform/files.h"
#include "platform/foldcase.h"

namespace {

// Names that a folder listing answers exactly: printable ASCII without
// wild cards, dots or path separators. Any other name is searched for on
// disk as it stands.
bool plainname(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127 || c == '*' || c == '?' || c == '.' || c == '\\' || c == '/') return false;
    }
    return true;
}

std::string patternfor(std::string_view folder, std::string_view name) {
    std::string pattern(folder);
    pattern += '\\';
    pattern += name;
    pattern += ".*";
    return pattern;
}

// The base of a name as dosmatch splits it: before the last dot, unless
// that dot begins the name.
std::string_view basename(std::string_view name) {
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

const char* setnameof(const gamerecord& game) { return isunset(game.base) ? game.name : game.base; }

}  // namespace

bool romexists(const char* name, const char* altromdir) {
    if (!platform::findfiles(patternfor("roms", name)).empty()) return true;
    if (!isunset(altromdir) && !platform::findfiles(patternfor(altromdir, name)).empty()) return true;
    // A folder of the program's own ("samples", "pcx") is no set's.
    return !isownfolder(name) && platform::exists(name);
}

void romfinder::listing::fill(std::string_view folder, bool withhidden, bool bases) {
    keys = platform::listnames(folder, withhidden);
    for (std::string& key : keys) {
        if (bases) key.resize(basename(key).size());
        for (char& c : key) c = platform::foldletter(c);
    }
    std::sort(keys.begin(), keys.end());
}

bool romfinder::listing::contains(std::string_view lowerkey) const {
    return std::binary_search(keys.begin(), keys.end(), lowerkey, std::less<>());
}

romfinder::romfinder(const char* altrom) : altromdir(altrom) {
    // Each folder is named as romexists names it, its text and a backslash:
    // an empty alternative folder is then the root, as in the search.
    roms.fill("roms\\", false, true);
    if (!isunset(altrom)) alternative.fill(altromdir + '\\', false, true);
    here.fill(".", true, false);
}

// A plain name is ASCII, the same in the program's code page as in the
// system's UTF-8, and has no dot nor wild card: NAME.* matches exactly
// the entries whose base is NAME.
bool romfinder::present(const char* name) const {
    if (!plainname(name)) return romexists(name, altromdir.c_str());
    std::string key = platform::folded(name);
    if (roms.contains(key)) return true;
    if (!isunset(altromdir.c_str()) && alternative.contains(key)) return true;
    return !isownfolder(name) && here.contains(key);
}

void checkgame(int index) {
    const feoptions& settings = gamedb.feoptions;
    int first = index < 0 ? 0 : index;
    int last = index < 0 ? gamedb.count : index + 1;
    if (first >= last || last > maxgames) return;
    if (settings.rescanmode == 0) {
        for (int i = first; i < last; ++i) optionsof(i)[availslot] = 'y';
        return;
    }
    if (index >= 0) {
        optionsof(index)[availslot] = romexists(setnameof(gamedb.records[index]), settings.altromdir) ? 'y' : 'n';
        return;
    }
    romfinder finder(settings.altromdir);
    for (int i = first; i < last; ++i) checkgamewith(i, finder);
}

void checkgamewith(int index, const romfinder& finder) {
    bool found = gamedb.feoptions.rescanmode == 0 || finder.present(setnameof(gamedb.records[index]));
    optionsof(index)[availslot] = found ? 'y' : 'n';
}
