#include "autoadd/boxes.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t innercells = autoaddbox::width - 2;

// The frame and title rows 6 to 9 and the bottom row 16 that the question
// and the confirmation share.
void drawboxframe(u8 attribute) {
    drawbox(autoaddbox::column, 6, autoaddbox::width, attribute,
            {topframe(), centred("Auto-Add!"), boxseparator()});
    for (u8 row = 9; row <= 15; ++row) autoaddbox::drawrow(row, blankline(), attribute);
    autoaddbox::drawrow(16, bottomframe(), attribute);
}

// The game found, its description and " (name)", centred on row 12. One
// that is wider than the box goes on on row 13, broken at a blank; what
// still does not fit there ends in "...", and the name is always shown.
void drawfound(std::string_view description, std::string_view name, u8 attribute) {
    std::string named = " (" + std::string(name) + ")";
    std::string found = std::string(description) + named;
    if (found.size() <= innercells) {
        centretext(12, found, attribute);
        return;
    }
    std::size_t cut = description.rfind(' ', innercells);
    if (cut == std::string_view::npos || cut == 0) cut = std::min(innercells, description.size());
    std::string first(description.substr(0, cut));
    std::string_view rest = description.substr(cut);
    if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    std::string second(rest);
    if (second.size() + named.size() > innercells) second = second.substr(0, innercells - named.size() - 3) + "...";
    centretext(12, first, attribute);
    centretext(13, second.empty() ? named.substr(1) : second + named, attribute);
}

}  // namespace

void drawquestionbox() {
    u8 attribute = schemeattr(5);
    drawboxframe(attribute);
    autoaddbox::drawrow(10, centred("This function will automatically add games"), attribute);
    autoaddbox::drawrow(11, centred("to KIRALO.INI based on the output of"), attribute);
    autoaddbox::drawrow(12, centred("MAME.EXE's -listfull command!"), attribute);
    autoaddbox::drawrow(14, centred("Sure you want to do it?  (Y/N)"), attribute);
}

void drawpleasewait() { autoaddbox::drawrow(14, centred("PLEASE WAIT!"), schemeattr(5)); }

void drawconfirmbox(std::string_view description, std::string_view name) {
    u8 attribute = schemeattr(5);
    drawboxframe(attribute);
    autoaddbox::drawrow(10, centred("The following game has been found which is"), attribute);
    autoaddbox::drawrow(11, centred("not in your current KIRALO.INI file :"), attribute);
    drawfound(description, name, attribute);
    autoaddbox::drawrow(14, centred("Do you want to add it? (Y/N)"), attribute);
    autoaddbox::drawrow(15, centred("(ESCAPE to quit AUTO-ADD mode immediately)"), attribute);
}
