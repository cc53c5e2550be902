/*
 * Scales decoded pictures by averaging, for each result pixel, the source pixels it covers, and
 * reduces them to a fixed colour cube. Both scalers share the same division of source cells among
 * result cells, so they agree on what a pixel covers. One takes complete rows from top to bottom
 * and holds sums for a single result row, which it writes out once its last source row is in. The
 * other takes scattered pixels in any order, holds sums for the whole result and averages only
 * when the picture is taken.
 */
#include "platform/picture/rowscaler.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int redlevels = 6, greenlevels = 7, bluelevels = 6;

// Rounds to the nearest level: with 6 levels, 128 gives (640 + 127) / 255 = 3, which levelvalue
// turns back into 153.
int level(int value, int levels) { return (value * (levels - 1) + 127) / 255; }
int levelvalue(int index, int levels) { return index * 255 / (levels - 1); }

// The source span [first, end) that result cell n of count covers; at
// least one source cell, so a picture made larger repeats its cells.
void span(int n, int count, int sourcecount, int& first, int& end) {
    // The product is taken in 64 bits before dividing. Ten source cells over three results give
    // [0,3), [3,6) and [6,10); two over four give [0,1), [0,1), [1,2) and [1,2).
    first = static_cast<int>(static_cast<long long>(n) * sourcecount / count);
    end = std::max(first + 1, static_cast<int>(static_cast<long long>(n + 1) * sourcecount / count));
}

// Per source cell: the first result cell whose span holds it and the one
// after the last (spans of neighbours meet or overlap, never leave gaps).
void covers(int count, int sourcecount, std::vector<int>& low, std::vector<int>& high) {
    // Starting from the empty range (count, 0) lets min and max widen it. Two source cells over
    // four results end as 0 to 2 and 2 to 4.
    low.assign(static_cast<std::size_t>(sourcecount), count);
    high.assign(static_cast<std::size_t>(sourcecount), 0);
    for (int n = 0; n < count; ++n) {
        int first, end;
        span(n, count, sourcecount, first, end);
        for (int s = first; s < end; ++s) {
            low[s] = std::min(low[s], n);
            high[s] = std::max(high[s], n + 1);
        }
    }
}

// Appends one pixel of the result: its cube colour and, when kept, its own.
void putaverage(picture& result, int red, int green, int blue, bool keepown) {
    result.pixels.push_back(cubecolour(red, green, blue));
    if (keepown)
        for (int value : {red, green, blue}) result.rgb.push_back(static_cast<std::uint8_t>(value));
}

}  // namespace

const std::array<std::uint8_t, 768>& cubepalette() {
    static const std::array<std::uint8_t, 768> palette = [] {
        std::array<std::uint8_t, 768> p{};
        for (int r = 0; r < redlevels; ++r)
            for (int g = 0; g < greenlevels; ++g)
                for (int b = 0; b < bluelevels; ++b) {
                    // The same numbering as cubecolour, and the two must stay in step. 6 * 7 * 6
                    // makes 252 colours; 252 to 255 stay black and are not given to a pixel.
                    int c = (r * greenlevels + g) * bluelevels + b;
                    p[c * 3] = static_cast<std::uint8_t>(levelvalue(r, redlevels));
                    p[c * 3 + 1] = static_cast<std::uint8_t>(levelvalue(g, greenlevels));
                    p[c * 3 + 2] = static_cast<std::uint8_t>(levelvalue(b, bluelevels));
                }
        return p;
    }();
    return palette;
}

// Red 255, green 128, blue 0 become levels 5, 3 and 0, so the number is (5 * 7 + 3) * 6 + 0 = 228.
std::uint8_t cubecolour(int red, int green, int blue) {
    return static_cast<std::uint8_t>((level(red, redlevels) * greenlevels + level(green, greenlevels)) * bluelevels +
                                     level(blue, bluelevels));
}

rowscaler::rowscaler(int sourcewidth, int sourceheight, int width, int height, scaledcolours colours)
    : sourceheight(sourceheight), width(width), height(height),
      firstcolumn(static_cast<std::size_t>(width)), endcolumn(static_cast<std::size_t>(width)),
      sums(static_cast<std::size_t>(width) * 3), keepown(colours == scaledcolours::withown) {
    for (int x = 0; x < width; ++x) span(x, width, sourcewidth, firstcolumn[x], endcolumn[x]);
    result.width = width;
    result.height = height;
    result.pixels.reserve(static_cast<std::size_t>(width) * height);
    if (keepown) result.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    result.palette = cubepalette();
}

