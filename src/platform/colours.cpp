/*
 * Finds a terminal's abilities by the start of its TERM name, and turns a PC attribute byte into
 * an escape sequence, both colours passing through ansicolour.
 */
#include "platform/colours.h"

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
    {"tmux", {16, true, true}},
    {"screen", {16, true, true}},
    {"rxvt", {16, true, false}},
};

}  // namespace

terminalkind kindofterminal(std::string_view term) {
    // The longer xterm-kitty must stand before xterm in the table, or the shorter prefix would
    // match it first and report blinking.
    for (const namedkind& k : kinds)
        if (term.substr(0, k.prefix.size()) == k.prefix) return k.kind;
    return terminalkind{};
}

int ansicolour(int pccolour) {
    pccolour &= 7;
    // The green bit stays where it is: 1 becomes 4, 4 becomes 1, 3 becomes 6.
    return (pccolour & 2) | ((pccolour & 1) << 2) | ((pccolour & 4) >> 2);
}

std::string sgrfor(unsigned char attribute, int colours) {
    int foreground = attribute & 7;
    bool bright = attribute & 8;
    int background = (attribute >> 4) & 7;
    bool blink = attribute & 0x80;

    std::string s = "\x1b[0;";
    // Attribute 0x1C gives 0;91;44 with 16 colours, but 0;31;1;44 with 8.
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
