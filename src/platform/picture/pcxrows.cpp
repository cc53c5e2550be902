/*
 * Loads a PCX picture at a requested size, decoding it one line at a time instead of holding the
 * whole body. The header gives the layout, then the end of the body is found, and each line is
 * decoded, turned into red, green and blue, and handed to a rowscaler that builds the result. The
 * steps share the file's position: the header is read from the start, and finding the body's end
 * must leave the file at the first byte after the header, where line reading begins.
 */
#include "platform/picture/pcxrows.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/system/files.h"
#include "platform/picture/pngload.h"
#include "platform/picture/rowscaler.h"

namespace platform {

namespace {

constexpr long headerbytes = 128;
constexpr long palettebytes = 769;  // the 0x0C marker and 256 colours
constexpr int mostpadding = 7;

// Closes the file on every way out of the loader. Copying is forbidden because two owners would
// close it twice; file is null when opening failed.
struct pcxfile {
    std::FILE* file;
    explicit pcxfile(std::string_view dospath) : file(openfile(dospath, "rb")) {}
    ~pcxfile() {
        if (file) std::fclose(file);
    }
    pcxfile(const pcxfile&) = delete;
    pcxfile& operator=(const pcxfile&) = delete;
};

struct pcxlayout {
    int width = 0, height = 0, planes = 0, bytesperline = 0;
};

// A colour of 8 bits brought to 6 and back, as the PC's palette held it.
std::uint8_t sixbits(int value) {
    unsigned v = static_cast<unsigned>(value) >> 2 & 63u;
    return static_cast<std::uint8_t>(v << 2 | v >> 4);
}

bool readlayout(std::FILE* file, pcxlayout& l) {
    std::array<unsigned char, headerbytes> h{};
    if (std::fread(h.data(), 1, h.size(), file) != h.size()) return false;
    if (h[0] != 10 || h[2] != 1 || h[3] != 8 || (h[65] != 1 && h[65] != 3)) return false;
    auto word = [&](int at) { return h[at] | h[at + 1] << 8; };
    if (word(8) < word(4) || word(10) < word(6)) return false;
    // The corners are inclusive, hence the + 1: from 0 to 319 is a width of 320.
    l = {word(8) - word(4) + 1, word(10) - word(6) + 1, h[65], word(66)};
    // A line must cover the width and may carry a little padding: for a width of 318, 318 to 325
    // bytes are accepted.
    return l.bytesperline >= l.width && l.bytesperline <= l.width + mostpadding;
}

// The palette at the end of the file; the body must end before it.
bool readpalette(std::FILE* file, std::array<std::uint8_t, 768>& palette, long& bodyend) {
    if (std::fseek(file, -palettebytes, SEEK_END) != 0) return false;
    // The body ends where the marker stands: in a file of 1000 bytes that is 1000 - 769 = 231.
    bodyend = std::ftell(file);
    if (bodyend < headerbytes || std::fgetc(file) != 0x0C) return false;
    std::array<unsigned char, 768> bytes{};
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    for (int i = 0; i < 768; ++i) palette[i] = sixbits(bytes[i]);
    // Back to the start of the body, where readline expects the file to be.
    return std::fseek(file, headerbytes, SEEK_SET) == 0;
}

// One line of the run-length body (a run never carries into the next).
bool readline(std::FILE* file, std::vector<std::uint8_t>& line, long& left) {
    std::size_t x = 0;
    while (x < line.size()) {
        // left counts the body's unread bytes. Without it a short body would go on into the
        // palette and decode that as pixels.
        if (left-- <= 0) return false;
        int c = std::fgetc(file);
        if (c == EOF) return false;
        int count = 1;
        if ((c & 0xC0) == 0xC0) {
            // The low six bits are the run's length: 0xC5 repeats the next byte five times. A
            // length of 0 uses up two bytes and writes nothing, and left still bounds the loop.
            count = c & 0x3F;
            if (left-- <= 0) return false;
            c = std::fgetc(file);
            if (c == EOF) return false;
        }
        // What a run has beyond the end of the line is dropped.
        for (; count > 0 && x < line.size(); --count) line[x++] = static_cast<std::uint8_t>(c);
    }
    return true;
}

void torgb(const pcxlayout& l, const std::vector<std::uint8_t>& line, const std::array<std::uint8_t, 768>& palette,
           std::vector<std::uint8_t>& rgb) {
    // With three planes the line holds all its reds, then greens, then blues, each bytesperline
    // long. Stopping at the width skips the padding. Palette entries were already brought to 6
    // bits by readpalette, so only the planes' values need it here.
    for (int x = 0; x < l.width; ++x) {
        for (int k = 0; k < 3; ++k)
            rgb[x * 3 + k] = l.planes == 1 ? palette[line[x] * 3 + k] : sixbits(line[k * l.bytesperline + x]);
    }
}

}  // namespace

pcxverdict loadpcxscaled(std::string_view dospath, int width, int height, picture& result) {
    pcxfile f(dospath);
    pcxlayout l;
    if (!f.file || !readlayout(f.file, l)) return pcxverdict::damaged;
    // Both the file's size and the requested one are tested before any buffer is sized from them.
    if (!decodablesize(l.width, l.height) || !decodablesize(width, height)) return pcxverdict::toolarge;
    std::array<std::uint8_t, 768> palette{};
    long bodyend = 0;
    if (l.planes == 1 && !readpalette(f.file, palette, bodyend)) return pcxverdict::damaged;
    // Three planes carry no palette, so the body may run to the end of the file.
    if (l.planes == 3) {
        if (std::fseek(f.file, 0, SEEK_END) != 0 || (bodyend = std::ftell(f.file)) < headerbytes ||
            std::fseek(f.file, headerbytes, SEEK_SET) != 0)
            return pcxverdict::damaged;
    }
    // One count for the whole body: readline takes it by reference and lowers it from line to
    // line.
    long left = bodyend - headerbytes;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(l.bytesperline) * l.planes);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(l.width) * 3);
    rowscaler out(l.width, l.height, width, height);
    for (int y = 0; y < l.height; ++y) {
        if (!readline(f.file, line, left)) return pcxverdict::damaged;
        torgb(l, line, palette, rgb);
        out.addrow(rgb.data());
    }
    // Assigned only after the last line, so a picture that breaks off leaves result as it was.
    result = out.take();
    return pcxverdict::readable;
}

}  // namespace platform
