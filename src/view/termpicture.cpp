/*
 * Shows a picture in the terminal until a key is pressed. The form chosen from the terminal's
 * graphics splits the work: symbols in few colours are written into screenbuf, whose old bytes are
 * saved first and put back afterwards, while the other forms go out through drawimage and are
 * taken off with removeimage. Both ways wait for the key between drawing and clearing up, and
 * return it.
 */
#include "view/termpicture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/picture/graphics.h"
#include "platform/picture/terminalimage.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/terminal.h"
#include "screen/screen.h"

namespace {

// Symbols in 8 or 16 colours go through the cells, in the PC's colours and
// in whatever character set the terminal has.
bool incells(const platform::terminalgraphics& g, platform::pictureform form) {
    // Symbols in 256 colours or true colour answer false here and take the drawimage way, as
    // pixels do.
    return form == platform::pictureform::symbols && g.colours != platform::truecolours && g.colours != 256;
}

// On the 80x25 screen (24 rows where the terminal leaves one out), the
// screen under it kept and put back after the key.
platform::keypress showincells(const platform::picture& image, platform::terminalgraphics g,
                               const std::string& caption) {
    std::vector<unsigned char> under(screenbuf, screenbuf + platform::screenbytes);
    g.columns = platform::screencols;
    // The caption goes on row g.rows - 1, so a left-out row moves it from row 24 to 23.
    g.rows = leavesrowout() ? platform::screenrows - 1 : platform::screenrows;
    setsparerow(platform::screenrows - 1);
    platform::imagebox box = platform::placeimage(image.width, image.height, g, platform::pictureform::symbols);
    std::vector<platform::imagecell> cells = platform::pictureincells(image, box);
    clearscreen(0);
    for (int row = 0; row < box.rows; ++row)
        for (int column = 0; column < box.columns; ++column) {
            const platform::imagecell& c = cells[static_cast<std::size_t>(row * box.columns + column)];
            // Two bytes a cell: with 80 columns, top 0, left 10, row 1 and column 2 give (80 + 12)
            // * 2 = 184.
            int at = ((box.top + row) * platform::screencols + box.left + column) * 2;
            screenbuf[at] = c.character;
            screenbuf[at + 1] = c.attribute;
        }
    drawcaption(caption, g.rows - 1);
    updatescreen();
    platform::keypress key = platform::waitgraphicskey();
    std::copy(under.begin(), under.end(), screenbuf);
    updatescreen();
    return key;
}

}  // namespace

void drawcaption(const std::string& caption, int row) {
    if (caption.empty()) return;
    // The cut comes after the blanks are added: 79 characters become 81 and lose the last blank at
    // 80 columns.
    centretext(static_cast<u8>(row), (" " + caption + " ").substr(0, platform::screencols), 0x70);
}

bool terminalshowspixels() {
    return platform::pictureformfor(platform::term().graphics()) != platform::pictureform::symbols;
}

platform::keypress showterminalpicture(const platform::picture& image, const std::string& caption) {
    platform::terminal& t = platform::term();
    platform::terminalgraphics g = t.graphics();
    platform::pictureform form = platform::pictureformfor(g);
    if (incells(g, form)) return showincells(image, g, caption);
    platform::imagebox box = platform::placeimage(image.width, image.height, g, form);
    t.drawimage(platform::terminalimage(image, g, form, box) + platform::captionline(g, caption));
    platform::keypress key = platform::waitgraphicskey();
    t.removeimage();
    return key;
}
