// The user's favourites in the list: the * key and the marker.
#pragma once
#include <string>
#include <cstdint>

struct browserstate;

// * : marks the selected game as a favourite, or unmarks it; kept in
// kiralo.own and in today's emulator's own favourites.
void togglefavourite(browserstate& state);

// The marker of a favourite on its list line: '*' at column 1, which a
// centred title of at most 36 characters never reaches; a longer title
// moves one column right (its 38th character gives way). In the line's
// attribute: the bar recolours it with the line. text is the line as drawn.
void drawfavouritemarker(std::uint8_t row, int index, std::string text);
