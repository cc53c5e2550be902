/*
 * Writes the INI file, the settings side file and the facts file, and puts up a message screen
 * when a write fails. A folder held by another KIRALO is reported by saveini alone; the other two
 * savers return false for it in silence. savewithnotice and editselected save first and relist
 * afterwards, whether or not the save worked, as saveini has already told the user of a failure.
 */
#include <string>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "db/factsfile.h"
#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/owngames.h"
#include "db/settings.h"
#include "db/sidefile.h"
#include "edit/edit.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "launch/plays.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "screen/box.h"
#include "screen/screen.h"

namespace {

constexpr unsigned char rescanextra = 2;

void drawsavenotice() {
    drawbox(28, 8, 25, schemeattr(1),
            {topframe(), centred("Saving INI File"), centred("Please Wait"), bottomframe()});
}

// The second line of the failure screen: what stands in the way.
const char* obstacle(platform::writeproblem problem) {
    // The in-use problem does not come here: the callers deal with it first, so the default's
    // advice is left for the other problems.
    switch (problem) {
    case platform::writeproblem::readonlyfolder: return "The folder of KIRALO.INI may not be written to!";
    default: return "Check free disk space and file attributes!";
    }
}

// The game's favourite and figures follow its new set name.
void renameowngame(const std::string& oldname, const std::string& newname) {
    if (oldname == newname) return;
    owngames.rename(oldname, newname);
    saveowngames();
}

}  // namespace

bool saveini() {
    platform::writeresult result = writeini();
    if (result) return true;
    if (result.problem == platform::writeproblem::inuse) {
        messagescreen({{8, "Another KIRALO is using this folder!", 6},
                       {10, "This one may only look: nothing was saved.", 6}});
        return false;
    }
    messagescreen({{8, "Failed to write KIRALO.INI file!", 6}, {10, obstacle(result.problem), 6}});
    return false;
}

// True tells the caller to drop its change; the message has been shown by then.
bool refusedwhilelooking() {
    if (!onlylooking()) return false;
    messagescreen({{8, "Another KIRALO is using this folder!", 6},
                   {10, "This one may only look: nothing was changed.", 6}});
    return true;
}

bool savesidefile() {
    platform::writeresult result = writesidefile(sidefilename, sidesettings);
    // Another KIRALO holds the folder: saveini has just said so.
    if (result || result.problem == platform::writeproblem::inuse) return bool(result);
    messagescreen({{8, "Failed to write the settings file KIRALO.CFG!", 6}, {10, obstacle(result.problem), 6}});
    return false;
}

bool savesetfacts() {
    if (setfactsdb.empty()) return true;  // nothing to keep: no file is made
    platform::writeresult result = writefactsfile(factsfilename, setfactsdb, setfactsorigin);
    if (result || result.problem == platform::writeproblem::inuse) return bool(result);
    messagescreen({{8, "Failed to write the facts of the sets to KIRALO.SETS!", 6}, {10, obstacle(result.problem), 6}});
    return false;
}

void savewithnotice(browserstate& state) {
    drawsavenotice();
    platform::delay(1000);
    // Availability is looked up again for all games (-1) before the relist; mode 2 leaves the
    // marks as they stand.
    if (gamedb.feoptions.rescanmode != rescanextra) checkgame(-1);
    saveini();
    relist(state, state.selection());
}

void editselected(browserstate& state) {
    int selection = state.selection();
    if (selection < 0) return redraw(state);
    // Copied before the edit, because editgame works on the record and may hand back a different
    // index.
    std::string oldname = fieldtext(gamedb.records[selection].name);
    int edited = editgame(selection);
    if (edited >= 0 && edited < maxgames && edited < gamedb.count) {
        std::string newname = fieldtext(gamedb.records[edited].name);
        // The game's files, favourite and figures take the new name once the INI holds it; after a
        // failed save they keep the old one.
        if (saveini()) {
            renamegamefiles(oldname, newname, edited);
            renameowngame(oldname, newname);
        }
        return relist(state, edited);
    }
    redraw(state);
}
