// The picture on the text screen. Each cell holds two halves, one above
// the other: the upper half block (0xDF) shows its foreground above and
// its background below, the lower half block (0xDC) the other way round.
// The foreground has 16 colours and the background 8, so each cell gets
// the pair of colours and the block that come nearest to both halves.
#include "view/termpicture.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "screen/screen.h"
#include "view/srgb.h"

namespace {

constexpr int screencolumns = 80;
constexpr int columns = 66;        // 4:3 on cells twice as high as wide
constexpr int screenrows = 25;
constexpr int firstcolumn = (screencolumns - columns) / 2;
constexpr unsigned char upperhalf = 0xDF, lowerhalf = 0xDC, fullblock = 0xDB;

struct rgb {
    int r, g, b;
};

// The PC's 16 text colours in attribute order.
constexpr std::array<rgb, 16> pccolours = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// Distance as the eye weighs it ("redmean").
int distance(const rgb& a, const rgb& b) {
    int meanred = (a.r + b.r) / 2;
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return ((512 + meanred) * dr * dr >> 8) + 4 * dg * dg + ((767 - meanred) * db * db >> 8);
}

// The mode's frame: colour 0 around the picture.
struct frame {
    const platform::picture& image;
    int width, height, left, top;
    int halfrows;  // two a row of the screen

    int colourat(int x, int y) const {
        int px = x - left, py = y - top;
        if (px < 0 || py < 0 || px >= image.width || py >= image.height) return 0;
        return image.pixels[static_cast<std::size_t>(py) * image.width + px];
    }

    // The average colour of the frame's pixels under one half cell.
    rgb average(int column, int halfrow) const {
        // Colours are averaged as light (linear), not as their stored values.
        const auto& linear = srgblinear();
        int x0 = column * width / columns, x1 = std::max(x0 + 1, (column + 1) * width / columns);
        int y0 = halfrow * height / halfrows, y1 = std::max(y0 + 1, (halfrow + 1) * height / halfrows);
        float sum[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* c = &image.palette[colourat(x, y) * 3];
                for (int k = 0; k < 3; ++k) sum[k] += linear[c[k]];
            }
        float n = static_cast<float>((x1 - x0) * (y1 - y0));
        return {srgbstored(sum[0] / n), srgbstored(sum[1] / n), srgbstored(sum[2] / n)};
    }
};

struct cell {
    unsigned char character;
    u8 attribute;
};

// The block and colours nearest to the two halves. A cell of one colour
// is a full block (any of the 16) and is preferred when it is as near.
cell nearestcell(const rgb& upper, const rgb& lower) {
    std::array<int, 16> toupper{}, tolower{};
    for (int c = 0; c < 16; ++c) {
        toupper[c] = distance(upper, pccolours[c]);
        tolower[c] = distance(lower, pccolours[c]);
    }
    int whole = 0;
    for (int c = 1; c < 16; ++c)
        if (toupper[c] + tolower[c] < toupper[whole] + tolower[whole]) whole = c;
    int best = toupper[whole] + tolower[whole];
    cell result = whole == 0 ? cell{' ', 0} : cell{fullblock, static_cast<u8>(whole)};
    for (int fg = 0; fg < 16; ++fg)
        for (int bg = 0; bg < 8; ++bg) {
            u8 attribute = static_cast<u8>(bg << 4 | fg);
            if (toupper[fg] + tolower[bg] < best) best = toupper[fg] + tolower[bg], result = {upperhalf, attribute};
            if (tolower[fg] + toupper[bg] < best) best = tolower[fg] + toupper[bg], result = {lowerhalf, attribute};
        }
    return result;
}

}  // namespace

void drawtermpicture(const platform::picture& image, int modewidth, int modeheight, int left, int top) {
    // A terminal of 24 rows leaves out the last row: the picture then
    // takes the 24 rows above it, whole.
    int rows = leavesrowout() ? screenrows - 1 : screenrows;
    setsparerow(screenrows - 1);
    frame f{image, modewidth, modeheight, left, top, rows * 2};
    clearscreen(0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            cell c = nearestcell(f.average(column, row * 2), f.average(column, row * 2 + 1));
            screenbuf[(row * screencolumns + firstcolumn + column) * 2] = c.character;
            screenbuf[(row * screencolumns + firstcolumn + column) * 2 + 1] = c.attribute;
        }
    updatescreen();
}
