#include "edit/dialogbox.h"

#include <string_view>

#include "db/gamedb.h"
#include "screen/screen.h"

u8 markercolour() { return schemeattr(gamedb.feoptions.flashing == 'y' ? 8 : 9); }

void drawfieldtext(u8 column, u8 row, const char* text, u8 attribute) {
    std::string_view value(text);
    std::size_t room = column < 80 ? 80u - column : 0u;
    if (value.size() > room) value = value.substr(0, room);
    if (!value.empty()) puttext(column, row, value, attribute);
}
