// Where the 25 rows stand on the terminal: centred in a larger one, one
// row left out in a terminal of 24 rows, a notice in a smaller one.
#include <string>

#include "platform/terminal/display.h"

namespace platform {

void celldisplay::setsparerow(int row) {
    if (row < 0 || row >= screenrows || row == sparerow) return;
    sparerow = row;
    if (leavesrowout()) invalidate();
}

int celldisplay::terminalrow(int row) const {
    if (leavesrowout()) return row < sparerow ? row : row - 1;
    return (rows - screenrows) / 2 + row;
}

std::string celldisplay::notice() const {
    return "\x1b[0m\x1b[H\x1b[2JKIRALO needs a terminal of at least 80x24\r\n(this one is " +
           std::to_string(columns) + "x" + std::to_string(rows) + ")\r\n\r\n" +
           "Make the window larger, or press Escape to leave KIRALO";
}

// With the title bar left out, its text stands in the window's title.
void celldisplay::addwindowtitle(std::string& out, const unsigned char* cells) {
    if (!leavesrowout() || sparerow != 0) return;
    std::string title;
    for (int column = 0; column < screencols; ++column) {
        unsigned char c = cells[column * 2];
        glyphs.appendtext(title, c < 32 || c == 127 ? ' ' : c);
    }
    std::size_t first = title.find_first_not_of(' ');
    title = first == std::string::npos ? "" : title.substr(first, title.find_last_not_of(' ') - first + 1);
    if (title == windowtitle) return;
    windowtitle = title;
    out += "\x1b]2;" + title + "\x1b\\";
}

}  // namespace platform
