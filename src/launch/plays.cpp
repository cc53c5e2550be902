/*
 * Adds plays to the shared owngames and writes that to its file, so a play recorded here still
 * needs saveowngames afterwards.
 */
#include "launch/plays.h"

#include "db/owngames.h"
#include "platform/system/clock.h"
#include "screen/screen.h"

void recordplay(const std::string& name, std::int64_t milliseconds) {
    // Whole seconds only, the rest is dropped: 1999 ms counts as 1.
    owngames.recordplay(name, milliseconds / 1000, platform::localdatetime(platform::calendartime()));
}

bool saveowngames() {
    if (owngames.keepfile) return false;
    platform::writeresult result = writeowngames(owngamesfilename, owngames);
    if (result || result.problem == platform::writeproblem::inuse) return bool(result);
    messagescreen({{8, "Failed to write KIRALO.OWN, the file of favourites and plays!", 6},
                   {10, "Check free disk space and file attributes!", 6}});
    return false;
}
