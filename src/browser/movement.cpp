/*
 * Moves the selection by a line, by a page or to a given game, and then shows that game's options.
 * Both bar helpers read the position from state, so the old bar is taken off before row changes
 * and the new one drawn after. When top changes, drawlist repaints the lines and just the new bar
 * has to follow.
 */
#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "screen/screen.h"

namespace {

void baroff(const browserstate& state) { drawbar(state.row, lineattribute(state.selection())); }
void baron(const browserstate& state) { drawbar(state.row, barattribute(state.selection())); }

}  // namespace

void moveup(browserstate& state) {
    if (gamedb.count <= 0) return;
    if (state.row > firstlistrow) {
        baroff(state);
        --state.row;
        baron(state);
    } else if (state.top > 0) {
        --state.top;
        drawlist(state.top);
        baron(state);
    }
    showoptions(state.selection());
}

void movedown(browserstate& state) {
    if (gamedb.count <= 0) return;
    // The bar moves down while it is above the last list row and a game follows; on the last row
    // the list scrolls instead.
    if (state.row <= firstlistrow + listlines - 2 && state.selection() < gamedb.count - 1) {
        baroff(state);
        ++state.row;
        baron(state);
    } else if (state.top + listlines < gamedb.count) {
        ++state.top;
        drawlist(state.top);
        baron(state);
    }
    showoptions(state.selection());
}

void pageup(browserstate& state) {
    if (gamedb.count <= 0) return;
    if (state.top > 0) {
        // The row stays, so the bar keeps its place on the screen. A top smaller than listlines
        // becomes 0 rather than negative.
        state.top = state.top <= listlines - 1 ? 0 : state.top - listlines;
        drawlist(state.top);
        baron(state);
    } else {
        baroff(state);
        state.row = firstlistrow;
        baron(state);
    }
    showoptions(state.selection());
}

void pagedown(browserstate& state) {
    // jumptogame takes the new top as the wanted game, so the selection lands a page below the old
    // top, not below the bar. It also limits the index and handles an empty table.
    state.top += listlines;
    jumptogame(state.top, state.row);
}

void moveselection(browserstate& state, int index) {
    if (index < state.top || index >= state.top + listlines) {
        selectgame(state.top, state.row, index);
        return;
    }
    baroff(state);
    state.row = static_cast<std::uint8_t>(index - state.top + firstlistrow);
    baron(state);
    showoptions(index);
}
