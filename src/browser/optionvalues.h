// Drawing the value of one option item, for the pages and the editor.
#pragma once
#include <cstdint>

#include "db/gamedb.h"

// The item's value as the page shows it: chosen alternatives and value
// texts in the lit attribute, the other alternatives in the normal one.
void drawvalue(int item, const gameoptions& options, std::uint8_t lit);
// The editor's marker: the chosen value of the item again, in the marker
// attribute; value texts only change their attribute.
void markitem(int item, const gameoptions& options, std::uint8_t marker);
