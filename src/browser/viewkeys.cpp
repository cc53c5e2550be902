// The keys of the views: "\" chooses one; in the folded view "+" shows a parent's
// clones under it, "-" folds them again (from a clone too, which selects
// its parent).
#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/viewsdialog.h"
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
    const listline& parent = shownlist[shownlist.parentline(state.position())];
    if (!parent.unfolded) return;
    int game = parent.game;
    shownlist.fold(game);
    keepselection(state, game);
}

void chooseview(browserstate& state) {
    viewsettings view = shownlist.view();
    int game = state.selection();
    bool changed = editview(view);
    if (changed) {
        shownlist.setview(view);
        putview(view);
        savesidefile();
    }
    keepselection(state, game);
}
