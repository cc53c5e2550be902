/*
 * Keeps the text screen as character and attribute pairs in screenbuf and redraws the terminal
 * from it. Drawing functions reach the cells through setcell or setattribute, then call
 * updatescreen; the mark functions change attributes only, over text drawn before. initscreen must
 * run before any drawing, since the cell writers don't test screenbuf for null, and closescreen
 * frees both buffers. The saved screen, the spare row and the chosen scheme are shared by the
 * whole file, with room for one saved screen.
 */
#include "screen/screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/picture/graphics.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/terminal.h"

unsigned char* screenbuf = nullptr;

const u8 colourschemes[3][schemeattributes] = {
    {0x40, 0x20, 0x1E, 0x1F, 0x4E, 0x4E, 0x4F, 0x4F, 0xCE, 0x5E, 0x1C, 0x4C, 0x1D, 0x5F},
    {0x40, 0x1E, 0x0F, 0x03, 0x1B, 0x4E, 0x4F, 0x4F, 0x9B, 0x4F, 0x0C, 0x1C, 0x0D, 0x1D},
    {0x40, 0x4E, 0x02, 0x0A, 0x4F, 0x4E, 0x4F, 0x1F, 0xCF, 0x1E, 0x0C, 0x4C, 0x0D, 0x5F},
};

namespace {

constexpr int cellcount = 2000;
unsigned char* savedscreen = nullptr;
int chosenscheme = 0;
u8 sparerow = 0;
u8 savedsparerow = 0;

// Writes one cell; cells past the end of the screen are dropped.
void setcell(int cell, unsigned char character, u8 attribute) {
    if (cell < 0 || cell >= cellcount) return;
    screenbuf[cell * 2] = character;
    screenbuf[cell * 2 + 1] = attribute;
}

void setattribute(int cell, u8 attribute) {
    if (cell < 0 || cell >= cellcount) return;
    screenbuf[cell * 2 + 1] = attribute;
}

// The column isn't checked against 80: column 80 on row 3 gives cell 320, the first of row 4.
int cellat(int column, int row) { return row * 80 + column; }

// Gives the attribute to count cells from column on row.
void recolour(int column, int row, int count, u8 attribute) {
    for (int i = 0; i < count; ++i) setattribute(cellat(column + i, row), attribute);
}

// Blanks the cells from left to right on the rows top to bottom and shows
// the buffer.
void blankarea(int left, int top, int right, int bottom, u8 attribute) {
    // Both ends are included, so 0 to 79 blanks whole rows; the display is updated once, after the
    // last cell.
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) setcell(cellat(column, row), ' ', attribute);
    updatescreen();
}

// The count of a C++ string for the primitives that take one.
u8 cappedlength(std::string_view text) { return text.size() > 255 ? 255 : static_cast<u8>(text.size()); }

}  // namespace

void setcolourscheme(int scheme) { chosenscheme = scheme >= 0 && scheme <= 2 ? scheme : 0; }

// n isn't checked and must lie in 0..13.
u8 schemeattr(int n) { return colourschemes[chosenscheme][n]; }

// The graphics library starts when a picture is first shown.
void initscreen() {
    screenbuf = static_cast<unsigned char*>(std::malloc(platform::screenbytes));
    if (!screenbuf) {
        platform::term().print("Failed to Malloc screen memory\n\n");
        platform::exitprocess(1);
    }
    std::memset(screenbuf, 0, platform::screenbytes);
    sparerow = savedsparerow = 0;
    chosenscheme = 0;
}

void closescreen() {
    platform::endgraphics();
    platform::term().leavefullscreen();
    std::free(screenbuf);
    // Null again, so that a later updatescreen does nothing.
    screenbuf = nullptr;
    std::free(savedscreen);
    savedscreen = nullptr;
}

void updatescreen() {
    if (screenbuf) platform::term().show(screenbuf);
}

void textmode() {
    // Setting the mode clears the display, not the buffer: the next
    // primitive shows the buffer again.
    platform::term().enterfullscreen();
}

void hidecursor() { platform::term().setcursor(false); }
void showcursor() { platform::term().setcursor(true); }

