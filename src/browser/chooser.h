// A list of texts to pick one from, in a box over the middle of the screen,
// for dialogs whose choices are too many for a line of words.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Shows the items under the title with the bar on current and reads keys:
// Up, Down, PgUp, PgDn, Home and End move the bar, typed characters jump to
// the first item that starts with them (in any letter case), Return takes
// the item under the bar. Gives its index, or -1 for Escape or no items.
// Draws over the screen and leaves the redrawing to the caller.
int choose(std::string_view title, const std::vector<std::string>& items, int current);
