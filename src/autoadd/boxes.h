// The boxes of auto-add: 56 cells wide from column 12, code page 437 frames.
#pragma once
#include <string_view>

#include "screen/screen.h"

namespace autoaddbox {

constexpr u8 column = 12;
constexpr int width = 56;
constexpr int inner = width - 2;

void top(u8 row, u8 attribute);
void separator(u8 row, u8 attribute);
void bottom(u8 row, u8 attribute);
// A text row between the side bars: the words centred in the inner cells,
// or from the given inner cell on.
void centred(u8 row, std::string_view words, u8 attribute);
void fromcell(u8 row, int cell, std::string_view words, u8 attribute);
inline void blank(u8 row, u8 attribute) { fromcell(row, 0, {}, attribute); }

}  // namespace autoaddbox

// The question before anything is run, and its wait notice.
void drawquestionbox();
void drawpleasewait();
// The question whether to add one game found in the list.
void drawconfirmbox(std::string_view description, std::string_view name);
