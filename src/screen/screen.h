// The 80x25 shadow buffer, the drawing primitives, the colour schemes and
// the one saved screen. Every primitive writes into screenbuf and then
// shows the whole buffer.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

using u8 = std::uint8_t;

// 2000 cells in row order, character (code page 437) then attribute.
extern unsigned char* screenbuf;

// Attributes 0 to 11 as the classic program had them; 12 and 13 draw a set
// whose ROM check found it bad, its line and its bar.
constexpr int schemeattributes = 14;
extern const u8 colourschemes[3][schemeattributes];
// The scheme schemeattr answers from, 0 to 2 (any other counts as 0);
// initscreen sets 0.
void setcolourscheme(int scheme);
// Attribute n of the scheme set last.
u8 schemeattr(int n);

void initscreen();
void closescreen();
void updatescreen();
void textmode();
void hidecursor();
void showcursor();
void pushscreen();
void popscreen();

// The row that a terminal of 24 rows leaves out (0, the title bar, unless
// the screen in front names another it can spare). pushscreen keeps it
// with the screen and popscreen gives it back.
void setsparerow(u8 row);
// Does the terminal leave a row out (it has 24 rows)?
bool leavesrowout();

void clearscreen(u8 attribute);
void putcell(u8 column, u8 row, unsigned char character, u8 attribute);
void puttext(u8 column, u8 row, const char* text, u8 count, u8 attribute);
void centretext(u8 row, const char* text, u8 count, u8 attribute);
void centrelist(u8 row, const char* text, u8 count, u8 attribute);
void clearoptionarea(u8 attribute);
void clearlistarea(u8 attribute);
void drawbar(u8 row, u8 attribute);
void markvalue(u8 attribute, u8 row);

// The list's position counter on row 23, ending at column 37, "0012/0153",
// with " of 39446" when a total is given; gives its first column.
int drawcounter(int position, int count, u8 attribute, int total = -1);
void drawpercent(int value, u8 row, u8 attribute);
void drawbeam(int whole, int tenths, u8 row, u8 attribute);

void markyesno(int state, u8 row, u8 on, u8 off, u8 first, u8 second, u8 third);
void markonoff(int state, u8 row, u8 on, u8 off, u8 first, u8 second);
void markscheme(int state, u8 row, u8 on, u8 off);
void markrescan(int state, u8 row, u8 on, u8 off);
// "AUTO  WINDOW  TERMINAL" from column 23: state 0, 1, 2.
void markpictures(int state, u8 row, u8 on, u8 off);
void markdepth(int state, u8 row, u8 on, u8 off);
void markvgafreq(unsigned char code, u8 row, u8 on, u8 off);
void markrotflip(unsigned char code, u8 row, u8 on, u8 off);

// Convenience for drawing C++ strings (count = the text's length, at most 255).
void puttext(u8 column, u8 row, std::string_view text, u8 attribute);
void centretext(u8 row, std::string_view text, u8 attribute);

// A full-screen message: the screen cleared to scheme attribute 5, each
// line centred on its row in its scheme attribute, then waitkey.
struct messageline {
    u8 row;
    std::string_view text;
    int scheme;  // scheme attribute number, 5 or 6
};
void messagescreen(std::initializer_list<messageline> lines);

// Waits for Y or N in either case, every other key ignored: true for Y.
bool askyesno();
