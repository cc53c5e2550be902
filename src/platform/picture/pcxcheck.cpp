// The check a PCX file passes before the graphics library reads it: the
// library trusts the header's sizes and reads past the end of a short
// body, so both are proved here first.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system/files.h"
#include "platform/picture/picture.h"

namespace platform {

namespace {

constexpr std::uint64_t headerbytes = 128;
constexpr std::uint64_t palettebytes = 769;  // the 0x0C marker and 256 colours
constexpr int longestrun = 63;
// Bytes per line beyond the width that writers use for padding.
constexpr int mostpadding = 7;

int byteat(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
int wordat(std::string_view bytes, std::size_t at) { return byteat(bytes, at) | byteat(bytes, at + 1) << 8; }

struct layout {
    int width = 0, height = 0, planes = 0, bytesperline = 0;
    std::uint64_t linebytes() const { return static_cast<std::uint64_t>(bytesperline) * planes; }
    std::uint64_t tail() const { return planes == 1 ? palettebytes : 0; }
    // The fewest bytes a line can be encoded in: full runs of 63, then one
    // byte for whatever is left.
    std::uint64_t shortestline() const { return 2 * (linebytes() / longestrun) + (linebytes() % longestrun ? 1 : 0); }
    // The most: every byte as a run of one.
    std::uint64_t longestline() const { return 2 * linebytes(); }
    std::uint64_t shortestfile() const { return headerbytes + shortestline() * height + tail(); }
    std::uint64_t longestfile() const { return headerbytes + longestline() * height + tail(); }
    bool toolarge() const { return width > largestpicturewidth || height > largestpictureheight; }
};

pcxcheck verdict(const layout& l, pcxverdict v) { return {v, l.width, l.height, l.planes}; }

// The header's fields and what they promise of the file's length.
pcxcheck checkheader(std::string_view header, std::uint64_t filesize, layout& l) {
    if (header.size() < headerbytes || filesize < headerbytes) return {};
    if (byteat(header, 0) != 10 || byteat(header, 2) != 1 || byteat(header, 3) != 8) return {};
    l.planes = byteat(header, 65);
    if (l.planes != 1 && l.planes != 3) return {};
    int xmin = wordat(header, 4), ymin = wordat(header, 6), xmax = wordat(header, 8), ymax = wordat(header, 10);
    if (xmax < xmin || ymax < ymin) return {};
    l.width = xmax - xmin + 1;
    l.height = ymax - ymin + 1;
    l.bytesperline = wordat(header, 66);
    if (l.bytesperline < l.width || l.bytesperline > l.width + mostpadding) return verdict(l, pcxverdict::damaged);
    if (filesize < l.shortestfile()) return verdict(l, pcxverdict::damaged);
    if (l.toolarge()) return verdict(l, pcxverdict::toolarge);
    if (filesize > l.longestfile()) return verdict(l, pcxverdict::damaged);
    return verdict(l, pcxverdict::readable);
}

// Walks the run-length body as the library decodes it (a run never
// carries into the next line) without keeping it; the position after it,
// or 0 when the body does not end before `end`.
std::size_t bodyend(std::string_view bytes, const layout& l, std::size_t end) {
    std::size_t at = headerbytes;
    for (int y = 0; y < l.height; ++y) {
        std::uint64_t x = 0;
        while (x < l.linebytes()) {
            if (at >= end) return 0;
            int c = byteat(bytes, at++);
            if ((c & 0xC0) == 0xC0) {
                if (at >= end) return 0;
                ++at;
                x += c & 0x3F;
            } else {
                ++x;
            }
        }
    }
    return at;
}

// The library takes the first 0x0C after the body as the palette's
// marker; it must be the one that leaves exactly 768 bytes after it.
bool palettefollows(std::string_view bytes, std::size_t from) {
    std::size_t marker = bytes.size() - palettebytes;
    if (byteat(bytes, marker) != 0x0C) return false;
    return bytes.substr(from, marker - from).find('\x0C') == std::string_view::npos;
}

}  // namespace

pcxcheck checkpcx(std::string_view bytes) {
    layout l;
    pcxcheck header = checkheader(bytes.substr(0, headerbytes), bytes.size(), l);
    if (header.verdict != pcxverdict::readable) return header;
    std::size_t end = bytes.size() - l.tail();
    std::size_t after = bodyend(bytes, l, end);
    if (after == 0) return verdict(l, pcxverdict::damaged);
    if (l.planes == 1 && !palettefollows(bytes, after)) return verdict(l, pcxverdict::damaged);
    return header;
}

pcxcheck checkpcxfile(std::string_view dospath, std::string* bytes) {
    std::FILE* file = openfile(dospath, "rb");
    if (!file) return {};
    std::string contents(headerbytes, '\0');
    std::size_t got = std::fread(contents.data(), 1, headerbytes, file);
    long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    layout l;
    pcxcheck header = got == headerbytes && size > 0
                          ? checkheader(contents, static_cast<std::uint64_t>(size), l)
                          : pcxcheck{};
    if (header.verdict != pcxverdict::readable || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return header;
    }
    // The header bounded the length: a readable picture is a few megabytes.
    contents.assign(static_cast<std::size_t>(size), '\0');
    got = std::fread(contents.data(), 1, contents.size(), file);
    std::fclose(file);
    if (got != contents.size()) return verdict(l, pcxverdict::damaged);
    pcxcheck result = checkpcx(contents);
    if (bytes && result.verdict == pcxverdict::readable) *bytes = std::move(contents);
    return result;
}

}  // namespace platform
