// The box shared by the Add New Game, Edit Game and Delete a Game dialogs.
#pragma once
#include <cstdint>
#include <string_view>

constexpr std::uint8_t gameboxcolumn = 12;
constexpr int gameboxwidth = 56;
constexpr std::uint8_t gamevaluecolumn = 27;
constexpr std::uint8_t namerow = 10, baserow = 11, samplerow = 12, exerow = 13, titlerow = 14;
// The cells a long value (program, title) has in the box, up to the cell
// before the frame's right inner edge.
constexpr int widevaluecells = 39;

// The start of a value in the box from the value column, at most
// widevaluecells cells of it.
void drawboxvalue(std::uint8_t row, const char* text, std::uint8_t attribute);

// Rows 6 to 16 (to 17 with the question) of the box in the attribute.
void drawgamebox(std::string_view title, std::uint8_t attribute, bool question);
