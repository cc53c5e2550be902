/*
 * Draws the key summary as a framed box and steps through its pages, one key press each. Frame,
 * heading and separator are drawn once; each page then replaces the rows below the separator and
 * gets the same footer. The texts are tables of screen rows that one loop draws. The cells drawn
 * over are not restored here, so the caller saves and restores the screen around the call.
 */
#include "browser/help.h"

#include <span>

#include "platform/terminal/keyboard.h"
#include "screen/box.h"
#include "screen/screen.h"
#include "version.h"

namespace {

constexpr u8 boxcolumn = 20;
constexpr int boxwidth = 40;
constexpr u8 textcolumn = 27;

struct helpline {
    u8 row;
    const char* text;
    bool centred;
};

const helpline heading[] = {
    {1, "KIRALO version " KIRALO_VERSION, true},
    {2, "A front-end for the MAME emulator", true},
    {3, "by the KIRALO developers", true},
};

// Page rows must stay within 5 to 17: clearing between pages starts at row 5, and the footer,
// drawn after the page, takes over from row 18.
const helpline firstpage[] = {
    {6, "INSERT - Add a game", false},
    {7, "DELETE - Delete a game", false},
    {8, "END    - Edit a game", false},
    {9, "HOME   - Set default values", false},
    {10, "TAB    - Edit game options", false},
    {12, "RETURN - Run current game", false},
    {13, "CTL/RET- Run a random game", false},
    {15, "ESCAPE - Exit KIRALO", false},
    {16, "*      - Mark/unmark a favourite", false},
};

const helpline secondpage[] = {
    {6, "F1     - Help Screen", false},
    {7, "F2     - Auto-add games", false},
    {8, "F3     - Global Set", false},
    {9, "F4     - Clear Hi/Config", false},
    {10, "F5     - Display README", false},
    {11, "F6     - Display PCX", false},
    {12, "       LEFT/RIGHT: more pictures", false},
    {13, "F7     - KIRALO Options", false},
    {14, "F8     - MAME Options", false},
    {15, "F9     - View Command Line", false},
    {16, "F10    - Update INI File", false},
};

// The keys that find a game among many.
const helpline thirdpage[] = {
    {6, "/      - Find games by words in", false},
    {7, "       title, set name or maker;", false},
    {8, "       RETURN keeps, ESC clears", false},
    {9, "\\      - Views: which games show", false},
    {10, "       and in what order", false},
    {12, "+      - Show a parent's clones", false},
    {13, "-      - Fold the clones again", false},
    {14, "CTL/HOM- First game shown", false},
    {15, "CTL/END- Last game shown", false},
    {16, "       (or CTL/A, CTL/E)", false},
    {17, "CTL/R  - ROM check, bad: magenta", false},
};

const helpline footer[] = {
    {18, "Arrow keys and PAGE UP/DOWN", true},
    {19, "to move cursor/selection bar,", true},
    {20, "LEFT/RIGHT to flip option pages.", true},
    {22, "PRESS ANY KEY", true},
};

// In the order they are shown, each waiting for a key.
const std::span<const helpline> pages[] = {firstpage, secondpage, thirdpage};

void drawlines(std::span<const helpline> lines) {
    u8 attribute = schemeattr(5);
    for (const helpline& line : lines) {
        // The indent counts from inside the frame: 27 - 20 - 1 = 6 blanks after the frame's own
        // cell.
        boxline text = line.centred ? centred(line.text) : leftaligned(line.text, textcolumn - boxcolumn - 1);
        drawboxline(boxcolumn, line.row, boxwidth, text, attribute);
    }
}

void clearinside(u8 first, u8 last) {
    for (u8 row = first; row <= last; ++row)
        drawboxline(boxcolumn, row, boxwidth, blankline(), schemeattr(5));
}

}  // namespace

void showhelp() {
    u8 attribute = schemeattr(5);
    // The box stands whole in 24 rows: its last inside row is always empty.
    setsparerow(23);
    drawboxline(boxcolumn, 0, boxwidth, topframe(), attribute);
    clearinside(1, 23);
    // Drawn after the clearing, which would blank row 4 again.
    drawboxline(boxcolumn, 4, boxwidth, boxseparator(), attribute);
    drawboxline(boxcolumn, 24, boxwidth, bottomframe(), attribute);
    drawlines(heading);
    for (std::span<const helpline> page : pages) {
        // Pages fill different rows: without this the F6 line in row 11 of the second page would
        // stay visible on the third, which has no line there.
        clearinside(5, 23);
        drawlines(page);
        drawlines(footer);
        // Which key it was is not looked at, so Escape too just turns the page.
        platform::waitkey();
    }
}
