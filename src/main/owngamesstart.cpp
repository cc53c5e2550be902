// kiralo.own at the start: what can be read is taken, damaged lines go to
// kirown.bad once and out of the file, and the user is told once.
#include <optional>
#include <string>

#include "db/inifile.h"
#include "db/owngames.h"
#include "main/startup.h"
#include "screen/screen.h"

namespace {

void tellunreadable() {
    messagescreen({{8, "KIRALO.OWN, the file of favourites and plays, cannot be read!", 6},
                   {10, "It is left as it is: favourites and plays are not kept in this run.", 6}});
}

void tellsetaside(std::size_t lines) {
    std::string count = std::to_string(lines) + (lines == 1 ? " damaged line" : " damaged lines");
    messagescreen({{8, count + " of KIRALO.OWN, the file of favourites and plays,", 6},
                   {10, "were set aside in KIROWN.BAD for you to mend; the rest is kept.", 6}});
}

void tellnotsetaside() {
    messagescreen({{8, "KIRALO.OWN, the file of favourites and plays, has damaged lines", 6},
                   {10, "that could not be set aside in KIROWN.BAD: it is left as it is.", 6}});
}

}  // namespace

void openowngames() {
    ownreadresult read = readowngames(owngamesfilename, owngames);
    if (read.outcome == ownread::unreadable) return tellunreadable();
    if (read.damaged.empty() || onlylooking()) return;
    std::optional<std::size_t> added = keepaside(owngamesasidename, read.damaged);
    if (!added) {
        owngames.keepfile = true;   // the damaged lines stay where they are
        return tellnotsetaside();
    }
    writeowngames(owngamesfilename, owngames);
    // Lines set aside at an earlier start, whose file could not be mended then, are not told again.
    if (*added > 0) tellsetaside(read.damaged.size());
}
