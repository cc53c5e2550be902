// The walk over the emulator's list: every game that passes the filters
// and is not in the database yet becomes a new record.
#include <string>
#include <unordered_set>

#include "autoadd/autoadd.h"
#include "autoadd/boxes.h"
#include "db/gamedb.h"
#include "db/romfinder.h"
#include "edit/edit.h"
#include "launch/launch.h"

namespace {

// A name a record can hold whole and the launcher can use as a file and
// folder name. A longer name is skipped, not cut: a cut name names no ROM
// set. A name beginning with '!' would read back as a reserved record.
bool acceptablename(const std::string& name) {
    if (name.size() > longestsetname || !plainname(name)) return false;
    return name.find('.') == std::string::npos;
}

std::unordered_set<std::string> namesindatabase() {
    std::unordered_set<std::string> names;
    for (int i = 0; i < gamedb.count; ++i) names.emplace(gamedb.records[i].name);
    return names;
}

int addrecord(const listentry& entry, const autoaddsettings& settings, const clonetable* clones,
              const romfinder& finder) {
    int index = gamedb.count;
    gamerecord& game = gamedb.records[index];
    setfield(game.name, entry.name);
    setfield(game.title, entry.description);
    setfield(game.sample, "!none");
    setfield(game.exe, settings.listexe);
    setfield(game.extra, "!none");
    setfield(game.base, clones ? clones->base(entry.name) : std::string("!none"));
    game.optindex = index;
    gameoptions& options = gamedb.options[index];
    for (int slot = 0; slot < optionslots; ++slot)
        if (slot != availslot) options[slot] = gamedb.defaults[slot];
    // Answered from the listings made once for the walk, instead of
    // searching the disk for every game added.
    checkgamewith(index, finder);
    ++gamedb.count;
    return index;
}

// Left out by today's lists: a clone that is not wanted, a set that cannot
// be run.
bool filteredout(const std::string& name, const clonetable* clones, const listfilters& filters) {
    if (filters.leaveoutclones && clones && clones->isclone(name)) return true;
    return filters.runnable && filters.runnable->known() && !filters.runnable->runnable(name);
}

}  // namespace

walkend walklist(std::FILE* list, const autoaddsettings& settings, const clonetable* clones,
                 const listfilters& filters) {
    romfinder finder(gamedb.feoptions.altromdir);
    std::unordered_set<std::string> names = namesindatabase();
    for (;;) {
        listentry entry = readlistentry(list);
        if (entry.name == "!done") return walkend::listended;
        if (!acceptablename(entry.name) || filteredout(entry.name, clones, filters)) continue;
        if (!settings.addmissing && !finder.present(entry.name.c_str())) continue;
        if (settings.prefix[0] && (entry.description.empty() || entry.description[0] != settings.prefix[0]))
            continue;
        if (names.count(entry.name)) continue;
        if (settings.confirmeach) {
            drawconfirmbox(entry.description, entry.name);
            yesnoquit answer = askyesnoquit();
            if (answer == yesnoquit::no) continue;
            if (answer == yesnoquit::quit) return walkend::quit;
        }
        if (gamedb.count >= maxgames) return walkend::full;
        int index = addrecord(entry, settings, clones, finder);
        names.insert(entry.name);
        if (settings.editeach) {
            editgame(index);
            names = namesindatabase();  // the edit may have renamed the game
        }
    }
}
