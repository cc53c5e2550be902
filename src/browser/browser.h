// The main screen, the game list and the main loop.
#pragma once
#include <cstdint>
#include <string>

// The main loop, from the game of that set name (else the first); returns
// on Escape with the set name of the game then selected (empty for none).
// Where the user left off: the selected game's set name and its bar's row.
struct leftoff {
    std::string game;  // empty when none is selected
    int row = 0;
};
leftoff browse(const leftoff& start = {});

void drawmainscreen();
void drawlist(int top);
std::uint8_t lineattribute(int index);
std::uint8_t barattribute(int index);
void jumptogame(int& top, std::uint8_t& row);
void selectgame(int& top, std::uint8_t& row, int position);
