// The 80x25 cells on a terminal of any size: the bytes that bring the
// terminal from what it shows to the new cells, sending only the cells
// that changed. Pure: cells in, bytes out.
#pragma once
#include <array>
#include <string>
#include <utility>

#include "platform/terminal/charset.h"
#include "platform/terminal/terminal.h"

namespace platform {

class celldisplay {
public:
    explicit celldisplay(int colours) : colours(colours) {}

    // The terminal's size; a new size sends everything again.
    void resize(int columns, int rows);
    // The terminal was cleared or its contents are unknown.
    void invalidate() {
        valid = false;
        noticeshown = false;
        windowtitle.clear();
    }
    // Something else was written: the cursor and the colours in effect
    // are unknown (the cells still stand).
    void forgetcursor() {
        cursor = -1;
        attribute = -1;
    }
    // At least 80x24: a terminal of 24 rows leaves out the spare row.
    bool fits() const { return columns >= screencols && rows >= screenrows - 1; }
    bool leavesrowout() const { return rows < screenrows; }
    // The row of the 25 that a terminal of 24 rows leaves out: row 0, the
    // title bar, whose text then stands in the window's title, unless the
    // screen in front names another it can spare.
    void setsparerow(int row);

    // How the cells' characters go out (UTF-8 unless set).
    void setglyphs(glyphwriter writer) { glyphs = std::move(writer); }

    // For a terminal that cannot blink: blinking cells are shown steady and
    // hidden in turn (their text in the background colour), as the PC did.
    void setsoftblink(bool on) { softblink = on; }
    // Does anything on the screen blink by the display's own turns?
    bool blinking() const { return softblink && blinkingcells > 0; }
    // The next turn: the caller updates the display afterwards.
    void toggleblink() { blinkhidden = !blinkhidden; }

    // Pre: cells holds 2000 cells, character then attribute. In a larger
    // terminal the screen stands centred on black; in one of 24 rows the
    // spare row is left out; in a smaller one a notice with the present
    // size stands instead.
    std::string update(const unsigned char* cells);

private:
    void moveto(std::string& out, int column, int row);
    void skipto(std::string& out, const unsigned char* cells, int cell);
    std::string notice() const;
    int terminalrow(int row) const;
    void addwindowtitle(std::string& out, const unsigned char* cells);
    unsigned char shownattribute(unsigned char attribute) const;

    int colours;
    int columns = screencols, rows = screenrows;
    bool valid = false;
    bool noticeshown = false;
    std::array<unsigned char, screenbytes> sent{};
    int attribute = -1;       // the attribute in effect on the terminal
    int cursor = -1;          // the cell the terminal's cursor stands on, -1 unknown
    bool softblink = false;
    bool blinkhidden = false;  // the turn in which blinking text is hidden
    int blinkingcells = 0;
    int sparerow = 0;
    glyphwriter glyphs;
    std::string windowtitle;  // the title last given to the window
};

}  // namespace platform
