// Memory for the tables of the game database: zeroed, and handed out by
// the system as it is first written.
#pragma once
#include <cstddef>

namespace platform {

// Room for a table of the given size; null when there is none. A large
// table (one that will be mostly filled at once, as when a whole file is
// read) is placed where the system can back it with its large pages: the
// first writes then take one fault per 2 MiB instead of one per 4 KiB,
// most of the cost of filling a table of thousands of games.
void* tablememory(std::size_t bytes, bool large);
// Gives back what tablememory handed out, with the same size and kind.
void freetablememory(void* memory, std::size_t bytes, bool large);

}  // namespace platform
