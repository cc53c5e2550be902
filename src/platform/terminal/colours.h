// PC text attributes as terminal colours, and what each kind of terminal
// can show.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The colours value of a terminal that takes 24-bit colour: every colour
// is sent as the PC's own (VGA) value.
constexpr int truecolours = 1 << 24;

struct terminalkind {
    int colours = 16;           // 8: bright foregrounds are shown bold; or truecolours
    bool alternatescreen = true;
    bool modifyotherkeys = true;  // understands xterm's modifyOtherKeys request
    bool blinks = true;         // shows blinking text (kitty and Alacritty do not)
    bool placestext = true;     // can move the cursor at all ("dumb" cannot)
    bool multiplexer = false;   // tmux or screen, which pass no pictures on
};

// What the terminal named by TERM can do; unknown names are taken for an
// xterm-like terminal.
terminalkind kindofterminal(std::string_view term);

// Does the COLORTERM value say that the terminal takes 24-bit colour?
bool takestruecolour(std::string_view colorterm);

struct rgb {
    int red, green, blue;
};
// The colour the VGA showed for a PC colour 0 to 15.
rgb vgacolour(int pccolour);

// The ANSI colour of a PC colour 0 to 7 (the red and blue bits swapped).
int ansicolour(int pccolour);

// The SGR sequence that sets the attribute exactly (all earlier
// attributes reset): foreground 0-15, background 0-7, top bit blinking.
std::string sgrfor(unsigned char attribute, int colours);

}  // namespace platform
