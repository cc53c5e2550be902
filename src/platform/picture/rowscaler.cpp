#include "platform/picture/rowscaler.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int redlevels = 6, greenlevels = 7, bluelevels = 6;

int level(int value, int levels) { return (value * (levels - 1) + 127) / 255; }
int levelvalue(int index, int levels) { return index * 255 / (levels - 1); }

// The source span [first, end) that result cell n of count covers; at
// least one source cell, so a picture made larger repeats its cells.
void span(int n, int count, int sourcecount, int& first, int& end) {
    first = static_cast<int>(static_cast<long long>(n) * sourcecount / count);
    end = std::max(first + 1, static_cast<int>(static_cast<long long>(n + 1) * sourcecount / count));
}

}  // namespace

const std::array<std::uint8_t, 768>& cubepalette() {
    static const std::array<std::uint8_t, 768> palette = [] {
        std::array<std::uint8_t, 768> p{};
        for (int r = 0; r < redlevels; ++r)
            for (int g = 0; g < greenlevels; ++g)
                for (int b = 0; b < bluelevels; ++b) {
                    int c = (r * greenlevels + g) * bluelevels + b;
                    p[c * 3] = static_cast<std::uint8_t>(levelvalue(r, redlevels));
                    p[c * 3 + 1] = static_cast<std::uint8_t>(levelvalue(g, greenlevels));
                    p[c * 3 + 2] = static_cast<std::uint8_t>(levelvalue(b, bluelevels));
                }
        return p;
    }();
    return palette;
}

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
        std::uint64_t n = static_cast<std::uint64_t>(endcolumn[x] - firstcolumn[x]) * static_cast<std::uint64_t>(rowsummed);
        auto average = [&](int k) { return static_cast<int>((sums[x * 3 + k] + n / 2) / n); };
        int red = average(0), green = average(1), blue = average(2);
        result.pixels.push_back(cubecolour(red, green, blue));
        if (keepown)
            for (int value : {red, green, blue}) result.rgb.push_back(static_cast<std::uint8_t>(value));
    }
    std::fill(sums.begin(), sums.end(), 0);
    rowsummed = 0;
    ++nextrow;
}

picture rowscaler::take() {
    result.pixels.resize(static_cast<std::size_t>(width) * height);
    if (keepown) result.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    return std::move(result);
}

}  // namespace platform
