// The two option pages on the right half of the main screen.
#pragma once
#include <cstdint>

extern std::uint8_t optionpage;  // 1 or 2

void drawoptionpage(std::uint8_t page);
void setoptionpage(std::uint8_t mode);
void showoptions(int index);
