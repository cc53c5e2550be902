/*
 * Makes PCX files in memory from a palette picture. The picture makers fill a pcximage, and the
 * two file writers put a 128-byte header before its run-length encoded lines, either as palette
 * indices in one plane or as colours looked up in the palette and split into three planes. The
 * finished file is a plain string, so a test can overwrite header words at fixed offsets.
 */
#include "support/pcxwriter.h"

#include <algorithm>

namespace {

void putword(std::string& out, int value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

std::string header(const pcximage& image, int planes, int bytesperline) {
    std::string h;
    h += '\x0A';  // manufacturer
    h += '\x05';  // version 3.0 and later
    h += '\x01';  // run-length encoding
    h += '\x08';  // bits per pixel in each plane
    putword(h, 0);
    putword(h, 0);
    // The header holds the last column and row, not the size: a width of 320 is stored as 319,
    // bytes 3F 01.
    putword(h, image.width - 1);
    putword(h, image.height - 1);
    putword(h, 72);
    putword(h, 72);
    h.append(48, '\0');  // 16-colour palette, unused
    h += '\0';
    h += static_cast<char>(planes);
    putword(h, bytesperline);
    putword(h, 1);
    // The fields so far fill 70 bytes; zeros bring the header to the 128 after which the picture
    // data starts.
    h.resize(128, '\0');
    return h;
}

// One line of bytes, run-length encoded; a run never crosses the line.
void encodeline(std::string& out, const std::vector<std::uint8_t>& line) {
    std::size_t i = 0;
    while (i < line.size()) {
        // A count byte has its top two bits set and the run in the lower six, hence at most 63. A
        // single byte from 0xC0 up would look like a count, so it gets one too: 100 bytes of 5
        // become FF 05 E5 05, and a lone C0 becomes C1 C0.
        std::size_t run = 1;
        while (i + run < line.size() && run < 63 && line[i + run] == line[i]) ++run;
        if (run > 1 || line[i] >= 0xC0) out += static_cast<char>(0xC0 | run);
        out += static_cast<char>(line[i]);
        i += run;
    }
}

int evenbytes(int width) { return width + (width & 1); }

}  // namespace

pcximage patternpicture(int width, int height) {
    pcximage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>(1 + ((x / 8) * 7 + (y / 8) * 3) % 255);
    // The casts keep the low eight bits: colour 7 gets red 259 - 256 = 3, green 248 and blue 637 -
    // 512 = 125.
    for (int c = 1; c < 256; ++c) {
        image.palette[c * 3] = static_cast<std::uint8_t>(c * 37);
        image.palette[c * 3 + 1] = static_cast<std::uint8_t>(255 - c);
        image.palette[c * 3 + 2] = static_cast<std::uint8_t>(c * 91);
    }
    return image;
}

pcximage plainpicture(int width, int height, std::uint32_t rgb) {
    pcximage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, 1);
    image.palette[3] = static_cast<std::uint8_t>(rgb >> 16);
    image.palette[4] = static_cast<std::uint8_t>(rgb >> 8);
    image.palette[5] = static_cast<std::uint8_t>(rgb);
    return image;
}

std::string pcxfile(const pcximage& image) {
    int bytes = evenbytes(image.width);
    std::string out = header(image, 1, bytes);
    // With an odd width the copy below leaves the last byte alone, so the padding stays 0.
    std::vector<std::uint8_t> line(bytes, 0);
    for (int y = 0; y < image.height; ++y) {
        auto row = image.pixels.begin() + static_cast<long>(y) * image.width;
        std::copy(row, row + image.width, line.begin());
        encodeline(out, line);
    }
    out += '\x0C';
    out.append(reinterpret_cast<const char*>(image.palette.data()), image.palette.size());
    return out;
}

std::string pcxfile24(const pcximage& image) {
    int bytes = evenbytes(image.width);
    std::string out = header(image, 3, bytes);
    std::vector<std::uint8_t> line(bytes, 0);
    for (int y = 0; y < image.height; ++y) {
        // Each line is stored as all its reds, then all its greens, then all its blues, and no run
        // crosses from one plane to the next.
        for (int plane = 0; plane < 3; ++plane) {
            for (int x = 0; x < image.width; ++x) {
                int c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
                line[x] = image.palette[c * 3 + plane];
            }
            encodeline(out, line);
        }
    }
    return out;
}

// The file must reach past offset + 1. Both bytes are replaced, so a word written at a one-byte
// field such as planes (65) also changes the low byte of bytesperline (66).
void setword(std::string& file, int offset, int value) {
    file[offset] = static_cast<char>(value & 0xFF);
    file[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}
