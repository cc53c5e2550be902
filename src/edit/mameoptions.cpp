/*
 * Runs a dialog of three ON/OFF switches that are changed directly in gamedb.feoptions, with no
 * copy held back until the end. Each pass draws the switches from the stored values, then passes
 * choicekey the current item and setswitch as the way to store a change; a negative item ends the
 * loop.
 */
#include "db/gamedb.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "screen/screen.h"

namespace {

constexpr std::uint8_t oncolumn = 42, offcolumn = 48;
constexpr int items = 3;
constexpr std::uint8_t itemrows[items] = {10, 12, 13};

bool logging(unsigned char logdebug) { return logdebug == 'y' || logdebug == 'b'; }
bool debugging(unsigned char logdebug) { return logdebug == 'd' || logdebug == 'b'; }

// logdebug holds both switches: 'n' neither, 'y' logging, 'd' debugging, 'b' both.
unsigned char combine(bool log, bool debug) { return log ? (debug ? 'b' : 'y') : (debug ? 'd' : 'n'); }

int state(int item) {
    const feoptions& fe = gamedb.feoptions;
    switch (item) {
    case 0: return fe.cheats;
    case 1: return logging(fe.logdebug) ? 1 : 0;
    default: return debugging(fe.logdebug) ? 1 : 0;
    }
}

void setswitch(int item, bool on) {
    feoptions& fe = gamedb.feoptions;
    switch (item) {
    case 0: fe.cheats = on ? 1 : 0; break;
    // Logging and debugging share one letter, so the other switch is read out and put back: from
    // 'd', logging on gives 'b', and off again 'd'.
    case 1: fe.logdebug = combine(on, debugging(fe.logdebug)); break;
    default: fe.logdebug = combine(logging(fe.logdebug), on); break;
    }
}

void drawdialog(u8 colour) {
    drawbox(24, 6, 32, colour,
            {topframe(), centred("MAME OPTIONS"), boxseparator(), blankline(),
             leftaligned("Cheats     :    ON    OFF", 1), blankline(),
             leftaligned("Logging    :    ON    OFF", 1), leftaligned("Debugging  :    ON    OFF", 1),
             blankline(), centred("LEFT/RIGHT TO CHANGE"), centred("ESCAPE TO FINISH"), bottomframe()});
}

}  // namespace

void editmameoptions() {
    u8 box = schemeattr(1), lit = schemeattr(4), marker = markercolour();
    drawdialog(box);
    int item = 0;
    while (item >= 0) {
        // Redrawing all three first removes the marker colour from the item just left.
        for (int i = 0; i < items; ++i) markonoff(state(i), itemrows[i], lit, box, oncolumn, offcolumn);
        markonoff(state(item), itemrows[item], marker, box, oncolumn, offcolumn);
        item = choicekey(item, items - 1, setswitch);
    }
}
