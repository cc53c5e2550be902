// What the editing dialogs share: their boxes (screen/box.h), the colour
// of the choice being edited, the keys of a choice line and the drawing of
// field texts.
#pragma once
#include <cstdint>

#include "screen/box.h"

// The colour of the choice being edited: blinking or steady by flashing.
std::uint8_t markercolour();

// Reads keys on a line of choices until one moves or changes: Up gives the
// item above (none above 0), Down the one below (none below last), Left and
// Right call change(item, left) and keep the item. Returns the next item, or
// -1 for Escape; other keys are passed over.
int choicekey(int item, int last, void (*change)(int item, bool left));

// Draws a NUL-terminated text from column on row, never past column 79.
void drawfieldtext(std::uint8_t column, std::uint8_t row, const char* text, std::uint8_t attribute);
