// PC text attributes as terminal colours, and what each kind of terminal
// can show.
#pragma once
#include <string>
#include <string_view>

namespace platform {

struct terminalkind {
    int colours = 16;           // 8: bright foregrounds are shown bold
    bool alternatescreen = true;
    bool modifyotherkeys = true;  // understands xterm's modifyOtherKeys request
    bool blinks = true;         // shows blinking text (kitty and Alacritty do not)
    bool placestext = true;     // can move the cursor at all ("dumb" cannot)
};

// What the terminal named by TERM can do; unknown names are taken for an
// xterm-like terminal.
terminalkind kindofterminal(std::string_view term);

// The ANSI colour of a PC colour 0 to 7 (the red and blue bits swapped).
int ansicolour(int pccolour);

// The SGR sequence that sets the attribute exactly (all earlier
// attributes reset): foreground 0-15, background 0-7, top bit blinking.
std::string sgrfor(unsigned char attribute, int colours);

}  // namespace platform
