// PCX pictures made in code for the viewer's tests: 8-bit pictures with a
// 256-colour palette at the end, 24-bit pictures in three planes, and
// helpers for damaging their headers.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct pcximage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;         // width * height palette indices, row by row
    std::array<std::uint8_t, 768> palette{};  // red, green, blue (0 to 255) of each colour
};

// A picture whose colours change every few pixels in both directions;
// colour 0 is black and is not used inside it.
pcximage patternpicture(int width, int height);
// A picture of one colour (index 1) given as red, green, blue.
pcximage plainpicture(int width, int height, std::uint32_t rgb);

// The file of the picture: 8 bits in one plane, run-length encoded line by
// line with an even number of bytes per line, then 0x0C and the palette.
std::string pcxfile(const pcximage& image);
// The same picture in three planes of 8 bits (no palette).
std::string pcxfile24(const pcximage& image);

// Header fields for damaging a file.
namespace pcxfield {
constexpr int manufacturer = 0, encoding = 2, bitsperplane = 3, xmin = 4, ymin = 6, xmax = 8, ymax = 10,
              planes = 65, bytesperline = 66;
}
// Writes a 16-bit little-endian word at the offset.
void setword(std::string& file, int offset, int value);
