/*
 * Toggles the selected game's favourite mark and draws that mark on list lines. Marks are kept in
 * owngames by set name, not by table index, and are shared and saved only when setfavourite gives
 * true.
 */
#include "browser/favourites.h"

#include <algorithm>
#include <string>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "db/gamedb.h"
#include "db/owngames.h"
#include "launch/favoritesini.h"
#include "launch/fieldtext.h"
#include "launch/plays.h"
#include "screen/screen.h"

namespace {

constexpr unsigned char marker = '*';
constexpr u8 markercolumn = 1;
// The longest title whose centring leaves the marker's column free.
constexpr std::size_t freetitle = 36;
constexpr std::size_t besidemarker = 37;

bool isfavouritegame(int index) {
    return index >= 0 && index < gamedb.count && owngames.isfavourite(fieldtext(gamedb.records[index].name));
}

}  // namespace

void togglefavourite(browserstate& state) {
    int index = state.selection();
    if (index < 0) return;
    // Asked before owngames is touched, so a refusal changes nothing in memory either.
    if (refusedwhilelooking()) return redraw(state);
    std::string name = fieldtext(gamedb.records[index].name);
    if (owngames.setfavourite(name, !owngames.isfavourite(name))) {
        sharefavorites(index);
        saveowngames();
    }
    relist(state, index);  // a view of favourites shows it or leaves it out
}

void drawfavouritemarker(u8 row, int index, std::string text) {
    if (!isfavouritegame(index)) return;
    u8 attribute = lineattribute(index);
    // A title of 37 characters is drawn whole from column 2; a longer one is cut to 37, so both
    // end at column 38.
    if (text.size() > freetitle) {
        text.resize(std::min(text.size(), besidemarker));
        puttext(markercolumn + 1, row, text, attribute);
    }
    putcell(markercolumn, row, marker, attribute);
}