void pushscreen() {
    // A second push replaces the screen saved before; the older one is lost.
    std::free(savedscreen);
    savedscreen = static_cast<unsigned char*>(std::malloc(platform::screenbytes));
    if (!savedscreen) {
        platform::term().print("Failed to Malloc screen memory for pushscreen()\n\n");
        platform::exitprocess(1);
    }
    std::memcpy(savedscreen, screenbuf, platform::screenbytes);
    savedsparerow = sparerow;
}

void popscreen() {
    // With nothing saved, the buffer and the spare row stay as they are.
    if (!savedscreen) return;
    std::memcpy(screenbuf, savedscreen, platform::screenbytes);
    std::free(savedscreen);
    savedscreen = nullptr;
    // Set before the redraw, so that the restored screen is shown with the spare row that belongs
    // to it.
    setsparerow(savedsparerow);
    updatescreen();
}

void setsparerow(u8 row) {
    sparerow = row;
    platform::term().setsparerow(row);
}

bool leavesrowout() { return platform::term().leavesrowout(); }

void clearscreen(u8 attribute) { blankarea(0, 0, 79, 24, attribute); }

void putcell(u8 column, u8 row, unsigned char character, u8 attribute) {
    setcell(cellat(column, row), character, attribute);
    updatescreen();
}

// Reads count bytes without stopping at a zero byte. Text that runs past column 79 goes on in the
// next row; only cells beyond the last row are dropped.
void puttext(u8 column, u8 row, const char* text, u8 count, u8 attribute) {
    int cell = cellat(column, row);
    for (int i = 0; i < count; ++i) setcell(cell + i, static_cast<unsigned char>(text[i]), attribute);
    updatescreen();
}

void puttext(u8 column, u8 row, std::string_view text, u8 attribute) {
    puttext(column, row, text.data(), cappedlength(text), attribute);
}

void centretext(u8 row, const char* text, u8 count, u8 attribute) {
    int column = (80 - count) / 2;
    // Without this a count of 82 would give column -1, which the cast to u8 turns into 255.
    if (column < 0) column = 0;
    puttext(static_cast<u8>(column), row, text, count, attribute);
}

void centretext(u8 row, std::string_view text, u8 attribute) {
    centretext(row, text.data(), cappedlength(text), attribute);
}

void centrelist(u8 row, const char* text, u8 count, u8 attribute) {
    // Centres in columns 1 to 38: 10 characters start at 28 / 2 + 1 = 15, and 39 still start at 1,
    // since -1 / 2 is 0.
    int column = (38 - count) / 2 + 1;  // truncates toward zero
    puttext(static_cast<u8>(column), row, text, count, attribute);
}

void clearoptionarea(u8 attribute) { blankarea(45, 5, 77, 21, attribute); }

void clearlistarea(u8 attribute) { blankarea(1, 2, 38, 22, attribute); }

void drawbar(u8 row, u8 attribute) {
    recolour(1, row, 38, attribute);
    updatescreen();
}

void markvalue(u8 attribute, u8 row) {
    recolour(58, row, 17, attribute);
    updatescreen();
}

int drawcounter(int position, int count, u8 attribute, int total) {
    char text[48];
    // Past 9999 games both numbers take the digits of the count, and the
    // counter widens to the left; its end stays put.
    int digits = std::snprintf(text, sizeof text, "%d", count);
    // At least four digits. A count of 39446 has five, so position 12 gives "00012/39446", 11
    // characters from column 27.
    if (digits < 4) digits = 4;
    int length = std::snprintf(text, sizeof text, "%0*d/%0*d", digits, count == 0 ? 0 : position, digits, count);
    if (length < 9 || length > 36) length = 9;
    if (total >= 0) {
        int more = std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), " of %d", total);
        // The total is added whole or not at all: unless length grows, puttext never draws the
        // extra characters. The limit of 36 keeps the first column at 2 or more.
        if (more > 0 && length + more <= 36) length += more;
    }
    puttext(static_cast<u8>(38 - length), 23, text, static_cast<u8>(length), attribute);
    return 38 - length;
}

