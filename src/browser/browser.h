// The main screen, the game list and the main loop.
#pragma once
#include <cstdint>

// The main loop; returns on Escape.
void browse();

void drawmainscreen();
void drawlist(int top);
std::uint8_t lineattribute(int index);
std::uint8_t barattribute(int index);
void jumptogame(int& top, std::uint8_t& row);
void selectgame(int& top, std::uint8_t& row, int index);
