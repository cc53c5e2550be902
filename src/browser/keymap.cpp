#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "autoadd/autoadd.h"
#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/favourites.h"
#include "browser/globalset.h"
#include "browser/help.h"
#include "browser/optioneditor.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "db/romchecks.h"
#include "db/settings.h"
#include "db/views.h"
#include "edit/edit.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "launch/romcheck.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"
#include "view/view.h"

namespace {

// The screen's colours are those of the scheme the settings hold.
void usechosenscheme() { setcolourscheme(gamedb.feoptions.colourscheme); }

// What a key does to the type-ahead search.
enum class prefix { cleared, kept, own };

struct keyaction {
    platform::keypress key;
    void (*run)(browserstate&);
    // cleared empties the search text before run is called, kept leaves it, and own leaves the
    // decision to the operation.
    prefix search;
};

// Operations that draw over the main screen and leave it as it was. They
// take the selected game, so an empty table (whose first entry may still
// hold a deleted game) gives them nothing to do.
template <void (*operation)(int)>
void overscreen(browserstate& state) {
    if (state.selection() < 0) return;
    pushscreen();
    operation(state.selection());
    popscreen();
}

void help(browserstate&) {
    pushscreen();
    showhelp();
    popscreen();
}

void mameoptions(browserstate&) {
    pushscreen();
    editmameoptions();
    saveini();
    popscreen();
}

// Dialogs that report by a non-zero result that the database changed.
template <int (*dialog)(int)>
void changeandredraw(browserstate& state) {
    if (dialog(state.selection()) == 0) return redraw(state);
    saveini();
    relist(state, state.selection());
}

void runselected(browserstate& state) {
    int game = state.selection();
    if (game < 0 || !gameavailable(game)) return;  // the search goes on
    playgame(state, game);
}

void addgames(browserstate& state) {
    if (refusedwhilelooking()) return redraw(state);
    std::string selected = state.selection() >= 0 ? gamedb.records[state.selection()].name : "";
    std::string settings = sidesettings.text();
    std::optional<walkcounts> counts = autoadd();
    if (counts) saveini();
    if (sidesettings.text() != settings) savesidefile();
    // The whole list keeps the selection at its position; a narrowed one
    // keeps the game selected where it still shows it.
    bool whole = shownlist.view().whole() && shownlist.findtext().empty();
    relist(state, whole ? -1 : gamenamed(selected));
    if (!counts) return;
    // Told once the games are saved, over the list that holds them.
    showaddsummary(*counts);
    redraw(state);
}

void frontendoptions(browserstate& state) {
    bool wasoff = gamedb.feoptions.rescanmode == 0;
    std::string settings = sidesettings.text();
    editfeoptions();
    usechosenscheme();
    saveini();
    if (sidesettings.text() != settings) savesidefile();
    if (wasoff != (gamedb.feoptions.rescanmode == 0)) checkgame(-1);
    relist(state, state.selection());
}

// A game added stays in the list's narrowing: it is selected where the
// list shows it.
void insertgame(browserstate& state) {
    int added = addgame();
    if (added < 0 || added >= maxgames) return redraw(state);
    saveini();
    relist(state, added);
}

// Every delete is saved, also that of the only game, whose result (0) looks
// like a refusal; the table's length tells them apart.
void removegame(browserstate& state) {
    int before = gamedb.count;
    int next = state.selection() >= 0 ? deletegame(state.selection()) : 0;
    if (gamedb.count == before) return redraw(state);
    saveini();
    relist(state, next != 0 ? next - 1 : -1);
}

void clearselected(browserstate& state) {
    if (state.selection() >= 0 && refusedwhilelooking()) return redraw(state);
    overscreen<clearsettings>(state);
}

void firstpage(browserstate& state) {
    setoptionpage(1);
    showoptions(state.selection());
}

void secondpage(browserstate& state) {
    setoptionpage(2);
    showoptions(state.selection());
}

void leave(browserstate& state) { state.finished = true; }

// The emulator's ROM check of every set; the list shows what it found.
void checkroms(browserstate& state) {
    romcheckend end = checkallroms(state.selection());
    if (end.availability) saveini();
    if (end.changed > 0) savesetfacts();
    relist(state, state.selection());
}

// Where the user left off: the game of that set name on the row it stood
// on, where the list shows it; else the first game.
void selectstartgame(browserstate& state, const leftoff& start) {
    int position = start.game.empty() ? -1 : shownlist.positionof(gamenamed(start.game));
    if (position < 0) return;
    int row = std::clamp(start.row, static_cast<int>(firstlistrow), firstlistrow + listlines - 1);
    state.top = std::clamp(position - (row - firstlistrow), 0, lasttop());
    state.row = static_cast<std::uint8_t>(position - state.top + firstlistrow);
}

using platform::keypress;
using platform::scan;
namespace key = platform::key;

const keyaction keyactions[] = {
    {keypress::character(key::enter), runselected, prefix::own},
    {keypress::character(key::ctrlenter), runrandomgame, prefix::cleared},
    {keypress::character(key::tab), changeandredraw<editoptions>, prefix::cleared},
    {keypress::character(key::escape), leave, prefix::cleared},
    {scan::f1, help, prefix::cleared},
    {scan::f2, addgames, prefix::cleared},
    {scan::f3, changeandredraw<globalset>, prefix::cleared},
    {scan::f4, clearselected, prefix::cleared},
    {scan::f5, overscreen<showgameinfo>, prefix::cleared},
    {scan::f6, overscreen<showpicture>, prefix::cleared},
    {scan::f7, frontendoptions, prefix::cleared},
    {scan::f8, mameoptions, prefix::cleared},
    {scan::f9, overscreen<showcmdline>, prefix::cleared},
    {scan::f10, savewithnotice, prefix::cleared},
    {scan::home, changeandredraw<savedefaults>, prefix::cleared},
    {scan::up, moveup, prefix::cleared},
    {scan::pgup, pageup, prefix::cleared},
    {scan::left, firstpage, prefix::kept},
    {scan::right, secondpage, prefix::kept},
    {scan::end, editselected, prefix::cleared},
    {scan::down, movedown, prefix::cleared},
    {scan::pgdn, pagedown, prefix::cleared},
    {scan::insert, insertgame, prefix::cleared},
    {scan::del, removegame, prefix::cleared},
    {scan::ctrlhome, firstgame, prefix::cleared},
    {scan::ctrlend, lastgame, prefix::cleared},
    // The Linux console sends Home and End alike with or without Ctrl.
    {keypress::character(key::ctrla), firstgame, prefix::cleared},
    {keypress::character(key::ctrle), lastgame, prefix::cleared},
    {keypress::character('/'), findgames, prefix::cleared},
    {keypress::character('\\'), chooseview, prefix::cleared},
    {keypress::character('+'), unfoldclones, prefix::cleared},
    {keypress::character('-'), foldclones, prefix::cleared},
    {keypress::character('*'), togglefavourite, prefix::cleared},
    {keypress::character(key::ctrlr), checkroms, prefix::cleared},
};

const keyaction* findkey(keypress pressed) {
    for (const keyaction& action : keyactions)
        if (action.key == pressed) return &action;
    return nullptr;
}

bool searchkey(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

}  // namespace

void playgame(browserstate& state, int game) {
    if (refusedwhilelooking()) return redraw(state);
    int checks = romcheckchanges();
    if (rungame(game)) saveini();
    if (romcheckchanges() != checks) savesetfacts();  // a failed run checked its set's ROMs
    textmode();
    hidecursor();
    state.clearprefix();
    relist(state, game);  // the run may have changed what is available
}

void dispatch(browserstate& state, platform::keypress pressed) {
    if (!pressed.extended) pressed.code = static_cast<unsigned char>(std::toupper(pressed.code));
    if (!pressed.extended && searchkey(pressed.code)) {
        searchlist(state, pressed.code);
        return;
    }
    const keyaction* action = findkey(pressed);
    if (!action || action->search == prefix::cleared) state.clearprefix();
    if (action) action->run(state);
}

void redraw(browserstate& state) {
    drawmainscreen();
    drawlist(state.top);
    if (state.selection() < 0) {
        drawbar(state.row, schemeattr(3));
        return;
    }
    drawbar(state.row, barattribute(state.selection()));
    showoptions(state.selection());
}

leftoff browse(const leftoff& start) {
    browserstate state;
    usechosenscheme();
    shownlist.setview(keptview());
    textmode();
    hidecursor();
    selectstartgame(state, start);
    redraw(state);
    while (!state.finished) {
        drawstatus(state);
        dispatch(state, platform::getkey());
    }
    if (state.selection() < 0) return {};
    return {fieldtext(gamedb.records[state.selection()].name), state.row};
}
