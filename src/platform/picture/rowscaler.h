// A picture made smaller (or larger) row by row as it is decoded: each
// source row is added once, and only one row of sums is kept, so a large
// picture never stands whole in memory. The result has 256 colours and,
// when asked for, its own colours as well.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/picture/picture.h"

namespace platform {

// What the result holds beside its 256-colour form.
enum class scaledcolours {
    cubeonly,  // the colour cube only (PCX pictures, which had a palette)
    withown,   // also the averaged colours themselves in picture::rgb
};

class rowscaler {
public:
    // From sourcewidth x sourceheight to width x height (all at least 1).
    rowscaler(int sourcewidth, int sourceheight, int width, int height,
              scaledcolours colours = scaledcolours::cubeonly);

    // The next source row: sourcewidth pixels of red, green and blue.
    void addrow(const std::uint8_t* rgb);
    // Have all the rows been added?
    bool complete() const { return nextsource == sourceheight; }
    // The picture made, in the fixed colour cube palette; call once, when complete.
    picture take();

private:
    void emitrow();

    int sourceheight, width, height;
    int nextsource = 0;  // the source row addrow takes next
    int nextrow = 0;     // the row of the result being summed
    std::vector<int> firstcolumn;      // per result column: its first source column
    std::vector<int> endcolumn;        // and the one after its last
    std::vector<std::uint64_t> sums;   // red, green, blue sums of the row being made
    int rowsummed = 0;                 // source rows in the sums
    bool keepown;
    picture result;
};

// The same for pictures whose rows come in passes, each with gaps (an
// interlaced PNG): every pixel of the result keeps its sums until the end,
// so memory goes with the size shown, never the source's. The result has
// its own colours and the cube's.
class passscaler {
public:
    passscaler(int sourcewidth, int sourceheight, int width, int height);

    // count pixels (red, green, blue each) of source row y, at the columns
    // first, first + step, and so on.
    void addpixels(int y, int first, int step, int count, const std::uint8_t* rgb);
    // Has every source pixel been added?
    bool complete() const { return added == static_cast<long long>(sourcewidth) * sourceheight; }
    // The picture made; call once, when complete.
    picture take();

private:
    int sourcewidth, sourceheight, width, height;
    long long added = 0;
    std::vector<int> lowcolumn, highcolumn;  // per source column: the result columns covering it
    std::vector<int> lowrow, highrow;        // per source row: the result rows covering it
    std::vector<std::uint32_t> sums;         // red, green, blue sums of every result pixel
};

// The palette every scaled picture uses: 6 levels of red, 7 of green and
// 6 of blue (252 colours); the rest black.
const std::array<std::uint8_t, 768>& cubepalette();
// The colour of the cube nearest to red, green and blue.
std::uint8_t cubecolour(int red, int green, int blue);

}  // namespace platform
