#include "support/pngwriter.h"

#include <zlib.h>

#include <vector>

namespace {

// PNG numbers have their highest byte first: 640 gives 00 00 02 80.
void putword(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift & 0xFF));
}

// The length counts the data alone, but the checksum covers the four letters of the type as well,
// so both are joined before crc32 runs.
void putchunk(std::string& out, const char* type, const std::string& data) {
    putword(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    putword(out, static_cast<std::uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

std::string header(int width, int height, bool interlaced = false) {
    std::string ihdr;
    putword(ihdr, static_cast<std::uint32_t>(width));
    putword(ihdr, static_cast<std::uint32_t>(height));
    ihdr += std::string("\x08\x02\x00\x00", 4);  // 8 bits, RGB, deflate, no filter
    ihdr.push_back(interlaced ? '\x01' : '\x00');   // Adam7 or none
    std::string out = "\x89PNG\r\n\x1a\n";
    putchunk(out, "IHDR", ihdr);
    return out;
}

std::string compressed(const std::string& raw) {
    // compressBound gives the worst case, so the buffer is large enough; compress then sets size
    // to the bytes really used.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> out(size);
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), size);
}

// The rows of the pixels from (left, top) on, every xstep-th of every
// ystep-th, each row unfiltered; nothing for a part without pixels.
void putrows(std::string& raw, int width, int height, int left, int top, int xstep, int ystep,
             const std::function<std::uint32_t(int x, int y)>& colour) {
    if (left >= width) return;
    for (int y = top; y < height; y += ystep) {
        raw.push_back('\0');
        for (int x = left; x < width; x += xstep) {
            std::uint32_t c = colour(x, y);
            raw.push_back(static_cast<char>(c >> 16 & 0xFF));
            raw.push_back(static_cast<char>(c >> 8 & 0xFF));
            raw.push_back(static_cast<char>(c & 0xFF));
        }
    }
}

std::string wholefile(int width, int height, bool interlaced, const std::string& raw) {
    std::string out = header(width, height, interlaced);
    putchunk(out, "IDAT", compressed(raw));
    putchunk(out, "IEND", "");
    return out;
}

}  // namespace

std::string pngfile(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(width * 3 + 1) * height);
    putrows(raw, width, height, 0, 0, 1, 1, colour);
    return wholefile(width, height, false, raw);
}

std::string interlacedpngfile(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour) {
    // Adam7: each pass's first column and row and its steps.
    const struct {
        int left, top, xstep, ystep;
    } passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::string raw;
    raw.reserve(static_cast<std::size_t>(width * 3 + 7) * height);
    for (const auto& p : passes) putrows(raw, width, height, p.left, p.top, p.xstep, p.ystep, colour);
    return wholefile(width, height, true, raw);
}

std::string pngheaderonly(int width, int height) {
    std::string out = header(width, height);
    putchunk(out, "IDAT", compressed(std::string(16, '\0')));
    putchunk(out, "IEND", "");
    return out;
}
