/*
 * Decides before a run whether its working folder may be used, and removes that folder after it.
 * Both steps tell the user themselves when they fail, so the caller only has to act on the
 * returned value.
 */
#include "launch/workfolder.h"

#include <string>

#include "db/ownfolders.h"
#include "launch/launch.h"
#include "launch/leftovers.h"
#include "platform/system/removetree.h"
#include "screen/screen.h"

bool workfoldertaken(const std::string& workdir) {
    std::string problem, remedy;
    // This test comes first, so one of the program's own folders never reaches the removal in the
    // next branch.
    if (isownfolder(workdir)) {
        problem = "Game directory '" + workdir + "' is one of KIRALO's own folders!";
        remedy = "A game of this name cannot be unpacked there....";
    } else if (leftworkfolder(workdir)) {
        // A run that was killed left it; nothing in it is anyone else's.
        if (platform::removetree(workdir)) return false;
        // A leftover that could not be removed completely counts as taken, because the run would
        // otherwise mix its files with old ones.
        problem = "Game directory '" + workdir + "' already exists!";
        remedy = "Move it away or rename it to run this game....";
    } else if (fileexists(workdir)) {
        problem = "Game directory '" + workdir + "' already exists!";
        remedy = "Move it away or rename it to run this game....";
    } else {
        return false;
    }
    messagescreen({{8, problem, 6}, {10, remedy, 6}, {12, "Nothing has been changed.", 5}});
    return true;
}

bool removeworkfolder(const std::string& workdir) {
    if (platform::removetree(workdir)) return true;
    messagescreen({{8, "Failed to remove game directory!", 6}, {10, "Check attributes of directory and contents....", 6}});
    return false;
}