// Rows must come in order from the top, since the row's number is only counted here; rows beyond
// the source height are ignored. When enlarging, one source row can complete several result rows:
// with two rows made into four, the first fills rows 0 and 1, then the loop stops at row 2, whose
// span starts at source row 1.
void rowscaler::addrow(const std::uint8_t* rgb) {
    if (nextsource >= sourceheight) return;
    int source = nextsource++;
    // Every result row whose span holds this source row takes it.
    while (nextrow < height) {
        int first, end;
        span(nextrow, height, sourceheight, first, end);
        if (source < first) return;
        for (int x = 0; x < width; ++x)
            for (int sx = firstcolumn[x]; sx < endcolumn[x]; ++sx)
                for (int k = 0; k < 3; ++k) sums[x * 3 + k] += rgb[sx * 3 + k];
        ++rowsummed;
        if (source + 1 < end) return;
        emitrow();
    }
}

void rowscaler::emitrow() {
    for (int x = 0; x < width; ++x) {
        // The number of source pixels in the sum, at least one because no span is empty. Adding
        // half of it rounds the average: a sum of 7 over 4 pixels gives (7 + 2) / 4 = 2.
        std::uint64_t n = static_cast<std::uint64_t>(endcolumn[x] - firstcolumn[x]) * static_cast<std::uint64_t>(rowsummed);
        auto average = [&](int k) { return static_cast<int>((sums[x * 3 + k] + n / 2) / n); };
        putaverage(result, average(0), average(1), average(2), keepown);
    }
    // Sums and row count start afresh, as the next result row may take the very same source row.
    std::fill(sums.begin(), sums.end(), 0);
    rowsummed = 0;
    ++nextrow;
}

picture rowscaler::take() {
    // Rows that never arrived are filled with zeros, which is black. The picture is moved out, so
    // it can be taken only once.
    result.pixels.resize(static_cast<std::size_t>(width) * height);
    if (keepown) result.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    return std::move(result);
}

passscaler::passscaler(int sourcewidth, int sourceheight, int width, int height)
    : sourcewidth(sourcewidth), sourceheight(sourceheight), width(width), height(height),
      sums(static_cast<std::size_t>(width) * height * 3) {
    // The spans turned round: addpixels starts from a source pixel and needs the result cells it
    // belongs to.
    covers(width, sourcewidth, lowcolumn, highcolumn);
    covers(height, sourceheight, lowrow, highrow);
}

void passscaler::addpixels(int y, int first, int step, int count, const std::uint8_t* rgb) {
    if (y < 0 || y >= sourceheight) return;
    for (int k = 0; k < count; ++k) {
        // Pixel k of a pass lies step columns apart from its neighbours: with first 4 and step 8,
        // k = 2 lands in column 20. The row ends at the first column outside the source.
        int sx = first + k * step;
        if (sx < 0 || sx >= sourcewidth) return;
        ++added;
        for (int row = lowrow[y]; row < highrow[y]; ++row)
            for (int column = lowcolumn[sx]; column < highcolumn[sx]; ++column) {
                std::uint32_t* sum = &sums[(static_cast<std::size_t>(row) * width + column) * 3];
                for (int c = 0; c < 3; ++c) sum[c] += rgb[k * 3 + c];
            }
    }
}

// No sum overflows: a result pixel covers at most every source pixel, and
// 255 times the most pixels decoded fits 32 bits.
picture passscaler::take() {
    picture result;
    result.width = width;
    result.height = height;
    result.palette = cubepalette();
    result.pixels.reserve(static_cast<std::size_t>(width) * height);
    result.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        int firstrow, endrow;
        span(row, height, sourceheight, firstrow, endrow);
        for (int column = 0; column < width; ++column) {
            int firstcolumn, endcolumn;
            span(column, width, sourcewidth, firstcolumn, endcolumn);
            // These are the spans covers was built from, so once every source pixel has been added
            // once, n is exactly how many went into this sum.
            std::uint32_t n = static_cast<std::uint32_t>((endrow - firstrow) * (endcolumn - firstcolumn));
            const std::uint32_t* sum = &sums[(static_cast<std::size_t>(row) * width + column) * 3];
            auto average = [&](int c) { return static_cast<int>((static_cast<std::uint64_t>(sum[c]) + n / 2) / n); };
            putaverage(result, average(0), average(1), average(2), true);
        }
    }
    // Gives the memory back at once, which clear would not do. No pixels may be added after this.
    std::vector<std::uint32_t>().swap(sums);
    return result;
}

}  // namespace platform
