#include "autoadd/boxes.h"

#include <string>

namespace {

// The frame and title rows 6 to 9 and the bottom row 16 that the question
// and the confirmation share.
void drawboxframe(u8 attribute) {
    drawbox(autoaddbox::column, 6, autoaddbox::width, attribute,
            {topframe(), centred("Auto-Add!"), boxseparator()});
    for (u8 row = 9; row <= 15; ++row) autoaddbox::drawrow(row, blankline(), attribute);
    autoaddbox::drawrow(16, bottomframe(), attribute);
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
    std::string found(description);
    found += " (";
    found += name;
    found += ")";
    centretext(12, found, attribute);
    autoaddbox::drawrow(14, centred("Do you want to add it? (Y/N)"), attribute);
    autoaddbox::drawrow(15, centred("(ESCAPE to quit AUTO-ADD mode immediately)"), attribute);
}
