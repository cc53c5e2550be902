// Cells in the locale's character set: see charset.h.
#include <string>

#include "platform/terminal/charset.h"
#include "platform/terminal/cp437.h"

namespace platform {

namespace {

// The nearest printable ASCII of the code page's glyphs 0 to 31, and of
// 128 to 255, 16 a row.
constexpr char lowglyphs[] = " oo*****#o#oodd*"   // 00: blank, faces, suits, bullets, signs, notes
                             "><|!PS-|^v><L-^v";  // 10: triangles, arrows, pilcrow, section
constexpr char highglyphs[] = "CueaaaaceeeiiiAA"  // 80
                              "EaAooouuyOUcLYPf"  // 90
                              "aiounNao?--\?\?!<>"  // A0
                              "###|++++++|+++++"  // B0: shades, frames
                              "++++-++++++++=++"  // C0
                              "+++++++++++#####"  // D0: frames, blocks
                              "asGpSsutFOOd8fen"  // E0: Greek, infinity
                              "=+><()/~o..vn2# "; // F0
static_assert(sizeof lowglyphs == 33 && sizeof highglyphs == 129);

struct drawingletter {
    char32_t character;
    char letter;  // of the VT100 line-drawing set
};

// Single and double frames alike take the terminal's single lines.
constexpr drawingletter drawingletters[] = {
    {0x2500, 'q'}, {0x2550, 'q'}, {0x2502, 'x'}, {0x2551, 'x'},
    {0x250C, 'l'}, {0x2552, 'l'}, {0x2553, 'l'}, {0x2554, 'l'},
    {0x2510, 'k'}, {0x2555, 'k'}, {0x2556, 'k'}, {0x2557, 'k'},
    {0x2514, 'm'}, {0x2558, 'm'}, {0x2559, 'm'}, {0x255A, 'm'},
    {0x2518, 'j'}, {0x255B, 'j'}, {0x255C, 'j'}, {0x255D, 'j'},
    {0x251C, 't'}, {0x255E, 't'}, {0x255F, 't'}, {0x2560, 't'},
    {0x2524, 'u'}, {0x2561, 'u'}, {0x2562, 'u'}, {0x2563, 'u'},
    {0x252C, 'w'}, {0x2564, 'w'}, {0x2565, 'w'}, {0x2566, 'w'},
    {0x2534, 'v'}, {0x2567, 'v'}, {0x2568, 'v'}, {0x2569, 'v'},
    {0x253C, 'n'}, {0x256A, 'n'}, {0x256B, 'n'}, {0x256C, 'n'},
    {0x2591, 'h'}, {0x2592, 'a'}, {0x2593, 'a'}, {0x2588, '0'}, {0x25A0, '0'},
    {0x00B7, '~'}, {0x2219, '~'}, {0x2022, '~'}, {0x00B0, 'f'}, {0x00B1, 'g'},
    {0x2264, 'y'}, {0x2265, 'z'}, {0x03C0, '{'}, {0x00A3, '}'}, {0x2666, '`'},
    {0x2191, '-'}, {0x2193, '.'}, {0x2190, ','}, {0x2192, '+'},
    {0x25B2, '-'}, {0x25BC, '.'}, {0x25C4, ','}, {0x25BA, '+'},
};

// The byte the terminal's line-drawing set shows the character with, or 0.
char drawingbyte(const lineset& lines, char32_t u) {
    for (const drawingletter& d : drawingletters)
        if (d.character == u) return lines.letters[static_cast<unsigned char>(d.letter)];
    return 0;
}

}  // namespace

char nearestascii(unsigned char c) {
    if (c < 32) return lowglyphs[c];
    if (c == 127) return '^';  // the house
    if (c > 127) return highglyphs[c - 128];
    return static_cast<char>(c);
}

int glyphwriter::localebyte(char32_t u) const {
    if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
    if (u >= 0xA0 && u <= 0xFF && singlebytecharacter(set, static_cast<unsigned char>(u)) == u)
        return static_cast<int>(u);
    return -1;
}

void glyphwriter::append(std::string& out, unsigned char c) {
    char32_t u = cp437tounicode[c];
    if (set == charset::utf8) return appendutf8(out, u);
    int b = localebyte(u);
    char drawn = b < 0 && usesdrawing() ? drawingbyte(lines, u) : 0;
    if (drawn && !drawing) out += lines.enter;
    if (!drawn && drawing) out += lines.leave;
    drawing = drawn != 0;
    out.push_back(drawn ? drawn : b >= 0 ? static_cast<char>(b) : nearestascii(c));
}

void glyphwriter::appendtext(std::string& out, unsigned char c) const {
    char32_t u = cp437tounicode[c];
    if (set == charset::utf8) return appendutf8(out, u);
    int b = localebyte(u);
    out.push_back(b >= 0 ? static_cast<char>(b) : nearestascii(c));
}

void glyphwriter::end(std::string& out) {
    if (drawing) out += lines.leave;
    drawing = false;
}

lineset linesetfrom(const char* enable, const char* enter, const char* leave, const char* acsc) {
    lineset l;
    if (!enter || !leave || !acsc) return l;
    l.enable = enable ? enable : "";
    l.enter = enter;
    l.leave = leave;
    // Pairs: the VT100 letter, then the byte this terminal shows it with.
    for (std::string_view pairs(acsc); pairs.size() >= 2; pairs.remove_prefix(2)) {
        unsigned char letter = static_cast<unsigned char>(pairs[0]);
        if (letter < 128 && pairs[1] != 0) l.letters[letter] = pairs[1];
    }
    return l;
}

}  // namespace platform
