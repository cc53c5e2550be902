// What the editing dialogs share: their boxes (screen/box.h), the colour
// of the choice being edited and the drawing of field texts.
#pragma once
#include <cstdint>

#include "screen/box.h"

// The colour of the choice being edited: blinking or steady by flashing.
std::uint8_t markercolour();

// Draws a NUL-terminated text from column on row, never past column 79.
void drawfieldtext(std::uint8_t column, std::uint8_t row, const char* text, std::uint8_t attribute);
