#include <string>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "db/gamedb.h"
#include "db/inifile.h"
#include "edit/edit.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "launch/stores.h"
#include "platform/clock.h"
#include "screen/box.h"
#include "screen/screen.h"

namespace {

constexpr unsigned char rescanextra = 2;

void drawsavenotice() {
    drawbox(28, 8, 25, schemeattr(1),
            {topframe(), centred("Saving INI File"), centred("Please Wait"), bottomframe()});
}

// Carries the game's stored settings, high scores and ROM files over to its
// new name; the stores are opened under the old name first.
void renamestored(const std::string& oldname, const std::string& newname, int index) {
    if (namesshared(oldname.c_str(), newname.c_str(), index)) return;
    // Every run uses the stores, whatever the game's Compress option. A
    // store whose entries could not be unpacked keeps them as they are.
    bool hiout = unpacksettings("hi", oldname.c_str());
    bool cfgout = unpacksettings("cfg", oldname.c_str());
    if (!renamesettings(oldname.c_str(), newname.c_str(), index)) {
        messagescreen({{8, "Failed to rename config, high score and ROM files!", 6},
                       {10, "Check free disk space and file attributes!", 6}});
        return;
    }
    if (hiout) repacksettings("hi", oldname.c_str(), newname.c_str());
    if (cfgout) repacksettings("cfg", oldname.c_str(), newname.c_str());
}

}  // namespace

void savewithnotice(browserstate& state) {
    drawsavenotice();
    platform::delay(1000);
    if (gamedb.feoptions.rescanmode != rescanextra) checkgame(-1);
    saveini();
    redraw(state);
}

void editselected(browserstate& state) {
    int selection = state.selection();
    std::string oldname = gamedb.count > 0 ? fieldtext(gamedb.records[selection].name) : "";
    int edited = editgame(selection);
    if (edited >= 0 && edited < maxgames && edited < gamedb.count) {
        std::string newname = fieldtext(gamedb.records[edited].name);
        if (saveini()) renamestored(oldname, newname, edited);
        selectgame(state.top, state.row, edited);
    }
    redraw(state);
}
