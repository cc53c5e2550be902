/*
 * Moves the selection bar through the shown list. The selection is the window's top plus the bar's
 * row: a move inside the window repaints the old and new bar lines, while a scroll redraws the
 * list and then the bar.
 */
#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/optionpages.h"
#include "db/views.h"
#include "screen/screen.h"

namespace {

void baroff(const browserstate& state) { drawbar(state.row, lineattribute(state.selection())); }
void baron(const browserstate& state) { drawbar(state.row, barattribute(state.selection())); }

}  // namespace

void moveup(browserstate& state) {
    if (shownlist.size() <= 0) return;
    if (state.row > firstlistrow) {
        // Must precede the row change, since it repaints the line the state still selects.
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
    if (shownlist.size() <= 0) return;
    // The limit is the next to last row, from which one more step still fits.
    if (state.row <= firstlistrow + listlines - 2 && state.position() < shownlist.size() - 1) {
        baroff(state);
        ++state.row;
        baron(state);
    } else if (state.top + listlines < shownlist.size()) {
        ++state.top;
        drawlist(state.top);
        baron(state);
    }
    showoptions(state.selection());
}

void pageup(browserstate& state) {
    if (shownlist.size() <= 0) return;
    if (state.top > 0) {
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
    // jumptogame takes top as the wanted position: with 50 games and, say, 20 lines, top 20 asks
    // for 40 and ends as top 30 with the bar ten rows down.
    state.top += listlines;
    jumptogame(state.top, state.row);
}

void moveselection(browserstate& state, int position) {
    if (position < state.top || position >= state.top + listlines) {
        // selectgame draws nothing for a position inside the window, so that case is handled
        // below.
        selectgame(state.top, state.row, position);
        return;
    }
    baroff(state);
    state.row = static_cast<std::uint8_t>(position - state.top + firstlistrow);
    baron(state);
    showoptions(state.selection());
}

void firstgame(browserstate& state) {
    if (shownlist.size() <= 0) return;
    moveselection(state, 0);
}

void lastgame(browserstate& state) {
    if (shownlist.size() <= 0) return;
    // jumptogame pulls this back to lasttop() and sets the row to match.
    state.top = shownlist.size() - 1;
    jumptogame(state.top, state.row);
}
