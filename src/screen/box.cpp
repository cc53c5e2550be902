/*
 * Builds each box row as one string of code page 437 characters, side bars included, and hands it
 * to puttext, which stores the cells and shows them. A box is its rows drawn one below the other.
 */
#include "screen/box.h"

#include <string>

#include "screen/screen.h"

namespace {

struct framechars {
    unsigned char left, fill, right;
};

framechars charsfor(boxline::kind form) {
    switch (form) {
    case boxline::kind::top: return {0xDA, 0xC4, 0xBF};
    case boxline::kind::separator: return {0xC3, 0xC4, 0xB4};
    case boxline::kind::bottom: return {0xC0, 0xC4, 0xD9};
    case boxline::kind::text: break;
    }
    return {0xB3, ' ', 0xB3};
}

// The inner cells of a text row: the words placed, blanks around them.
std::string innercells(const boxline& line, int inner) {
    std::string cells(static_cast<std::size_t>(inner), ' ');
    int length = static_cast<int>(line.words.size());
    // An indent of 0 or more ignores shift. Centring 5 letters in 10 cells gives (10 - 5) / 2 = 2
    // blanks before them, plus shift.
    int before = line.indent >= 0 ? line.indent : (inner - length) / 2 + line.shift;
    // Words too long to centre start at the left bar, and the loop cuts off their end.
    if (before < 0) before = 0;
    for (int i = 0; i < length && before + i < inner; ++i)
        cells[static_cast<std::size_t>(before + i)] = line.words[static_cast<std::size_t>(i)];
    return cells;
}

}  // namespace

void drawboxline(u8 column, u8 row, int width, const boxline& line, u8 attribute) {
    // A narrower box would make inner negative, which the casts to size_t would turn into a huge
    // length.
    if (width < 2) return;
    int inner = width - 2;
    framechars frame = charsfor(line.form);
    std::string cells;
    cells += static_cast<char>(frame.left);
    if (line.form == boxline::kind::text)
        cells += innercells(line, inner);
    else
        cells.append(static_cast<std::size_t>(inner), static_cast<char>(frame.fill));
    cells += static_cast<char>(frame.right);
    puttext(column, row, cells, attribute);
}

void drawbox(u8 column, u8 row, int width, u8 attribute, std::initializer_list<boxline> lines) {
    for (const boxline& line : lines) drawboxline(column, row++, width, line, attribute);
}
