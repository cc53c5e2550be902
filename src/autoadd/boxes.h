// The boxes of auto-add: 56 cells wide from column 12, code page 437 frames.
#pragma once
#include <string_view>

#include "screen/box.h"
#include "screen/screen.h"

namespace autoaddbox {

constexpr u8 column = 12;
constexpr int width = 56;

// Draws one row of an auto-add box.
inline void drawrow(u8 row, const boxline& line, u8 attribute) {
    drawboxline(column, row, width, line, attribute);
}

}  // namespace autoaddbox

// The question before anything is run, and its wait notice.
void drawquestionbox();
void drawpleasewait();
// The question whether to add one game found in the list.
void drawconfirmbox(std::string_view description, std::string_view name);
