// The text field editor and the dialogs that change the database.
#pragma once
#include <cstdint>

#include "platform/terminal/keys.h"

// The codes editfield ends with: the code of its ending key.
namespace fieldend {
constexpr std::uint8_t escape = platform::key::escape;
constexpr std::uint8_t up = static_cast<std::uint8_t>(platform::scan::up);
constexpr std::uint8_t down = static_cast<std::uint8_t>(platform::scan::down);  // also Return
}  // namespace fieldend

// Edits text (room for at least maxlength + 1 bytes) at column, row;
// returns a fieldend code: Escape, Up, or Down or Return. The text is written
// back at every ending. A text already longer than maxlength is kept whole
// and never lengthened, so it still fits the caller's array; nothing is
// drawn past column 79 of the row.
std::uint8_t editfield(std::uint8_t column, std::uint8_t row, std::uint8_t attribute, char* text,
                       int maxlength);
// The same in a window of width cells (the cursor's included): a text
// longer than the window scrolls within it.
std::uint8_t editfield(std::uint8_t column, std::uint8_t row, std::uint8_t attribute, char* text,
                       int maxlength, int width);
// The same for a number: of the characters typed only the digits 0 to 9 are taken.
std::uint8_t editdigits(std::uint8_t column, std::uint8_t row, std::uint8_t attribute, char* text,
                        int maxlength);

int addgame();                 // new index, or nogame
int editgame(int index);       // new index, or nogame
int deletegame(int index);     // index to select + 1, or 0

int savedefaults(int index);   // 1 when the defaults were replaced

void editfeoptions();
void editmameoptions();
