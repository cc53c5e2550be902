// PNG pictures, the form today's emulator writes its snapshots in,
// decoded row by row into the size they are shown at.
#pragma once
#include <cstdio>
#include <string_view>

#include "platform/picture/picture.h"

namespace platform {

// The largest picture decoded at all: more on a side, or more pixels in
// all, is refused before any row is read.
constexpr int largestdecodedside = 16384;
constexpr long long largestdecodedpixels = 1ll << 24;

// Does a picture of that size stay within the limits above?
inline bool decodablesize(long long width, long long height) {
    return width >= 1 && height >= 1 && width <= largestdecodedside && height <= largestdecodedside &&
           width * height <= largestdecodedpixels;
}

enum class pngverdict {
    readable,  // a PNG header of a size that can be decoded
    toolarge,  // sound header, but beyond the limits
    damaged,   // no PNG, or broken
};

struct pngheader {
    pngverdict verdict = pngverdict::damaged;
    int width = 0;
    int height = 0;
};

// PNG pictures are decoded by the graphics plugin: can it be loaded?
bool pngdecoding();

// Reads the file's header only (damaged also when pngdecoding is false).
pngheader checkpngfile(std::string_view dospath);

// Decodes the whole picture into width x height pixels, each the average
// of the pixels it covers: in its own colours (rgb) and in 256. Anything
// but readable leaves result as it was.
pngverdict loadpng(std::string_view dospath, int width, int height, picture& result);

}  // namespace platform
