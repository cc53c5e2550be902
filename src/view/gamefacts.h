// The lines F5 shows of what a set is, above its documentation.
#pragma once
#include <string>
#include <vector>

#include "db/setfacts.h"

// "working", "imperfect" or "not working"; null when not known.
const char* statusword(setstatus status);

// A few screen lines (code page 437, at most 80 characters each): the
// set's description; year, manufacturer and parent; genre, players,
// controls and screen; driver and emulation status with what kind of set
// it is; the last ROM check with the files at fault. A fact not known is
// left out, and a line with nothing known with it.
std::vector<std::string> factlines(const setfacts& facts);
