// Is a game's ROM set on disk: roms\NAME.*, then ALTROMDIR\NAME.*, then
// anything named NAME in the current folder.
#include <algorithm>
#include <string>

#include "db/gamedb.h"
#include "db/ownfolders.h"
#include "db/romfinder.h"
#include "platform/cp437.h"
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

const char* setnameof(const gamerecord& game) { return isunset(game.base) ? game.name : game.base; }

}  // namespace

bool romexists(const char* name, const char* altromdir) {
    if (!platform::findfiles(patternfor("roms", name)).empty()) return true;
    if (!isunset(altromdir) && !platform::findfiles(patternfor(altromdir, name)).empty()) return true;
    // A folder of the program's own ("samples", "pcx") is no set's.
    return !isownfolder(name) && platform::exists(name);
}

void romfinder::listing::fill(std::string_view folder, bool withhidden) {
    for (std::string& name : platform::listnames(folder, withhidden)) {
        std::string key = platform::folded(name);
        entries.emplace_back(std::move(key), std::move(name));
    }
    std::sort(entries.begin(), entries.end());
}

// Does any entry match NAME.* ? Every such entry begins with the name, so
// only the entries in that range of the sorted listing are tried.
bool romfinder::listing::matches(std::string_view name) const {
    std::string prefix = platform::folded(name);
    std::string pattern = std::string(name) + ".*";
    auto it = std::lower_bound(entries.begin(), entries.end(), std::make_pair(prefix, std::string()));
    for (; it != entries.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        if (platform::dosmatch(pattern, it->second)) return true;
    }
    return false;
}

bool romfinder::listing::contains(std::string_view lowername) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), std::make_pair(std::string(lowername), std::string()));
    return it != entries.end() && it->first == lowername;
}

romfinder::romfinder(const char* altrom) : altromdir(altrom) {
    // Each folder is named as romexists names it, its text and a backslash:
    // an empty alternative folder is then the root, as in the search.
    roms.fill("roms\\", false);
    if (!isunset(altrom)) alternative.fill(altromdir + '\\', false);
    here.fill(".", true);
}

// The listings hold the system's names, in UTF-8; the name is the
// program's, in code page 437.
bool romfinder::present(const char* name) const {
    if (!plainname(name)) return romexists(name, altromdir.c_str());
    std::string system = platform::cp437toutf8(name);
    if (roms.matches(system)) return true;
    if (!isunset(altromdir.c_str()) && alternative.matches(system)) return true;
    return !isownfolder(name) && here.contains(platform::folded(system));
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
