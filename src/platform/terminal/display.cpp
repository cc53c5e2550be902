#include "platform/terminal/display.h"

#include "platform/terminal/colours.h"

namespace platform {

namespace {
// Unchanged cells up to this many are written again rather than jumped
// over: a cursor move costs more bytes.
constexpr int shortgap = 4;
constexpr int cellcount = screencols * screenrows;
}  // namespace

void celldisplay::resize(int newcolumns, int newrows) {
    if (newcolumns == columns && newrows == rows) return;
    columns = newcolumns;
    rows = newrows;
    invalidate();
}

void celldisplay::moveto(std::string& out, int column, int row) {
    int left = (columns - screencols) / 2;
    out += "\x1b[" + std::to_string(terminalrow(row) + 1) + ";" + std::to_string(left + column + 1) + "H";
}

// Brings the cursor to the cell: by writing the few unchanged cells
// between when they are in the attribute in effect, else by a move.
void celldisplay::skipto(std::string& out, const unsigned char* cells, int cell) {
    if (cursor == cell) return;
    int gap = cell - cursor;
    bool samerow = cursor >= 0 && cursor / screencols == cell / screencols;
    if (samerow && gap > 0 && gap <= shortgap) {
        bool sameattribute = true;
        for (int i = cursor; i < cell; ++i) sameattribute = sameattribute && cells[i * 2 + 1] == attribute;
        if (sameattribute) {
            for (int i = cursor; i < cell; ++i) glyphs.append(out, cells[i * 2]);
            cursor = cell;
            return;
        }
    }
    moveto(out, cell % screencols, cell / screencols);
    cursor = cell;
}

// The attribute a cell is sent with: with the display's own blinking the
// blink bit goes, and in the hidden turn the text takes the background.
unsigned char celldisplay::shownattribute(unsigned char a) const {
    if (!softblink || !(a & 0x80)) return a;
    a &= 0x7F;
    return blinkhidden ? static_cast<unsigned char>((a & 0x70) | ((a >> 4) & 0x07)) : a;
}

std::string celldisplay::update(const unsigned char* cells) {
    std::string out;
    if (!fits()) {
        if (!noticeshown) out = notice();
        noticeshown = true;
        valid = false;
        forgetcursor();
        return out;
    }
    bool everything = !valid;
    if (everything) {
        out = "\x1b[0;40m\x1b[2J";  // the surroundings black
        forgetcursor();
    }
    blinkingcells = 0;
    for (int cell = 0; cell < cellcount; ++cell) {
        if (leavesrowout() && cell / screencols == sparerow) continue;
        if (cells[cell * 2 + 1] & 0x80) ++blinkingcells;
        unsigned char c = cells[cell * 2], a = shownattribute(cells[cell * 2 + 1]);
        if (!everything && sent[cell * 2] == c && sent[cell * 2 + 1] == a) continue;
        skipto(out, cells, cell);
        if (a != attribute) {
            out += sgrfor(a, colours);
            attribute = a;
        }
        glyphs.append(out, c);
        sent[cell * 2] = c;
        sent[cell * 2 + 1] = a;
        // After the last column of the terminal the cursor waits to wrap.
        int column = cell % screencols;
        cursor = (column == screencols - 1) ? -1 : cell + 1;
    }
    glyphs.end(out);
    addwindowtitle(out, cells);
    valid = true;
    noticeshown = false;
    return out;
}

}  // namespace platform
