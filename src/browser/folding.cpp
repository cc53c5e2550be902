// The folded view's clones: "+" shows a parent's clones under it, "-"
// folds them again (from a clone too, which selects its parent).
#include "browser/browser.h"
#include "browser/browserstate.h"
#include "db/views.h"

void unfoldclones(browserstate& state) {
    if (shownlist.view().clones != clonechoice::folded || state.selection() < 0) return;
    const listline& line = shownlist[state.position()];
    if (line.clones == 0 || line.unfolded) return;
    int game = line.game;
    shownlist.unfold(game);
    keepselection(state, game);
}

void foldclones(browserstate& state) {
    if (shownlist.view().clones != clonechoice::folded || state.selection() < 0) return;
    int parent = shownlist.game(shownlist.parentline(state.position()));
    if (!shownlist[shownlist.parentline(state.position())].unfolded) return;
    shownlist.fold(parent);
    keepselection(state, parent);
}
