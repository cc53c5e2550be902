#include <cstring>
#include <string>
#include <string_view>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/favourites.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "launch/fieldtext.h"
#include "screen/screen.h"
#include "version.h"

namespace {

constexpr int listwidth = 38;

constexpr unsigned char topleft = 0xDA, horizontal = 0xC4, topright = 0xBF, vertical = 0xB3;
constexpr unsigned char teeleft = 0xC3, teeright = 0xB4, bottomleft = 0xC0, bottomright = 0xD9;

const char* const titlebar = "KIRALO v" KIRALO_VERSION " - an arcade emulator front-end";
const char* const keyline =
    " RETURN - Run Game  ESC - Exit   INS - Add  TAB - Edit  DEL - Delete  F1 - Help ";

// A 40-cell frame line: the corner, 38 times the middle, the corner.
std::string frameline(unsigned char left, unsigned char middle, unsigned char right) {
    std::string line(40, static_cast<char>(middle));
    line.front() = static_cast<char>(left);
    line.back() = static_cast<char>(right);
    return line;
}

// The text padded with blanks to 80 cells, centred; a longer text ends in
// "..." at the 80th cell.
std::string centred80(std::string_view text) {
    std::string line(80, ' ');
    if (text.size() > line.size()) {
        line.replace(0, line.size() - 3, text.substr(0, line.size() - 3));
        line.replace(line.size() - 3, 3, "...");
        return line;
    }
    line.replace((line.size() - text.size()) / 2, text.size(), text);
    return line;
}

void drawframes() {
    u8 frame = schemeattr(2);
    std::string top = frameline(topleft, horizontal, topright);
    std::string bottom = frameline(bottomleft, horizontal, bottomright);
    puttext(0, 1, top, frame);
    puttext(40, 1, top, frame);
    for (u8 row = 2; row <= 22; ++row) {
        putcell(0, row, vertical, frame);
        putcell(39, row, vertical, frame);
        putcell(40, row, vertical, frame);
        putcell(79, row, vertical, frame);
    }
    puttext(40, 2, frameline(vertical, ' ', vertical), frame);
    puttext(40, 3, frameline(teeleft, horizontal, teeright), frame);
    puttext(0, 23, bottom, frame);
    puttext(40, 23, bottom, frame);
}

}  // namespace

bool gameavailable(int index) { return optionsof(index)[availslot] == 'y'; }

std::uint8_t lineattribute(int index) { return schemeattr(gameavailable(index) ? 3 : 10); }
std::uint8_t barattribute(int index) { return schemeattr(gameavailable(index) ? 4 : 11); }

void drawmainscreen() {
    clearscreen(schemeattr(3));
    puttext(0, 0, centred80(titlebar), schemeattr(1));
    puttext(0, 24, keyline, schemeattr(1));
    drawframes();
    drawoptionpage(optionpage);
}

void drawtitlebar(int index) {
    std::string title;
    if (index >= 0 && index < gamedb.count) title = fieldtext(gamedb.records[index].title);
    puttext(0, 0, centred80(title.size() > listwidth ? std::string_view(title) : titlebar), schemeattr(1));
}

void drawlist(int top) {
    clearlistarea(schemeattr(2));
    for (int k = 0; k < listlines; ++k) {
        int i = top + k;
        if (i < 0 || i >= gamedb.count) continue;
        std::string title = fieldtext(gamedb.records[i].title);
        // A title too long for the list (from a hand-edited file) is cut.
        if (title.size() > listwidth) title.resize(listwidth);
        centrelist(static_cast<u8>(firstlistrow + k), title.data(), static_cast<u8>(title.size()),
                   lineattribute(i));
        drawfavouritemarker(static_cast<u8>(firstlistrow + k), i);
    }
}

void jumptogame(int& top, std::uint8_t& row) {
    int n = gamedb.count;
    if (n <= 0) {
        top = 0;
        row = firstlistrow;
        drawlist(0);
        drawbar(row, schemeattr(3));
        return;
    }
    int wanted = top < 0 ? 0 : top;
    if (wanted >= n) wanted = n - 1;
    if (wanted + listlines <= n)
        top = wanted;
    else
        top = n < listlines ? 0 : n - listlines;
    row = static_cast<std::uint8_t>(wanted - top + firstlistrow);
    drawlist(top);
    drawbar(row, barattribute(wanted));
    showoptions(wanted);
}

void selectgame(int& top, std::uint8_t& row, int index) {
    if (index >= top && index < top + listlines) {
        row = static_cast<std::uint8_t>(index - top + firstlistrow);
    } else if (index < top) {
        top = index;
        row = firstlistrow;
        drawlist(top);
        drawbar(row, barattribute(index));
        showoptions(index);
    } else {
        top = index;
        jumptogame(top, row);
    }
}
