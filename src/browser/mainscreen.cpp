#include <algorithm>
#include <utility>
#include <string>
#include <string_view>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "browser/favourites.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "db/romchecks.h"
#include "db/setfacts.h"
#include "db/views.h"
#include "launch/fieldtext.h"
#include "screen/screen.h"
#include "view/gamefacts.h"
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
    // An odd remainder goes to the right: the 43-character titlebar leaves 37 blanks, 18 before it
    // and 19 after.
    line.replace((line.size() - text.size()) / 2, text.size(), text);
    return line;
}

std::string bottomframe() { return frameline(bottomleft, horizontal, bottomright); }

void drawframes() {
    u8 frame = schemeattr(2);
    std::string top = frameline(topleft, horizontal, topright);
    std::string bottom = bottomframe();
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

// What the title bar says of the selected game's set: "1980, Namco, working".
std::string factsline(int game) {
    const setfacts* facts = std::as_const(setfactsdb).find(fieldtext(gamedb.records[game].name));
    if (!facts) return "";
    std::string line;
    auto add = [&line](std::string_view part) {
        if (part.empty()) return;
        if (!line.empty()) line += ", ";
        line += part;
    };
    add(facts->year);
    add(facts->manufacturer);
    const char* status = statusword(facts->driver);
    add(status ? status : "");
    return line;
}

std::string shownline() {
    return std::to_string(shownlist.foundcount()) + " of " + std::to_string(gamedb.count) + " games shown";
}

}  // namespace

// The index is not checked here, so callers pass one that lies inside the table.
bool gameavailable(int index) { return optionsof(index)[availslot] == 'y'; }

// A set the emulator found bad has colours of its own, before availability.
std::uint8_t lineattribute(int index) {
    return schemeattr(checkedstate(index) == romstate::bad ? 12 : gameavailable(index) ? 3 : 10);
}
std::uint8_t barattribute(int index) {
    return schemeattr(checkedstate(index) == romstate::bad ? 13 : gameavailable(index) ? 4 : 11);
}

void drawmainscreen() {
    clearscreen(schemeattr(3));
    puttext(0, 0, centred80(titlebar), schemeattr(1));
    puttext(0, 24, keyline, schemeattr(1));
    drawframes();
    drawoptionpage(optionpage);
}

namespace {

// The title bar for the selected game: its whole title when the list line
// cuts it, else the program's name; with its facts and the count of a
// narrowed list after it.
void drawtitlebar(int index) {
    std::string title;
    if (index >= 0 && index < gamedb.count) title = fieldtext(gamedb.records[index].title);
    std::string lead = title.size() > listwidth ? title : std::string(titlebar);
    std::string facts = index >= 0 && index < gamedb.count ? factsline(index) : "";
    std::string narrowed = shownlist.narrowed() ? shownline() : "";
    if (facts.empty() && narrowed.empty()) {
        puttext(0, 0, centred80(lead), schemeattr(1));
        return;
    }
    // The program's name gives way to what is known of the game and the list.
    if (lead == titlebar) lead = "KIRALO v" KIRALO_VERSION;
    std::string line = lead;
    for (const std::string& part : {narrowed, facts})
        if (!part.empty()) line += " - " + part;
    puttext(0, 0, centred80(line), schemeattr(1));
}

constexpr unsigned char clonemark = 0xFA;  // the middle dot before a clone under its parent

// A line's text: a folded view's parent with its clones' count (+ when
// they are hidden, - when shown), a clone under its parent marked; every
// text cut to the list's width.
std::string linetext(const listline& line) {
    std::string title = fieldtext(gamedb.records[line.game].title);
    std::string after, before;
    if (line.clones > 0) after = (line.unfolded ? " -" : " +") + std::to_string(line.clones);
    if (line.clone) before = {static_cast<char>(clonemark), ' '};
    std::size_t room = listwidth - after.size() - before.size();
    // A title too long for the list (from a hand-edited file) is cut.
    if (title.size() > room) title.resize(room);
    return before + title + after;
}

void drawhint(std::string_view first, std::string_view second) {
    u8 attribute = schemeattr(2);
    centrelist(11, first.data(), static_cast<u8>(first.size()), attribute);
    centrelist(12, second.data(), static_cast<u8>(second.size()), attribute);
}

}  // namespace

void drawlist(int top) {
    clearlistarea(schemeattr(2));
    if (shownlist.size() == 0) {
        if (gamedb.count <= 0)
            drawhint("The list is empty:", "F2 adds the emulator's games.");
        else
            drawhint("No game is shown:", "/ changes the words, \\ the view.");
        return;
    }
    for (int k = 0; k < listlines; ++k) {
        int position = top + k;
        if (position < 0 || position >= shownlist.size()) continue;
        const listline& line = shownlist[position];
        if (line.game >= gamedb.count) continue;
        std::string text = linetext(line);
        centrelist(static_cast<u8>(firstlistrow + k), text.data(), static_cast<u8>(text.size()),
                   lineattribute(line.game));
        drawfavouritemarker(static_cast<u8>(firstlistrow + k), line.game, text);
    }
}

void drawstatus(const browserstate& state) {
    if (shownlist.size() == 0) drawbar(state.row, schemeattr(3));
    drawtitlebar(state.selection());
    puttext(0, 23, bottomframe(), schemeattr(2));
    int counterstart = drawcounter(state.position() + 1, shownlist.size(), schemeattr(3),
                                   shownlist.narrowed() ? gamedb.count : -1);
    drawfindwords(counterstart);
}

int browserstate::selection() const {
    int at = position();
    return at >= 0 && at < shownlist.size() ? shownlist.game(at) : -1;
}

void jumptogame(int& top, std::uint8_t& row) {
    int n = shownlist.size();
    if (n <= 0) {
        top = 0;
        row = firstlistrow;
        drawlist(0);
        drawbar(row, schemeattr(3));
        return;
    }
    int wanted = top < 0 ? 0 : top;
    if (wanted >= n) wanted = n - 1;
    top = std::min(wanted, lasttop());
    row = static_cast<std::uint8_t>(wanted - top + firstlistrow);
    drawlist(top);
    drawbar(row, barattribute(shownlist.game(wanted)));
    showoptions(shownlist.game(wanted));
}

void selectgame(int& top, std::uint8_t& row, int position) {
    if (position >= top && position < top + listlines) {
        row = static_cast<std::uint8_t>(position - top + firstlistrow);
    } else if (position < top) {
        top = position;
        row = firstlistrow;
        drawlist(top);
        drawbar(row, barattribute(shownlist.game(position)));
        showoptions(shownlist.game(position));
    } else {
        top = position;
        jumptogame(top, row);
    }
}
