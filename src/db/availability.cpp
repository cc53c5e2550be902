// Is a game's ROM set on disk: roms\NAME.*, then ALTROMDIR\NAME.*, then
// anything named NAME in the current folder.
#include <cstring>
#include <functional>
#include <string>

#include <utility>

#include "db/gamedb.h"
#include "db/ownfolders.h"
#include "db/romfinder.h"
#include "db/setfacts.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"

namespace {

// Names that a folder listing answers exactly: printable ASCII without
// wild cards, dots or path separators. Any other name is searched for on
// disk as it stands.
bool listinganswers(std::string_view name) {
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

std::string_view foldedkey(const char* name, char (&buffer)[64], std::string& longer) {
    std::size_t length = std::strlen(name);
    char* out = buffer;
    if (length > sizeof buffer) {
        longer.resize(length);
        out = longer.data();
    }
    for (std::size_t k = 0; k < length; ++k) out[k] = platform::foldletter(name[k]);
    return std::string_view(out, length);
}

const char* setnameof(const gamerecord& game) { return isunset(game.base) ? game.name : game.base; }

// Today's emulator looks for a set's files in its own archive or folder
// and in its parent's, and runs a set that needs none; what it found good
// or best available it runs, wherever the files lie.
template <typename found>
bool todaysset(const char* name, const romfacts& facts, found present) {
    if (facts.noromfiles || facts.roms == romstate::good || facts.roms == romstate::bestavailable) return true;
    return present(name) || (!facts.cloneof.empty() && present(std::string(facts.cloneof).c_str()));
}

// The emulator's facts decide where they know the set; else the set's (or
// its base game's) name alone, as the classic emulator reads it.
template <typename found>
bool setthere(const gamerecord& game, found present) {
    romfacts facts;
    if (std::as_const(setfactsdb).findromfacts(game.name, facts)) return todaysset(game.name, facts, present);
    return present(setnameof(game));
}

// With rescanning OFF every game counts as there.
void setavailable(int first, int last) {
    for (int i = first; i < last; ++i) optionsof(i)[availslot] = 'y';
}

}  // namespace

bool romexists(const char* name, const char* altromdir) {
    if (!platform::findfiles(patternfor("roms", name)).empty()) return true;
    if (!isunset(altromdir) && !platform::findfiles(patternfor(altromdir, name)).empty()) return true;
    // A folder of the program's own ("samples", "pcx") is no set's.
    return !isownfolder(name) && platform::exists(name);
}

void folderkeys::fill(std::string_view folder, bool withhidden, bool bases) {
    bytes.clear();
    keys.clear();
    platform::eachname(folder, withhidden, [&](std::string_view name) { add(name, bases); });
    index();
}

void folderkeys::add(std::string_view name, bool bases) {
    if (bases) name = basename(name);
    key k{static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(name.size()), 0};
    for (char c : name) bytes += platform::foldletter(c);
    k.hash = static_cast<std::uint32_t>(std::hash<std::string_view>()(text(k)));
    keys.push_back(k);
}

// A table of at least twice as many slots as keys, a power of two: a key
// is found within a few slots of its hash.
void folderkeys::index() {
    std::size_t size = 16;
    while (size < 2 * keys.size()) size *= 2;
    slots.assign(size, 0);
    for (std::uint32_t place = 0; place < keys.size(); ++place) {
        std::size_t s = keys[place].hash & (size - 1);
        while (slots[s] != 0) s = (s + 1) & (size - 1);
        slots[s] = place + 1;
    }
}

bool folderkeys::contains(std::string_view lowerkey) const {
    if (keys.empty()) return false;
    std::uint32_t hash = static_cast<std::uint32_t>(std::hash<std::string_view>()(lowerkey));
    std::size_t mask = slots.size() - 1;
    for (std::size_t s = hash & mask; slots[s] != 0; s = (s + 1) & mask) {
        const key& k = keys[slots[s] - 1];
        if (k.hash == hash && text(k) == lowerkey) return true;
    }
    return false;
}

romfinder::romfinder(const char* altrom) : altromdir(altrom) {
    // Each folder is named as romexists names it, its text and a backslash:
    // an empty alternative folder is then the root, as in the search.
    roms.fill("roms\\", false, true);
    if (!isunset(altrom)) alternative.fill(altromdir + '\\', false, true);
    here.fill(".", true, false);
}

// Such a name is ASCII, the same in the program's code page as in the
// system's UTF-8, and has no dot nor wild card: NAME.* matches exactly
// the entries whose base is NAME.
bool romfinder::present(const char* name) const {
    if (!listinganswers(name)) return romexists(name, altromdir.c_str());
    // Set names are short: their keys fold on the stack.
    char buffer[64];
    std::string longer;
    std::string_view key = foldedkey(name, buffer, longer);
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
        setavailable(first, last);
        return;
    }
    if (index >= 0) {
        auto present = [&](const char* name) { return romexists(name, settings.altromdir); };
        optionsof(index)[availslot] = setthere(gamedb.records[index], present) ? 'y' : 'n';
        return;
    }
    romfinder finder(settings.altromdir);
    for (int i = first; i < last; ++i) checkgamewith(i, finder);
}

void checkgamewith(int index, const romfinder& finder) {
    auto present = [&](const char* name) { return finder.present(name); };
    bool found = gamedb.feoptions.rescanmode == 0 || setthere(gamedb.records[index], present);
    optionsof(index)[availslot] = found ? 'y' : 'n';
}