void drawpercent(int value, u8 row, u8 attribute) {
    char text[32];
    // Zeros fill the number to three digits, so that a shorter value covers a longer one drawn
    // before: 7 gives "007%".
    std::snprintf(text, sizeof text, "%03d%%", value);
    puttext(65, row, text, 4, attribute);
}

void drawbeam(int whole, int tenths, u8 row, u8 attribute) {
    char text[32];
    // The last 0 is fixed text: whole 15 and tenths 7 give "15.70".
    std::snprintf(text, sizeof text, "%02d.%d0", whole, tenths);
    puttext(64, row, text, 5, attribute);
}

void markyesno(int state, u8 row, u8 on, u8 off, u8 first, u8 second, u8 third) {
    // A third column above 79 means that the row has only two choices.
    bool hasthird = third <= 79;
    // State 9 passes this test but matches no choice, so all of them go off; other values leave
    // the row untouched.
    if (state != 0 && state != 1 && state != 2 && state != 9) return;
    recolour(first, row, 3, state == 1 ? on : off);
    recolour(second, row, 2, state == 0 ? on : off);
    if (hasthird) recolour(third, row, 4, state == 2 ? on : off);
    updatescreen();
}

void markonoff(int state, u8 row, u8 on, u8 off, u8 first, u8 second) {
    if (state != 0 && state != 1) return;
    recolour(first, row, 2, state == 1 ? on : off);
    recolour(second, row, 3, state == 0 ? on : off);
    updatescreen();
}

void markscheme(int state, u8 row, u8 on, u8 off) {
    static const int columns[3] = {24, 29, 34};
    // A state outside 0..2 matches no column and turns all three off.
    for (int i = 0; i < 3; ++i) recolour(columns[i], row, 1, state == i ? on : off);
    updatescreen();
}

void markrescan(int state, u8 row, u8 on, u8 off) {
    // The whole strip goes off first, gaps included, so the previous choice needn't be known.
    recolour(23, row, 14, off);
    if (state == 0) recolour(23, row, 3, on);
    if (state == 1) recolour(28, row, 2, on);
    if (state == 2) recolour(32, row, 5, on);
    updatescreen();
}

void markpictures(int state, u8 row, u8 on, u8 off) {
    recolour(23, row, 22, off);
    if (state == 0) recolour(23, row, 4, on);
    if (state == 1) recolour(29, row, 6, on);
    if (state == 2) recolour(37, row, 8, on);
    updatescreen();
}

// The states run from right to left: 2 marks the first choice, at column 58, and 0 the last, at
// 71.
void markdepth(int state, u8 row, u8 on, u8 off) {
    recolour(58, row, 17, off);
    if (state == 2) recolour(58, row, 4, on);
    if (state == 1) recolour(64, row, 5, on);
    if (state == 0) recolour(71, row, 4, on);
    updatescreen();
}

void markvgafreq(unsigned char code, u8 row, u8 on, u8 off) {
    recolour(59, row, 16, off);
    if (code == '9') recolour(59, row, 4, on);
    // The digits' cells are three columns apart: '2' marks column 65 + 3 * 2 = 71.
    if (code >= '0' && code <= '3') recolour(65 + 3 * (code - '0'), row, 1, on);
    updatescreen();
}

void markrotflip(unsigned char code, u8 row, u8 on, u8 off) {
    recolour(58, row, 19, off);
    if (code == 'A') recolour(58, row, 3, on);
    // The distance from 'A' holds four flags: 'G' is 6, or 4 + 2, and marks columns 67 and 71. 'A'
    // has no flags and marks column 58 instead; a code below 'A' marks nothing.
    int flags = code >= 'A' ? (code - 'A') & 15 : 0;
    if (flags & 8) recolour(63, row, 2, on);
    if (flags & 4) recolour(67, row, 2, on);
    if (flags & 2) recolour(71, row, 2, on);
    if (flags & 1) recolour(75, row, 2, on);
    updatescreen();
}

void messagescreen(std::initializer_list<messageline> lines) {
    // The earlier screen isn't brought back after the key; a caller that needs it must call
    // pushscreen first and popscreen afterwards.
    clearscreen(schemeattr(5));
    for (const messageline& line : lines) centretext(line.row, line.text, schemeattr(line.scheme));
    platform::waitkey();
}
