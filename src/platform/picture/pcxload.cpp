// Loading a checked PCX picture, from the very bytes that were checked
// (the file cannot change in between). Palettes keep 6 bits a colour, as
// the PC's did; a picture of three planes gets a palette made for it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/picture/pcxquantize.h"

namespace platform {

namespace {

constexpr std::size_t headerbytes = 128;

int byteat(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
int wordat(std::string_view bytes, std::size_t at) { return byteat(bytes, at) | byteat(bytes, at + 1) << 8; }

// A colour of 8 bits brought to 6 and back, as the PC's palette held it.
std::uint8_t sixbits(int value) {
    unsigned v = static_cast<unsigned>(value) >> 2 & 63u;
    return static_cast<std::uint8_t>(v << 2 | v >> 4);
}

// The run-length body, line by line; the check proved that it is whole.
std::vector<std::uint8_t> decodebody(std::string_view bytes, std::size_t linebytes, int height) {
    std::vector<std::uint8_t> lines(linebytes * static_cast<std::size_t>(height));
    std::size_t at = headerbytes;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* line = lines.data() + linebytes * static_cast<std::size_t>(y);
        std::size_t x = 0;
        while (x < linebytes && at < bytes.size()) {
            int c = byteat(bytes, at++);
            int count = 1;
            if ((c & 0xC0) == 0xC0 && at < bytes.size()) {
                count = c & 0x3F;
                c = byteat(bytes, at++);
            }
            for (; count > 0 && x < linebytes; --count) line[x++] = static_cast<std::uint8_t>(c);
        }
    }
    return lines;
}

void onepalette(std::string_view bytes, const std::vector<std::uint8_t>& lines, std::size_t linebytes,
                picture& result) {
    for (int y = 0; y < result.height; ++y)
        std::copy_n(lines.begin() + static_cast<std::ptrdiff_t>(linebytes * y), result.width,
                    result.pixels.begin() + static_cast<std::ptrdiff_t>(y) * result.width);
    std::size_t palette = bytes.size() - 768;
    for (int i = 0; i < 768; ++i) result.palette[i] = sixbits(byteat(bytes, palette + i));
}

void threeplanes(const std::vector<std::uint8_t>& lines, std::size_t bytesperline, picture& result) {
    std::vector<std::uint32_t> colours(result.pixels.size());
    for (int y = 0; y < result.height; ++y) {
        const std::uint8_t* line = lines.data() + bytesperline * 3 * static_cast<std::size_t>(y);
        for (int x = 0; x < result.width; ++x) {
            std::uint32_t r = sixbits(line[x]), g = sixbits(line[bytesperline + x]),
                          b = sixbits(line[2 * bytesperline + x]);
            colours[static_cast<std::size_t>(y) * result.width + x] = r << 16 | g << 8 | b;
        }
    }
    quantize(colours, result.pixels, result.palette);
}

}  // namespace

pcxverdict loadpcx(std::string_view dospath, picture& result) {
    std::string bytes;
    pcxcheck check = checkpcxfile(dospath, &bytes);
    if (check.verdict != pcxverdict::readable) return check.verdict;
    std::size_t bytesperline = static_cast<std::size_t>(wordat(bytes, 66));
    std::vector<std::uint8_t> lines = decodebody(bytes, bytesperline * check.planes, check.height);
    result.width = check.width;
    result.height = check.height;
    result.pixels.assign(static_cast<std::size_t>(check.width) * check.height, 0);
    result.palette.fill(0);
    if (check.planes == 1) onepalette(bytes, lines, bytesperline, result);
    else threeplanes(lines, bytesperline, result);
    return pcxverdict::readable;
}

}  // namespace platform
