/*
 * Makes PNG files in memory: the signature and an IHDR chunk, one IDAT chunk with the
 * zlib-compressed rows, and an empty IEND chunk. The full writer asks a function for each pixel's
 * colour, while the header-only one compresses a few zero bytes instead of rows.
 */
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

std::string header(int width, int height) {
    std::string ihdr;
    putword(ihdr, static_cast<std::uint32_t>(width));
    putword(ihdr, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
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

}  // namespace

std::string pngfile(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(width * 3 + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type, 0 for none, so a row of 2 pixels takes 7 bytes.
        raw.push_back('\0');
        for (int x = 0; x < width; ++x) {
            std::uint32_t c = colour(x, y);
            raw.push_back(static_cast<char>(c >> 16 & 0xFF));
            raw.push_back(static_cast<char>(c >> 8 & 0xFF));
            raw.push_back(static_cast<char>(c & 0xFF));
        }
    }
    std::string out = header(width, height);
    putchunk(out, "IDAT", compressed(raw));
    putchunk(out, "IEND", "");
    return out;
}

std::string pngheaderonly(int width, int height) {
    std::string out = header(width, height);
    putchunk(out, "IDAT", compressed(std::string(16, '\0')));
    putchunk(out, "IEND", "");
    return out;
}
