// The main screen, the game list and the main loop.
#pragma once
#include <cstdint>

// The main loop; returns on Escape.
void browse();

void drawmainscreen();
// The title bar for the selected game: its whole title when the list line
// cuts it, else the program's name.
void drawtitlebar(int index);
void drawlist(int top);
std::uint8_t lineattribute(int index);
std::uint8_t barattribute(int index);
void jumptogame(int& top, std::uint8_t& row);
void selectgame(int& top, std::uint8_t& row, int index);
