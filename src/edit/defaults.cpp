/*
 * Copies one game's options over the default options once the user confirms in a box.
 */
#include "db/gamedb.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "screen/screen.h"

namespace {
constexpr std::uint8_t boxcolumn = 20, boxrow = 6;
constexpr int boxwidth = 40;
}  // namespace

int savedefaults(int index) {
    if (gamedb.count <= 0 || index < 0 || index >= gamedb.count) return 0;
    u8 colour = schemeattr(5);
    drawbox(boxcolumn, boxrow, boxwidth, colour,
            {topframe(), centred("SAVING DEFAULT OPTIONS"), centred("Default options will be set to"),
             leftaligned("mirror the currently selected game!", 2), blankline(),
             centred("ARE YOU SURE? (Y/N)"), bottomframe()});
    if (!askyesno()) return 0;
    // The question is the sixth line of the box, on row 6 + 5 = 11, so the wait notice takes its
    // place.
    drawboxline(boxcolumn, boxrow + 5, boxwidth, centred("PLEASE WAIT!"), colour);
    gamedb.defaults = optionsof(index);
    return 1;
}
