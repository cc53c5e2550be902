#include <cstring>
#include <string>

#include "browser/optioneditor.h"
#include "db/gamedb.h"
#include "edit/edit.h"
#include "screen/box.h"
#include "screen/screen.h"

namespace {

constexpr int extralength = 77;

void drawextrabox() {
    drawbox(0, 8, 80, schemeattr(1),
            {topframe(), centred("Edit Extra Parameters", 1), boxseparator(), blankline(),
             leftaligned("Extra Parameters :", 1), blankline(), blankline(), bottomframe()});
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
