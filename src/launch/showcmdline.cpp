// The View box of a game's command line (F9).
#include <string>

#include "launch/launch.h"
#include "main/keyboard.h"
#include "platform/foldcase.h"
#include "screen/box.h"
#include "screen/screen.h"

namespace {

constexpr int boxcolumn = 1;
constexpr int boxwidth = 78;
constexpr int firsttextrow = 9;
constexpr int textrows = 5;
constexpr int textcolumn = 3;
constexpr int rowlength = 74;

void drawcmdbox(u8 attribute) {
    drawbox(boxcolumn, 6, boxwidth, attribute, {topframe(), centred("CURRENT COMMAND LINE"), boxseparator()});
    for (int row = firsttextrow; row < firsttextrow + textrows; ++row)
        drawboxline(boxcolumn, static_cast<u8>(row), boxwidth, blankline(), attribute);
    drawbox(boxcolumn, 14, boxwidth, attribute, {centred("PRESS ANY KEY"), bottomframe()});
}

// The line in rows of 74; a line longer than the box ends its last row
// with "...".
void drawline(const std::string& text, u8 attribute) {
    std::size_t at = 0;
    for (int row = 0; row < textrows && at < text.size(); ++row) {
        std::string part = text.substr(at, rowlength);
        at += part.size();
        if (row == textrows - 1 && at < text.size()) part = part.substr(0, rowlength - 3) + "...";
        puttext(textcolumn, static_cast<u8>(firsttextrow + row), part, attribute);
    }
}

}  // namespace

void showcmdline(int i) {
    std::string program;
    int n = buildcmdline(program, i);
    std::string line = platform::folded(program);
    for (int k = 1; k < n; ++k) line += " " + cmdargs.args[k];
    u8 attribute = schemeattr(1);
    drawcmdbox(attribute);
    drawline(line, attribute);
    waitkey();
}
