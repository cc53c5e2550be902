// A picture drawn in the terminal by libchafa: in pixels (sixel, kitty,
// iTerm2) where the terminal shows them, else in character symbols in the
// terminal's colours.
#pragma once
#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/terminal/terminal.h"

namespace platform {

enum class pictureform { symbols, sixel, kitty, iterm };

// The terminal's own answers first (kitty, then sixel); without them the
// environment as libchafa's terminal database reads it (iTerm2, which
// answers neither question); inside tmux or screen always symbols.
pictureform pictureformfor(const terminalgraphics& g);

// The cell size assumed where the terminal reports none.
constexpr int assumedcellwidth = 10;
constexpr int assumedcellheight = 20;

// A box of cells on the terminal, counted from 0.
struct imagebox {
    int left = 0, top = 0, columns = 0, rows = 0;
};

// The largest box of the picture's shape that the terminal holds, in its
// middle; a picture in pixels keeps off the last row, which would scroll.
imagebox placeimage(int width, int height, const terminalgraphics& g, pictureform form);

// The bytes that draw the picture in the box (the cursor moves included),
// ready for terminal::drawimage(). Empty for an empty picture.
std::string terminalimage(const picture& image, const terminalgraphics& g, pictureform form, imagebox box);

// The bytes that put a line of text (ASCII) black on grey in the middle of
// the terminal's last row, which a picture in pixels keeps off. Empty for
// no text.
std::string captionline(const terminalgraphics& g, const std::string& text);

// One cell of a picture drawn in the PC's text colours.
struct imagecell {
    unsigned char character = ' ';  // code page 437: space, full block or a half
    unsigned char attribute = 0;    // foreground 0-15, background 0-7
};

// The picture in box.columns x box.rows cells, row by row, for a terminal
// of 8 or 16 colours (drawn through the cell display, so in any character
// set): libchafa's blocks and halves, each colour the nearest of the PC's
// 16 (8 for a background); a cell of one colour is a full block, or a
// blank for black.
std::vector<imagecell> pictureincells(const picture& image, imagebox box);

}  // namespace platform
