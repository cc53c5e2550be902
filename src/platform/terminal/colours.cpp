/*
 * Turns a PC text attribute into the escape sequence that shows it, and finds a terminal's
 * abilities by matching the start of its name against a table. The colour count picks the form:
 * truecolours sends the palette's own values, other counts send ANSI colour numbers. No state is
 * kept between calls, so each sequence begins with a reset.
 */
#include "platform/terminal/colours.h"

namespace platform {

namespace {

struct namedkind {
    std::string_view prefix;
    terminalkind kind;
};

// First match wins; the Linux console has 8 colours and no alternate screen.
constexpr namedkind kinds[] = {
    {"linux", {8, false, false}},
    {"vt", {8, false, false}},
    {"dumb", {8, false, false, true, false}},
    {"xterm-kitty", {16, true, true, false}},
    {"alacritty", {16, true, true, false}},
    {"xterm", {16, true, true}},
    {"tmux", {16, true, true, true, true, true}},
    {"screen", {16, true, true, true, true, true}},
    {"rxvt", {16, true, false}},
};

// The VGA's text-mode palette, in PC order: the dark colours at two
// thirds, brown with its green halved, the bright ones with a third added.
constexpr rgb vgapalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// ";2;r;g;b" after 38 or 48.
std::string rgbparameters(int pccolour) {
    rgb c = vgacolour(pccolour);
    return ";2;" + std::to_string(c.red) + ";" + std::to_string(c.green) + ";" + std::to_string(c.blue);
}

std::string truecoloursgr(unsigned char attribute) {
    std::string s = "\x1b[0;38" + rgbparameters(attribute & 0x0F) + ";48" + rgbparameters((attribute >> 4) & 7);
    if (attribute & 0x80) s += ";5";
    return s + "m";
}

}  // namespace

bool takestruecolour(std::string_view colorterm) { return colorterm == "truecolor" || colorterm == "24bit"; }

rgb vgacolour(int pccolour) { return vgapalette[pccolour & 0x0F]; }

terminalkind kindofterminal(std::string_view term) {
    // A longer prefix must stand before a shorter one it begins with: "xterm-256color" misses
    // "xterm-kitty" and falls to "xterm".
    for (const namedkind& k : kinds)
        if (term.substr(0, k.prefix.size()) == k.prefix) return k.kind;
    return terminalkind{};
}

int ansicolour(int pccolour) {
    pccolour &= 7;
    // Green stays in the middle: 6 (binary 110) becomes 3 (binary 011).
    return (pccolour & 2) | ((pccolour & 1) << 2) | ((pccolour & 4) >> 2);
}

std::string sgrfor(unsigned char attribute, int colours) {
    // Must come first, since truecolours would also pass the test for 16 colours below.
    if (colours == truecolours) return truecoloursgr(attribute);
    int foreground = attribute & 7;
    bool bright = attribute & 8;
    int background = (attribute >> 4) & 7;
    bool blink = attribute & 0x80;

    std::string s = "\x1b[0;";
    // Attribute 0x1E gives "0;93;44" with 16 colours, and "0;33;1;44" with 8, where bold stands
    // for brightness.
    if (bright && colours >= 16) {
        s += std::to_string(90 + ansicolour(foreground));
    } else {
        s += std::to_string(30 + ansicolour(foreground));
        if (bright) s += ";1";
    }
    s += ";";
    s += std::to_string(40 + ansicolour(background));
    if (blink) s += ";5";
    s += "m";
    return s;
}

}  // namespace platform
