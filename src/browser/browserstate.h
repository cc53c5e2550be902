// The main loop's own state and the steps its keys are made of.
#pragma once
#include <cstdint>

#include "platform/terminal/keys.h"

constexpr int listlines = 21;     // lines of the game list
constexpr int firstlistrow = 2;   // screen row of the first list line
constexpr int prefixlength = 255; // characters of the type-ahead search, a whole title

struct browserstate {
    int top = 0;              // game on the first list line
    std::uint8_t row = firstlistrow;  // screen row of the bar
    char searchprefix[prefixlength + 1] = {};
    bool finished = false;    // Escape was pressed

    int selection() const { return top + row - firstlistrow; }
    void clearprefix() { searchprefix[0] = 0; }
};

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
// Makes game index the selection after the list was drawn from top.
void moveselection(browserstate& state, int index);

// The type-ahead search with one more character (upper case).
void searchlist(browserstate& state, unsigned char character);
// Runs a random available game and selects it; nothing when none is available.
void runrandomgame(browserstate& state);

// Writes the database to kiralo.ini; when it cannot, says so on a screen of
// its own and waits for a key. True when it was written; every caller
// redraws its screen afterwards.
bool saveini();
// Writes kiralo.cfg; a failure is told on the screen and the old file stays.
bool savesidefile();
// F10: the notice, the rescan unless it is EXTRA, the save, the redraw.
void savewithnotice(browserstate& state);
// While another KIRALO uses the folder this one only looks: what would
// change the folder's files (a run, clearing a game's files, auto-add) says
// so on a screen of its own, waits for a key and gives true.
bool refusedwhilelooking();
// End: edits the selected game and carries its stored files to a new name.
void editselected(browserstate& state);
