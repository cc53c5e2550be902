#include "browser/optioneditor.h"

#include <string>

#include "browser/optionpages.h"
#include "browser/optionsteps.h"
#include "browser/optiontable.h"
#include "browser/optionvalues.h"
#include "db/gamedb.h"
#include "edit/dialogbox.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int vesaitem = 2;
constexpr int videoslot = 4;
constexpr int extraitem = 22;
constexpr int extraslot = 19;

void drawbanner() { puttext(46, 2, "Editing - TAB/ESC to finish!", 28, schemeattr(7)); }

// The bottom row explains the item; Extra Opt shows the parameters once set.
void drawhelpline(int index, int item) {
    const gamerecord& record = gamedb.records[index];
    std::string text = helplines[item];
    if (item == extraitem && optionsof(index)[extraslot] != 'n' && !isunset(record.extra)) {
        std::size_t length = 0;
        while (length < sizeof record.extra - 1 && record.extra[length]) ++length;
        text.assign(record.extra, length);
    }
    puttext(0, 24, std::string(80, ' '), schemeattr(1));
    centretext(24, text, schemeattr(1));
}

// Up (-1) or Down (+1) through the items of both pages, turning to the page
// that holds the next one. The Vesa Size is passed over while the video mode
// gives it no effect.
int moveitem(int index, int item, int direction) {
    item = (item + direction + itemcount) % itemcount;
    if (pageofitem(item) != optionpage) setoptionpage(0);
    if (item == vesaitem && vesaunused(optionsof(index)[videoslot])) item += direction;
    return item;
}

enum class editkey { up, down, left, right, space, finish };

// Waits for one of the editor's keys; every other key is passed over.
editkey readeditkey() {
    for (;;) {
        platform::keypress key = platform::getkey();
        if (key.extended) {
            switch (key.scancode()) {
            case platform::scan::up: return editkey::up;
            case platform::scan::down: return editkey::down;
            case platform::scan::left: return editkey::left;
            case platform::scan::right: return editkey::right;
            default: continue;
            }
        }
        if (key.code == ' ') return editkey::space;
        if (key.code == platform::key::tab || key.code == platform::key::escape) return editkey::finish;
    }
}

}  // namespace

int editoptions(int index) {
    if (gamedb.count <= 0 || index < 0 || index >= gamedb.count) return 0;
    int item = optionpage == 1 ? 0 : firstpage2item;
    u8 marker = markercolour();
    for (bool finished = false; !finished;) {
        drawbanner();
        drawhelpline(index, item);
        markitem(item, optionsof(index), marker);
        switch (readeditkey()) {
        case editkey::up: item = moveitem(index, item, -1); break;
        case editkey::down: item = moveitem(index, item, +1); break;
        case editkey::left: stepoption(index, item, -1); break;
        case editkey::right: stepoption(index, item, +1); break;
        case editkey::space:
            item = item >= firstpage2item ? 0 : firstpage2item;
            setoptionpage(static_cast<std::uint8_t>(pageofitem(item)));
            break;
        case editkey::finish: finished = true; break;
        }
        // The game's values, on the page turned to and without the marker.
        showoptions(index);
    }
    return 1;
}
