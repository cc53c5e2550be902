// The main loop's own state and the steps its keys are made of.
#pragma once
#include <cstdint>
#include <string>

#include "platform/terminal/keys.h"

constexpr int listlines = 21;     // lines of the game list
constexpr int firstlistrow = 2;   // screen row of the first list line
constexpr int prefixlength = 255; // characters of the type-ahead search, a whole title

// Positions count the lines of the list shown (shownlist, db/views.h),
// which is the game table itself unless a view or the find line narrows it.
struct browserstate {
    int top = 0;              // position of the first list line
    std::uint8_t row = firstlistrow;  // screen row of the bar
    char searchprefix[prefixlength + 1] = {};
    bool finished = false;    // Escape was pressed

    int position() const { return top + row - firstlistrow; }
    // The selected game's index in the game table; -1 when no game is shown.
    int selection() const;
    void clearprefix() { searchprefix[0] = 0; }
};

// Each turn's drawing: the title bar, the bottom frame with the find line's
// words and the counter.
void drawstatus(const browserstate& state);
// The find line's words on the bottom frame, left of the counter's first column.
void drawfindwords(int counterstart);
// "/": the find line at the bottom of the list box.
void findgames(browserstate& state);
// The list narrowed to the words, the selected game kept where it is still shown.
void narrowto(browserstate& state, const std::string& words);
// After the list was made again: the selection on the game where it is
// still shown, else on the line at the same position within the list;
// then the full redraw.
void keepselection(browserstate& state, int game);
// The database changed: the list made again, the selection on the game.
void relist(browserstate& state, int game);
// The position on the first list line when the list's last page is shown.
int lasttop();
// "\": the views dialog; "+" and "-": a parent's clones shown and folded.
void chooseview(browserstate& state);
void unfoldclones(browserstate& state);
void foldclones(browserstate& state);
// Ctrl+Home and Ctrl+End: the first and the last game shown.
void firstgame(browserstate& state);
void lastgame(browserstate& state);

// Is game index (a game of the table) available to run?
bool gameavailable(int index);

// The full redraw of the main screen at the current position.
void redraw(browserstate& state);
// Hands one key to its operation.
void dispatch(browserstate& state, platform::keypress pressed);

// Moving through the list.
void moveup(browserstate& state);
void movedown(browserstate& state);
void pageup(browserstate& state);
void pagedown(browserstate& state);
// Makes the line at position the selection after the list was drawn from top.
void moveselection(browserstate& state, int position);

// The type-ahead search with one more character (upper case).
void searchlist(browserstate& state, unsigned char character);
// Runs a random available game and selects it; nothing when none is available.
void runrandomgame(browserstate& state);
// Runs the game, unless this KIRALO only looks, and saves what the run
// changed; then the list made again with the selection on the game.
void playgame(browserstate& state, int game);

// Writes the database to kiralo.ini; when it cannot, says so on a screen of
// its own and waits for a key. True when it was written; every caller
// redraws its screen afterwards.
bool saveini();
// Writes kiralo.cfg; a failure is told on the screen and the old file stays.
bool savesidefile();
// Writes kiralo.sets when the facts of the sets (a ROM check's results
// among them) differ from it; a failure is told and the old file stays.
bool savesetfacts();
// F10: the notice, the rescan unless it is EXTRA, the save, the redraw.
void savewithnotice(browserstate& state);
// While another KIRALO uses the folder this one only looks: what would
// change the folder's files (a run, clearing a game's files, auto-add) says
// so on a screen of its own, waits for a key and gives true.
bool refusedwhilelooking();
// End: edits the selected game and carries its stored files to a new name.
void editselected(browserstate& state);
