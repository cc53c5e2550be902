/*
 * Edits a game's extra field in a working copy, so Escape leaves the record untouched, and an
 * unset field opens empty instead of showing its placeholder.
 */
#include <cstring>

#include "browser/optioneditor.h"
#include "db/gamedb.h"
#include "edit/edit.h"
#include "launch/fieldtext.h"
#include "screen/box.h"
#include "screen/screen.h"

namespace {

constexpr int extralength = 77;

void drawextrabox() {
    drawbox(0, 8, 80, schemeattr(1),
            {topframe(), centred("Edit Extra Parameters", 1), boxseparator(), blankline(),
             leftaligned("Extra Parameters :", 1), blankline(), blankline(), bottomframe()});
}

}  // namespace

void editextra(int index) {
    auto& extra = gamedb.records[index].extra;
    drawextrabox();
    char working[sizeof extra] = {};
    if (!isunset(extra)) setfield(working, fieldtext(extra));
    std::uint8_t ended = editfield(1, 13, 15, working, extralength);
    if (ended == fieldend::escape) return;
    // An emptied field is stored as the same word a newly added game gets, not as an empty text.
    if (working[0] == 0) setfield(working, "!none");
    if (std::strncmp(working, extra, sizeof working) != 0) setfield(extra, working);
}
