// The upkeep of a game's stored files: clearing its high scores and
// configuration (F4), and giving them a changed game name.
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/archivers.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "launch/storeentries.h"
#include "launch/stores.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"
#include "platform/system/removetree.h"
#include "screen/box.h"
#include "screen/screen.h"

namespace {

constexpr int boxcolumn = 12;
constexpr int boxwidth = 56;

void putrow(int row, const boxline& line) {
    drawboxline(boxcolumn, static_cast<u8>(row), boxwidth, line, schemeattr(5));
}

void drawclearbox(const std::string& title) {
    drawbox(boxcolumn, 6, boxwidth, schemeattr(5),
            {topframe(), centred("Clear Settings"), boxseparator(), blankline(),
             centred("Do you want to clear the High Scores for"), blankline(), blankline(),
             centred("Press (Y/N)"), blankline(), bottomframe()});
    // The whole title stands on the title bar above the box.
    centretext(11, shortened(title, boxwidth - 3) + "?", schemeattr(5));
}

void pleasewait() { putrow(13, centred("Please Wait")); }

// Why a store could not be used by the clearing, one line each, told after
// the box.
std::vector<std::string> unusedstores;
// The store archives whose entries could not be cleared, told after the
// box.
std::vector<std::string> uncleared;

// The store archive's clearing command in the store folder.
void clearstore(const std::string& store, const std::string& game, int mode, const std::string& mainfolder) {
    std::vector<std::string> members;
    if (mode == 1) {
        members = {game + ".hi"};
    } else {
        members = {game + ".dsw", game + ".key", game + ".cfg"};
    }
    std::string archive = store + archiveextension();
    if (!deletestoreentries(archive, members, true, mainfolder)) uncleared.push_back(store + "\\" + archive);
    deletefiles("kiralo.un?");
}

void telluncleared(const std::string& game) {
    for (const std::string& archive : uncleared)
        messagescreen({{8, "Failed to clear the entries of '" + game + "' in " + archive + "!", 6},
                       {10, "Check free disk space and file attributes!", 6}});
    uncleared.clear();
}

// The rename never replaces a file of the new name, unless it is the same
// file under other letters.
bool renameone(const std::string& from, const std::string& to) {
    return !fileexists(from) || platform::renamefile(from, to);
}

}  // namespace

void clearsettings(int i) {
    if (gamedb.count <= 0 || i < 0 || i >= gamedb.count) return;
    const gamerecord& game = gamedb.records[i];
    std::string name = fieldtext(game.name);
    drawclearbox(fieldtext(game.title));
    // Every run uses the stores, whatever the game's Compress option: its
    // entries there are cleared with its loose files.
    if (askyesno()) {
        pleasewait();
        clearfiles(name.c_str(), 1);
    }
    putrow(10, centred("Do you want to clear the Configuration for"));
    putrow(13, centred("Press (Y/N)"));
    if (askyesno()) {
        pleasewait();
        clearfiles(name.c_str(), 3);
    }
    tellunusedstores(unusedstores, platform::currentdir());
    unusedstores.clear();
    telluncleared(name);
}

void clearfiles(const char* game, int mode) {
    // A name that is not plain names no file of the game's own.
    if (!plainname(game)) return;
    std::string g = game;
    std::string store = mode <= 1 ? "hi" : "cfg";
    std::string mainfolder = platform::currentdir();
    // A store that the runs cannot use leaves them the plain files, which
    // are then the ones to clear.
    std::string why;
    bool usestore = (mode == 1 || mode == 3) && !usablestore(store, mainfolder, why).empty();
    if (!why.empty()) unusedstores.push_back(why);
    if (!platform::changedir(store)) {
        messagescreen({{8, "Failed to change to game/settings directory!", 6},
                       {10, "Check directory exists!", 6},
                       {12, "KIRALO is exiting to DOS", 5}});
        abnormalexit(false);
    }
    unsigned char kind = storekind(".\\");
    if (usestore && kind != 'n') {
        setarchivecmds(kind);
        clearstore(store, g, mode, mainfolder);
    }
    // The loose files go as well: a run that could not pack them left them,
    // and the next run would take them up again.
    if (mode <= 1) {
        deletefiles((g + ".hi").c_str());
    } else {
        for (const char* ext : {".dsw", ".cfg", ".key"}) deletefiles((g + ext).c_str());
    }
    // Today's emulator: scores its high-score plugin left from a run that
    // was not finished.
    if (mode <= 1) deletefiles(("hiscore\\" + g + ".hi").c_str());
    if (!platform::changedir("..")) {
        messagescreen({{8, "Failed to change back to main directory!", 6}, {10, "KIRALO is exiting to DOS", 5}});
        abnormalexit(true);
    }
    // Today's emulator keeps the game's non-volatile memory, part of its
    // configuration, in a folder of its own.
    if (mode >= 2 && platform::isdirectory("nvram\\" + g)) platform::removetree("nvram\\" + g);
}

bool namesshared(const char* oldname, const char* newname, int n) {
    std::string o = oldname, w = newname;
    if (o == w) return false;
    for (int i = 0; i < gamedb.count; ++i) {
        if (i == n) continue;
        std::string other = fieldtext(gamedb.records[i].name);
        const char* why = platform::samefolded(other, o)   ? "' too...."
                          : platform::samefolded(other, w) ? "' already...."
                                                           : nullptr;
        if (!why) continue;
        messagescreen({{8, "The files of '" + o + "' keep their name!", 6},
                       {10, "Another game is named '" + other + why, 6}});
        return true;
    }
    return false;
}

bool renamesettings(const char* oldname, const char* newname, int n) {
    std::string o = oldname, w = newname;
    if (o == w) return true;
    // The files of an old name that cannot be run are still renamed.
    if (!onefilename(o) || !plainname(w)) return false;
    const struct {
        const char* folder;
        const char* ext;
    } pairs[] = {{"settings\\", ".dsw"}, {"settings\\", ".key"}, {"hi\\", ".hi"}, {"cfg\\", ".cfg"},
                 {"hi\\hiscore\\", ".hi"}, {"nvram\\", ""}};
    for (const auto& p : pairs)
        if (!renameone(p.folder + o + p.ext, p.folder + w + p.ext)) return false;
    // A game whose archives the emulator reads itself keeps a ZIP archive.
    unsigned char kind = archivekind(optionsof(n)[3]);
    std::string ext = ".zip";
    if (kind != 'n') {
        setarchivecmds(kind);
        ext = archiveextension();
    }
    return renameone("roms\\" + o + ext, "roms\\" + w + ext);
}

void renamegamefiles(const std::string& oldname, const std::string& newname, int n) {
    if (namesshared(oldname.c_str(), newname.c_str(), n)) return;
    // Every run uses the stores, whatever the game's Compress option. A
    // store whose entries could not be unpacked keeps them as they are.
    bool hiout = unpacksettings("hi", oldname.c_str());
    bool cfgout = unpacksettings("cfg", oldname.c_str());
    if (!renamesettings(oldname.c_str(), newname.c_str(), n)) {
        messagescreen({{8, "Failed to rename config, high score and ROM files!", 6},
                       {10, "Check free disk space and file attributes!", 6}});
        return;
    }
    if (hiout) repacksettings("hi", oldname.c_str(), newname.c_str());
    if (cfgout) repacksettings("cfg", oldname.c_str(), newname.c_str());
}
