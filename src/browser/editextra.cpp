#include <cstring>
#include <string>

#include "browser/optioneditor.h"
#include "db/gamedb.h"
#include "edit/edit.h"
#include "screen/screen.h"

namespace {

constexpr int extralength = 77;

std::string boxline(unsigned char left, char middle, unsigned char right) {
    std::string line(80, middle);
    line.front() = static_cast<char>(left);
    line.back() = static_cast<char>(right);
    return line;
}

std::string boxtext(const char* text) {
    std::string line = boxline(0xB3, ' ', 0xB3);
    line.replace(1, std::strlen(text), text);
    return line;
}

void drawextrabox() {
    u8 attribute = schemeattr(1);
    puttext(0, 8, boxline(0xDA, '\xC4', 0xBF), attribute);
    puttext(0, 9, boxtext("                             Edit Extra Parameters                            "),
            attribute);
    puttext(0, 10, boxline(0xC3, '\xC4', 0xB4), attribute);
    puttext(0, 11, boxline(0xB3, ' ', 0xB3), attribute);
    puttext(0, 12, boxtext(" Extra Parameters :"), attribute);
    puttext(0, 13, boxline(0xB3, ' ', 0xB3), attribute);
    puttext(0, 14, boxline(0xB3, ' ', 0xB3), attribute);
    puttext(0, 15, boxline(0xC0, '\xC4', 0xD9), attribute);
}

}  // namespace

void editextra(int index) {
    char* extra = gamedb.records[index].extra;
    drawextrabox();
    char working[sizeof gamedb.records[index].extra] = {};
    if (!isunset(extra)) {
        const void* end = std::memchr(extra, 0, sizeof working - 1);
        std::size_t length = end ? static_cast<const char*>(end) - extra : sizeof working - 1;
        setfield(working, std::string_view(extra, length));
    }
    std::uint8_t ended = editfield(1, 13, 15, working, extralength);
    if (working[0] == 0) setfield(working, "!none");
    if (ended == 27) return;
    if (std::strncmp(working, extra, sizeof working) != 0) setfield(gamedb.records[index].extra, working);
}
