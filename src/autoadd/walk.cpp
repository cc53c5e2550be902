// The walk over the emulator's list: every game that passes the filters
// and is not in the database yet becomes a new record.
#include <string>
#include <unordered_set>

#include "autoadd/autoadd.h"
#include "autoadd/boxes.h"
#include "db/gamedb.h"
#include "db/romfinder.h"
#include "db/setfacts.h"
#include "edit/edit.h"
#include "launch/launch.h"

namespace {

// A name the launcher can use as a file and folder name. A name beginning
// with '!' would read back as a reserved record.
bool plainsetname(const std::string& name) { return plainname(name) && name.find('.') == std::string::npos; }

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

// Left out by today's lists: a clone that is not wanted.
bool unwantedclone(const std::string& name, const clonetable* clones, const listfilters& filters) {
    return filters.leaveoutclones && clones && clones->isclone(name);
}

// A set that cannot be run, by its facts or by today's lists.
bool cannotrun(const std::string& name, const setfacts* facts, const listfilters& filters) {
    if (facts && !facts->runnable) return true;
    return filters.runnable && filters.runnable->known() && !filters.runnable->runnable(name);
}

bool titlefits(const listentry& entry, const autoaddsettings& settings) {
    return !settings.prefix[0] || (!entry.description.empty() && entry.description[0] == settings.prefix[0]);
}

// The count a set the emulator's facts leave out goes to, or null when they
// leave it in (or do not know it). A device is never a game.
int* leftoutbyfacts(const setfacts* facts, const autoaddsettings& settings, walkcounts& counts) {
    if (!facts) return nullptr;
    if (facts->device || (facts->bios && !settings.addbios)) return &counts.biosordevice;
    if (facts->mechanical && !settings.addmechanical) return &counts.mechanical;
    if (facts->driver == setstatus::preliminary && !settings.addnotworking) return &counts.notworking;
    return nullptr;
}

bool isclone(const std::string& name, const setfacts* facts, const clonetable* clones) {
    if (facts && !facts->cloneof.empty()) return true;
    return clones && clones->isclone(name);
}

}  // namespace

walkcounts walklist(std::FILE* list, const autoaddsettings& settings, const clonetable* clones,
                    const listfilters& filters) {
    romfinder finder(gamedb.feoptions.altromdir);
    std::unordered_set<std::string> names = namesindatabase();
    walkcounts counts;
    counts.checkedroms = !settings.addmissing;
    for (;;) {
        listentry entry = readlistentry(list);
        if (entry.name == "!done") return counts;
        // The user's own filters, and names no game can have, are not counted.
        if (!plainsetname(entry.name) || !titlefits(entry, settings)) continue;
        if (unwantedclone(entry.name, clones, filters)) continue;
        if (!settings.addmissing && !finder.present(entry.name.c_str())) {
            ++counts.romsmissing;
            continue;
        }
        const setfacts* facts = setfactsdb.find(entry.name);
        if (int* reason = leftoutbyfacts(facts, settings, counts)) {
            ++*reason;
            continue;
        }
        if (cannotrun(entry.name, facts, filters)) continue;
        // A longer name is skipped, not cut: a cut name names no ROM set.
        if (entry.name.size() > longestsetname) {
            ++counts.longname;
            continue;
        }
        if (names.count(entry.name)) {
            ++counts.indatabase;
            continue;
        }
        if (settings.confirmeach) {
            drawconfirmbox(entry.description, entry.name);
            yesnoquit answer = askyesnoquit();
            if (answer == yesnoquit::no) continue;
            if (answer == yesnoquit::quit) {
                counts.end = walkend::quit;
                return counts;
            }
        }
        if (gamedb.count >= maxgames) {
            counts.end = walkend::full;
            return counts;
        }
        int index = addrecord(entry, settings, clones, finder);
        names.insert(entry.name);
        ++counts.added;
        if (isclone(entry.name, facts, clones)) ++counts.clones;
        if (settings.editeach) {
            editgame(index);
            names = namesindatabase();  // the edit may have renamed the game
        }
    }
}
