// The View box of a game's command line (F9).
#include <cctype>
#include <string>

#include "launch/launch.h"
#include "main/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int boxcolumn = 1;
constexpr int boxwidth = 78;
constexpr int firsttextrow = 9;
constexpr int textrows = 5;
constexpr int textcolumn = 3;
constexpr int rowlength = 74;

std::string edge(unsigned char left, unsigned char right) {
    std::string row(boxwidth, static_cast<char>(0xC4));
    row.front() = static_cast<char>(left);
    row.back() = static_cast<char>(right);
    return row;
}

std::string boxed(const std::string& inner) {
    return static_cast<char>(0xB3) + inner + static_cast<char>(0xB3);
}

void drawbox(u8 attribute) {
    puttext(boxcolumn, 6, edge(0xDA, 0xBF), attribute);
    puttext(boxcolumn, 7, boxed(std::string(28, ' ') + "CURRENT COMMAND LINE" + std::string(28, ' ')),
            attribute);
    puttext(boxcolumn, 8, edge(0xC3, 0xB4), attribute);
    for (int row = firsttextrow; row < firsttextrow + textrows; ++row)
        puttext(boxcolumn, static_cast<u8>(row), boxed(std::string(boxwidth - 2, ' ')), attribute);
    puttext(boxcolumn, 14, boxed(std::string(31, ' ') + "PRESS ANY KEY" + std::string(32, ' ')), attribute);
    puttext(boxcolumn, 15, edge(0xC0, 0xD9), attribute);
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
    std::string line;
    for (char c : program) line += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int k = 1; k < n; ++k) line += " " + cmdargs.args[k];
    u8 attribute = schemeattr(1);
    drawbox(attribute);
    drawline(line, attribute);
    waitkey();
}
