// Where the selection stands after the list was made again.
#include <algorithm>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "db/views.h"

void keepselection(browserstate& state, int game) {
    int n = shownlist.size();
    if (n <= 0) {
        state.top = 0;
        state.row = firstlistrow;
        return redraw(state);
    }
    int position = shownlist.positionof(game);
    // A game the list does not show leaves the bar at its old position, held within the list:
    // position 9 of a list cut to 9 games becomes 8.
    if (position < 0) position = std::clamp(state.position(), 0, n - 1);
    // The list scrolls only when the position lies outside the window.
    if (position < state.top || position >= state.top + listlines) state.top = std::min(position, lasttop());
    state.row = static_cast<std::uint8_t>(position - state.top + firstlistrow);
    redraw(state);
}

int lasttop() { return shownlist.size() > listlines ? shownlist.size() - listlines : 0; }

void relist(browserstate& state, int game) {
    // Must come first: the size and positions read next depend on it.
    shownlist.databasechanged();
    keepselection(state, game);
}
