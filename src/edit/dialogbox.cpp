/*
 * Gives the editing dialogs their marker colour, the key loop of a choice line and text drawing
 * that is cut at the right edge of the screen.
 */
#include "edit/dialogbox.h"

#include <string_view>

#include "db/gamedb.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"

u8 markercolour() { return schemeattr(gamedb.feoptions.flashing == 'y' ? 8 : 9); }

int choicekey(int item, int last, void (*change)(int item, bool left)) {
    for (;;) {
        platform::keypress key = platform::getkey();
        if (!key.extended) {
            if (key.code == platform::key::escape) return -1;
            // A plain key has no scan code to offer the switch below, so it is dropped here.
            continue;
        }
        switch (key.scancode()) {
        case platform::scan::up: return item > 0 ? item - 1 : item;
        case platform::scan::down: return item < last ? item + 1 : item;
        case platform::scan::left: change(item, true); return item;
        case platform::scan::right: change(item, false); return item;
        default: break;
        }
    }
}

void drawfieldtext(u8 column, u8 row, const char* text, u8 attribute) {
    std::string_view value(text);
    // From column 27 there is room for 80 - 27 = 53 characters; from column 80 on the room is 0,
    // which also keeps the unsigned subtraction from wrapping.
    std::size_t room = column < 80 ? 80u - column : 0u;
    if (value.size() > room) value = value.substr(0, room);
    if (!value.empty()) puttext(column, row, value, attribute);
}
